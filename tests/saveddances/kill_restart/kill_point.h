#pragma once
// Ends the process with SIGKILL just before its `at`-th change to a file
// through SQLite: a write, a truncation or a deletion. A kill lands between
// two system calls whatever its moment, and what a process wrote before it
// dies stays, so these are all the states a kill can leave the store in;
// counted, each can be had again.

namespace velzora {

// Before the first SQLite connection opens.
void killAtStoreChange(long at);

}  // namespace velzora
