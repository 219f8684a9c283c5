/*
 * Runs a StoreDatabase against real files in a temporary directory and checks what reaches the
 * disk, when, and what is told on stderr or through onTrouble. Changes made in a posted event are
 * gathered and committed after it, so most tests post a change, advance the loop by hand and then
 * read through a second database on the same directory. Trouble is made with real means: a second
 * SQLite connection or a FileHolder for locks, a folder or FIFO for entries that cannot be used,
 * and altered bytes for damage. Once the obstacle is gone, the same database must write what it
 * kept in memory.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "file_holder.h"
#include "platform/event_loop.h"
#include "platform/store_database.h"
#include "temp_dir.h"

namespace plat {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void writeFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Counts line ends, so text without a final newline is one short; a single message ending in a
// newline gives 1.
std::size_t lineCount(const std::string& text) { return std::size_t(std::count(text.begin(), text.end(), '\n')); }

// A journal moved aside with its database matches this prefix too. Sorting puts the shorter name
// first, so index 0 is the database and index 1 its "-journal".
std::vector<fs::path> damagedFiles(const fs::path& dir) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.path().filename().string().starts_with("velzora.sqlite.damaged-")) found.push_back(entry.path());
  std::sort(found.begin(), found.end());
  return found;
}

struct Stores : ::testing::Test {
  TempDir temp;
  fs::path dir = temp.path() / "share" / "velzora";  // parents do not exist yet
  EventLoop loop;

  // What a later run of the app sees, through its own connection.
  StoreValue onDisk(const std::string& store, const std::string& key) {
    // Every call opens a new connection with its own loop, so it sees committed values only and
    // never the memory of the database under test. A key that is not on disk gives an empty
    // StoreValue.
    EventLoop otherLoop;
    StoreDatabase other(dir, otherLoop);
    return other.open(store)->get(key);
  }
};

TEST_F(Stores, ValuesKeepTheirKindAcrossARestart) {
  // The pairs are chosen to be confused if a kind were lost: 1.0 with true, "42" with a number, an
  // empty text with a missing key. The text with a zero byte is built with its length, 3, because
  // a bare literal would end at that byte. Quotes in keys and in the store's name must not end an
  // SQL string.
  const std::vector<std::pair<std::string, StoreValue>> cases = {
      {"tempo", 96.5},
      {"negative", -0.125},
      {"huge", 1e300},
      {"one", 1.0},  // not a bool
      {"on", true},
      {"off", false},
      {"digits", std::string("42")},  // not a number
      {"empty", std::string()},
      {"utf8", std::string("Bulería – ¡olé! 🎸")},
      {"nul", std::string("a\0b", 3)},
      {"it's'); DROP TABLE entries; --", std::string("keys are data")},
  };
  {
    StoreDatabase db(dir, loop);
    auto store = db.open("pal'o");
    loop.post([&] {
      for (const auto& [key, value] : cases) store->set(key, value);
    });
    loop.advanceTo(1);
  }
  EventLoop nextRun;
  // The first database is closed by now, so these values can only come from the file.
  StoreDatabase db(dir, nextRun);
  auto store = db.open("pal'o");
  for (const auto& [key, value] : cases) EXPECT_EQ(store->get(key), value) << key;
}

TEST_F(Stores, AChangeIsOnDiskRightAfterItsEventWithoutFlush) {
  StoreDatabase db(dir, loop);
  auto store = db.open("progress");
  StoreValue duringEvent;
  loop.post([&] {
    store->set("bpm", 120.0);
    store->set("level", std::string("advanced"));
    // Read through another connection while the event is still running, when the two changes
    // before it are not yet committed.
    duringEvent = onDisk("progress", "bpm");
  });
  loop.advanceTo(1);
  EXPECT_EQ(duringEvent, StoreValue());  // gathered for one commit after the event
  EXPECT_EQ(onDisk("progress", "bpm"), StoreValue(120.0));
  EXPECT_EQ(onDisk("progress", "level"), StoreValue(std::string("advanced")));
}

TEST_F(Stores, ClosingTheDatabaseCommitsWhatIsPending) {
  {
    StoreDatabase db(dir, loop);
    db.open("progress")->set("bpm", 88.0);  // outside any event: no hook has run
  }
  EXPECT_EQ(onDisk("progress", "bpm"), StoreValue(88.0));
}

TEST_F(Stores, MissingKeysRemovalAndStoresWithTheSameKeys) {
  {
    StoreDatabase db(dir, loop);
    auto a = db.open("a");
    auto b = db.open("b");
    // Opening a name again gives the same object, so two users of one store share its values.
    EXPECT_EQ(db.open("a"), a);
    EXPECT_EQ(a->get("nothing"), StoreValue());
    EXPECT_EQ(a->getNumber("nothing"), std::nullopt);

    a->set("k", 1.0);
    b->set("k", std::string("b's"));
    a->set("gone", true);
    // This puts "gone" on disk first, so that the removal below has a stored row to delete when
    // the database closes.
    EXPECT_TRUE(db.flush());
    // Setting monostate removes a key, and for a key that was never set it changes nothing.
    a->set("gone", std::monostate{});
    a->set("never", std::monostate{});
    EXPECT_EQ(a->get("gone"), StoreValue());
    EXPECT_EQ(a->getText("k"), std::nullopt);  // a number, not a text
    EXPECT_EQ(b->getText("k"), "b's");
  }
  EXPECT_EQ(onDisk("a", "k"), StoreValue(1.0));
  EXPECT_EQ(onDisk("b", "k"), StoreValue(std::string("b's")));
  EXPECT_EQ(onDisk("a", "gone"), StoreValue());
  EXPECT_EQ(onDisk("b", "gone"), StoreValue());
}

struct Damage {
  const char* name;
  std::function<void(const fs::path& file)> make;
  // Left by a run that died mid-write; SQLite itself consumes a journal of
  // a file it can read, so only an unreadable one keeps it.
  bool leavesJournal = false;
};

// GoogleTest finds this by argument lookup and shows the case's name; without it a failure would
// print the raw bytes of the struct.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class DamagedDatabase : public Stores, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedDatabase, IsMovedAsideWithOneMessageAndTheStoresOpenEmpty) {
  // The fixture's directory does not exist yet, and the damage is made before any database of this
  // test could create it.
  fs::create_directories(dir);
  const fs::path file = dir / "velzora.sqlite";
  GetParam().make(file);
  if (GetParam().leavesJournal) writeFile(fs::path(file.string() + "-journal"), "left over");
  // Taken before the opening, to prove that the damaged file is kept byte for byte for a later
  // rescue.
  const std::string damagedBytes = readFile(file);
  const auto before = std::time(nullptr);

  testing::internal::CaptureStderr();
  {
    StoreDatabase db(dir, loop);
    EXPECT_EQ(db.open("progress")->get("bpm"), StoreValue());
    db.open("progress")->set("bpm", 100.0);
  }
  const std::string message = testing::internal::GetCapturedStderr();

  const auto moved = damagedFiles(dir);
  // An assertion that stops the test, because the first entry is used right below.
  ASSERT_EQ(moved.size(), GetParam().leavesJournal ? 2u : 1u) << message;
  const fs::path& aside = moved[0];
  EXPECT_EQ(readFile(aside), damagedBytes);
  if (GetParam().leavesJournal) {
    EXPECT_EQ(readFile(aside.string() + "-journal"), "left over");
  }
  // The digits after the prefix are the time of the move in seconds, so
  // "velzora.sqlite.damaged-123" gives 123. The two clock readings around the opening bound it.
  const long stamp = std::stol(aside.filename().string().substr(std::string("velzora.sqlite.damaged-").size()));
  EXPECT_GE(stamp, before);
  EXPECT_LE(stamp, std::time(nullptr));

  EXPECT_EQ(lineCount(message), 1u) << message;
  EXPECT_NE(message.find(file.string()), std::string::npos) << message;
  EXPECT_NE(message.find(aside.string()), std::string::npos) << message;
  EXPECT_EQ(onDisk("progress", "bpm"), StoreValue(100.0));  // the fresh file works
}

// The phrase is 24 bytes in UTF-8, so the loop stops at 417 copies, 10008 bytes. They do not begin
// with SQLite's header text, so the file is no database from its first byte.
void writeGarbage(const fs::path& file) {
  std::string bytes;
  while (bytes.size() < 10000) bytes += "compás de doce tiempos ";
  writeFile(file, bytes);
}

// 400 texts of 300 characters make at least 120000 bytes, spread over many pages. The inner scope
// closes the database before the cut; the half that stays still has a valid header but lacks pages
// it refers to.
void writeTruncatedDatabase(const fs::path& file) {
  {
    EventLoop loop;
    StoreDatabase db(file.parent_path(), loop);
    auto store = db.open("dances");
    for (int i = 0; i < 400; ++i) store->set("dance " + std::to_string(i), std::string(300, char('a' + i % 26)));
  }
  fs::resize_file(file, fs::file_size(file) / 2);
}

// A failed ASSERT leaves only this helper, not the test that called it.
void runSql(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// SQLite can read this file without error; only the columns of its table are not those of a store.
void writeForeignTables(const fs::path& file) { runSql(file, "CREATE TABLE entries (something TEXT)"); }

// With writable_schema on, the UPDATE replaces the stored CREATE text of the table. The connection
// that does it has its schema parsed already, so the failure meets the next one that opens the
// file.
void writeUnreadableSchema(const fs::path& file) {
  runSql(file,
         "CREATE TABLE entries (x); PRAGMA writable_schema = ON;"
         "UPDATE sqlite_master SET sql = 'not sql at all' WHERE name = 'entries';");
}

INSTANTIATE_TEST_SUITE_P(Stores, DamagedDatabase,
                         ::testing::Values(Damage{"Garbage", writeGarbage, true},
                                           Damage{"Truncated", writeTruncatedDatabase},
                                           Damage{"ForeignTables", writeForeignTables},
                                           Damage{"UnreadableSchema", writeUnreadableSchema}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(Stores, AFailedWriteKeepsTheValuesAndSaysSoOnce) {
  StoreDatabase db(dir, loop);
  auto store = db.open("progress");

  // Another connection holding the write lock makes every commit fail.
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(db.path().c_str(), &holder), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

  testing::internal::CaptureStderr();
  // Two events and a flush all meet the lock, yet just one line may be written for them.
  loop.post([&] { store->set("a", 1.0); });
  loop.post([&] { store->set("b", 2.0); });
  loop.advanceTo(1);
  EXPECT_FALSE(store->flush());
  const std::string message = testing::internal::GetCapturedStderr();
  EXPECT_EQ(lineCount(message), 1u) << message;
  EXPECT_NE(message.find(db.path().string()), std::string::npos) << message;
  EXPECT_EQ(store->get("a"), StoreValue(1.0));
  EXPECT_EQ(store->get("b"), StoreValue(2.0));

  // Ending the transaction frees the lock, and the next flush must write both values that were
  // kept through the failures.
  sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
  EXPECT_TRUE(db.flush());
  EXPECT_EQ(onDisk("progress", "a"), StoreValue(1.0));
  EXPECT_EQ(onDisk("progress", "b"), StoreValue(2.0));
}


TEST_F(Stores, AFileLockedAtStartIsOpenedOnceFreeAndGetsEveryChangeOfTheRun) {
  {
    EventLoop firstRun;
    StoreDatabase db(dir, firstRun);
    db.open("dances")->set("kept", 2.0);
    db.open("dances")->set("changed", std::string("before"));
  }
  // Held before the database is opened, so unlike a lock taken later this one also keeps the
  // stored values from being read.
  FileHolder holder(dir / "velzora.sqlite");

  testing::internal::CaptureStderr();
  StoreDatabase db(dir, loop);
  auto store = db.open("dances");
  EXPECT_EQ(store->get("kept"), StoreValue());  // nothing could be read yet
  loop.post([&] { store->set("changed", std::string("after")); });
  loop.post([&] { store->set("new", 7.0); });
  loop.advanceTo(1);
  EXPECT_FALSE(db.flush());
  const std::string message = testing::internal::GetCapturedStderr();
  EXPECT_NE(message.find("locked"), std::string::npos) << message;

  holder.release();
  // The loop stands at 1 ms, so this goes one full retry period further. The file's values are
  // then merged with the run's: "changed" keeps the run's text, "new" is added, and "kept" comes
  // from the file.
  loop.advanceTo(StoreDatabase::kRetryMs + 1);  // the retry, with no further change
  EXPECT_EQ(onDisk("dances", "changed"), StoreValue(std::string("after")));
  EXPECT_EQ(onDisk("dances", "new"), StoreValue(7.0));
  EXPECT_EQ(onDisk("dances", "kept"), StoreValue(2.0));
  // The values of the file that this run did not touch are seen from now on.
  EXPECT_EQ(store->get("kept"), StoreValue(2.0));
  EXPECT_EQ(store->get("changed"), StoreValue(std::string("after")));
}

TEST_F(Stores, ChangesThatCannotReachTheDiskForTenSecondsAreToldOnce) {
  StoreDatabase db(dir, loop);
  auto store = db.open("dances");
  std::vector<StoreTrouble> told;
  db.onTrouble([&](StoreTrouble trouble) { told.push_back(trouble); });
  FileHolder holder(db.path());

  testing::internal::CaptureStderr();
  loop.post([&] { store->set("dance", 1.0); });
  // Just short of the notice time a lock may still be a passing one, so nothing is told.
  loop.advanceTo(StoreDatabase::kUnsavedNoticeMs - 100);
  EXPECT_TRUE(told.empty());
  // One retry period and 1 ms are allowed on top of the notice time before the trouble has to be
  // told.
  loop.advanceTo(StoreDatabase::kUnsavedNoticeMs + StoreDatabase::kRetryMs + 1);
  EXPECT_EQ(told, std::vector<StoreTrouble>{StoreTrouble::unsavedHeld});
  // Another change during the same trouble must not tell it again, even after twice the notice
  // time has gone by.
  loop.post([&] { store->set("dance", 2.0); });
  loop.advanceTo(3 * StoreDatabase::kUnsavedNoticeMs);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(told.size(), 1u);

  holder.release();
  loop.advanceTo(4 * StoreDatabase::kUnsavedNoticeMs);
  EXPECT_EQ(onDisk("dances", "dance"), StoreValue(2.0));
}

TEST_F(Stores, ChangesThatCannotReachTheDiskAreToldByTheirCauseNotAsHeld) {
  StoreDatabase db(dir, loop);
  auto store = db.open("dances");
  std::vector<StoreTrouble> told;
  db.onTrouble([&](StoreTrouble trouble) { told.push_back(trouble); });
  // No program holds the file: its journal cannot be made.
  fs::create_directory(dir / "velzora.sqlite-journal");

  testing::internal::CaptureStderr();
  loop.post([&] { store->set("dance", 1.0); });
  loop.advanceTo(StoreDatabase::kUnsavedNoticeMs + StoreDatabase::kRetryMs + 1);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(told, std::vector<StoreTrouble>{StoreTrouble::unsavedOther});

  // With the name free again, a retry commits the kept value without a further change.
  fs::remove(dir / "velzora.sqlite-journal");
  loop.advanceTo(2 * StoreDatabase::kUnsavedNoticeMs);
  EXPECT_EQ(onDisk("dances", "dance"), StoreValue(1.0));
}

TEST_F(Stores, ASecondInstanceOnTheSameDataIsToldSo) {
  StoreDatabase first(dir, loop, true);
  testing::internal::CaptureStderr();
  EventLoop secondLoop;
  StoreDatabase second(dir, secondLoop, true);
  const std::string message = testing::internal::GetCapturedStderr();
  EXPECT_NE(message.find("another instance"), std::string::npos) << message;
  std::vector<StoreTrouble> toldFirst, toldSecond;
  // The second instance was noticed in the constructor, before a handler was set. onTrouble must
  // therefore pass on what is already known, and at once, as neither loop is run before the
  // checks.
  first.onTrouble([&](StoreTrouble trouble) { toldFirst.push_back(trouble); });
  second.onTrouble([&](StoreTrouble trouble) { toldSecond.push_back(trouble); });
  EXPECT_TRUE(toldFirst.empty());
  EXPECT_EQ(toldSecond, std::vector<StoreTrouble>{StoreTrouble::secondInstance});
}

TEST_F(Stores, AFifoInPlaceOfTheFileIsMovedAsideNotOpened) {
  fs::create_directories(dir);
  const fs::path file = dir / "velzora.sqlite";
  // Opening a FIFO can block until another process opens its other end, so the launch has to look
  // at the kind of entry before opening it.
  ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
  testing::internal::CaptureStderr();
  {
    StoreDatabase db(dir, loop);
    db.open("progress")->set("bpm", 90.0);
  }
  const std::string message = testing::internal::GetCapturedStderr();
  EXPECT_NE(message.find("FIFO"), std::string::npos) << message;
  ASSERT_EQ(damagedFiles(dir).size(), 1u);
  // Still a FIFO after the move, so it was renamed and not copied; a regular file now stands in
  // its place.
  EXPECT_TRUE(fs::is_fifo(damagedFiles(dir)[0]));
  EXPECT_EQ(onDisk("progress", "bpm"), StoreValue(90.0));
}

TEST_F(Stores, AStoreOutlivingItsDatabaseGoesOnInMemory) {
  // Shared ownership lets the store live on after the scope below has destroyed its database.
  std::shared_ptr<LocalStore> store;
  {
    StoreDatabase db(dir, loop);
    store = db.open("progress");
  }
  loop.post([&] { store->set("bpm", 70.0); });
  loop.advanceTo(1);  // the commit hook must not reach the closed file
  EXPECT_EQ(store->get("bpm"), StoreValue(70.0));
  // False because no file is behind the store any more, though its value can still be read from
  // memory.
  EXPECT_FALSE(store->flush());
  EXPECT_EQ(onDisk("progress", "bpm"), StoreValue());
}

}  // namespace
}  // namespace plat
