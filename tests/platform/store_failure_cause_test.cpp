// A write that fails is told by its cause: a full disk, a file or folder
// that cannot be written, or another program holding the file.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cerrno>

#include "platform/store_database.h"
#include "platform/store_file.h"

namespace plat {
namespace {

TEST(StoreFailureCause, ComesFromSqlitesCodeOrElseTheSystemsErrno) {
  struct Case {
    int sqlite;
    int system;
    StoreTrouble cause;
  };
  for (const Case& c : {
           Case{SQLITE_BUSY, 0, StoreTrouble::unsavedHeld},
           Case{SQLITE_BUSY_SNAPSHOT, 0, StoreTrouble::unsavedHeld},
           Case{SQLITE_LOCKED, 0, StoreTrouble::unsavedHeld},
           Case{SQLITE_FULL, 0, StoreTrouble::unsavedDiskFull},
           Case{SQLITE_FULL, ENOSPC, StoreTrouble::unsavedDiskFull},
           Case{SQLITE_IOERR_WRITE, ENOSPC, StoreTrouble::unsavedDiskFull},
           Case{SQLITE_IOERR_FSYNC, EDQUOT, StoreTrouble::unsavedDiskFull},
           Case{SQLITE_READONLY, 0, StoreTrouble::unsavedReadOnly},
           Case{SQLITE_READONLY_DIRECTORY, 0, StoreTrouble::unsavedReadOnly},
           Case{SQLITE_CANTOPEN, EACCES, StoreTrouble::unsavedReadOnly},
           Case{SQLITE_IOERR_WRITE, EROFS, StoreTrouble::unsavedReadOnly},
           Case{SQLITE_IOERR_WRITE, EIO, StoreTrouble::unsavedOther},
           Case{SQLITE_CORRUPT, 0, StoreTrouble::unsavedOther},
       }) {
    SCOPED_TRACE(std::to_string(c.sqlite) + " / " + std::to_string(c.system));
    EXPECT_EQ(unsavedCause(c.sqlite, c.system), c.cause);
  }
}

}  // namespace
}  // namespace plat
