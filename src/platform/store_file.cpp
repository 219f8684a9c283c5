/*
 * Keeps string-keyed values of several stores as rows of one SQLite table. The constructor opens
 * and checks the file, load() reads one store's rows, and record() gathers changes in pending_
 * until commit() writes them in a single transaction. Two members steer everything: a null db_
 * means no usable file, and waiting_ means a locked file is worth another try. Each commit() first
 * reopens the file while waiting_ is set. close() empties pending_ along with the handle, so code
 * that reopens must rescue the changes first.
 */
#include "platform/store_file.h"

#include "platform/regular_file.h"
#include "platform/store_database.h"

#include <sqlite3.h>

#include <cerrno>
#include <ctime>
#include <fstream>
#include <iostream>
#include <limits>
#include <system_error>
#include <thread>

namespace plat {

namespace fs = std::filesystem;

namespace {

// How a value's kind is kept next to it, so a number never comes back as
// text or a bool as a number.
enum Kind : int { kNumber = 1, kBool = 2, kText = 3 };

// What SQLite keeps beside the file while it writes.
constexpr const char* kSideFiles[] = {"-wal", "-journal", "-shm"};

// Another instance of the app may be committing right now.
constexpr int kBusyTimeoutMs = 250;

// The primary key gives each key of a store a single row, which is what lets a later write replace
// an earlier one. The value column has no declared type, so SQLite keeps a number or a text as it
// was bound.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS entries ("
    " store TEXT NOT NULL, key TEXT NOT NULL, kind INTEGER NOT NULL, value,"
    " PRIMARY KEY (store, key)) WITHOUT ROWID";

// Checked before SQLite opens the file: it would drop a -wal or -journal it
// cannot use, and those belong with the damaged file.
bool hasForeignHeader(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  char header[16] = {};
  in.read(header, sizeof header);
  // An empty file reads 0 bytes and is not foreign, since SQLite starts a new database in it. A 5
  // byte file is foreign whatever it holds, because the comparison is with all 16 bytes, the
  // closing zero byte included.
  return in.gcount() > 0 && std::string_view(header, std::size_t(in.gcount())) != std::string_view("SQLite format 3", 16);
}

bool isLock(int rc) {
  // Extended result codes carry the primary code in their low byte: SQLITE_BUSY_SNAPSHOT is 517,
  // and 517 & 0xff gives 5, SQLITE_BUSY.
  const int primary = rc & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

bool isDamage(int rc) {
  const int primary = rc & 0xff;
  // SQLITE_ERROR here means the tables are not the ones this app made.
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR ||
         primary == SQLITE_FORMAT;
}

std::string columnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  // The byte count keeps text with zero bytes inside whole. SQL NULL comes back as a null pointer
  // and turns into empty text.
  return text ? std::string(text, std::size_t(sqlite3_column_bytes(statement, column))) : std::string();
}

void bindText(sqlite3_stmt* statement, int index, std::string_view text) {
  // A null pointer would bind NULL, so empty text gets a real one.
  sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(), int(text.size()), SQLITE_TRANSIENT);
}

}  // namespace

StoreTrouble unsavedCause(int sqliteResult, int systemErrno) {
  // A failed write such as SQLITE_IOERR_WRITE, 778, has the primary code 10, which no case here
  // names, so errno decides: with ENOSPC the answer is unsavedDiskFull.
  switch (sqliteResult & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return StoreTrouble::unsavedHeld;
    case SQLITE_FULL:
      return StoreTrouble::unsavedDiskFull;
    case SQLITE_READONLY:
    case SQLITE_PERM:
      return StoreTrouble::unsavedReadOnly;
    default:
      break;
  }
  // An I/O error or a journal that cannot be made: the system says why.
  switch (systemErrno) {
    case ENOSPC:
    case EDQUOT:
      return StoreTrouble::unsavedDiskFull;
    case EROFS:
    case EACCES:
    case EPERM:
      return StoreTrouble::unsavedReadOnly;
    default:
      return StoreTrouble::unsavedOther;
  }
}

void StoreFile::StatementDeleter::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

StoreFile::StoreFile(const fs::path& dataDir, const StoreLaunchWait& launchWait)
    : path_(dataDir / "velzora.sqlite"),
      launchWaitMs_(launchWait.ms),
      whileLocked_(launchWait.whileLocked),
      failure_(StoreTrouble::unsavedOther) {
  std::error_code ec;
  fs::create_directories(dataDir, ec);
  std::string why = ec ? ec.message() : std::string();
  const OpenResult result = ec ? OpenResult::failed : openOrReportDamage(why);
  launching_ = false;
  // A connection has one busy handler, so this replaces waitAtLaunch. From here on a locked file
  // holds up the event thread for the short timeout only, not for the launch wait.
  if (db_) sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  if (result == OpenResult::locked) {
    waiting_ = true;
    std::cerr << "velzora: the store database " << path_ << " is locked by another program (" << why << ") after "
              << launchWaitMs_ / 1000
              << " s of waiting; the stores start from memory, and what changes is saved once the file is free\n";
  } else if (result != OpenResult::ok) {
    std::cerr << "velzora: cannot use the store database " << path_ << " (" << why
              << "); the stores are kept in memory only and will not be saved\n";
  }
}

// Tries at most twice: a damaged file is moved away and the path opened again, and a second
// failure is final. On any result but ok the handle is closed, so db_ is non-null only when the
// table and all three statements are ready.
StoreFile::OpenResult StoreFile::openOrReportDamage(std::string& why) {
  OpenResult result = open(why);
  if (result == OpenResult::damaged) {
    moveAside(why);
    result = open(why);
  }
  if (result != OpenResult::ok) close();
  return result;
}

// The changes made meanwhile stay pending through the attempt.
bool StoreFile::reopenAfterLock() {
  // A failed attempt or a damaged file runs close(), which clears pending_, so the changes sit in
  // a local until the attempt is over.
  auto waitingChanges = std::move(pending_);
  std::string why;
  const OpenResult result = openOrReportDamage(why);
  pending_ = std::move(waitingChanges);
  if (result == OpenResult::locked) return false;
  waiting_ = false;
  if (result != OpenResult::ok) {
    // With waiting_ off and no handle, nothing could ever write these changes. Dropping them makes
    // hasPending() false, and record() ignores later ones.
    pending_.clear();
    std::cerr << "velzora: cannot use the store database " << path_ << " (" << why
              << "); the stores are kept in memory only and will not be saved\n";
    return false;
  }
  // pending_ is already back in place, so isPending() can tell the listener which keys this run
  // has changed. commit() writes them only after this returns, so load() still reads the file's
  // earlier values here.
  if (onLateOpen_) onLateOpen_();
  return true;
}

bool StoreFile::isPending(std::string_view store, std::string_view key) const {
  return pending_.count({std::string(store), std::string(key)}) != 0;
}

// Writes nothing: changes still pending are lost, so the owner has to call commit() first.
StoreFile::~StoreFile() { close(); }

StoreFile::OpenResult StoreFile::open(std::string& why) {
  // SQLite would block for good opening a FIFO in place of the file or its
  // journal. Such a journal says nothing of the file: it goes aside alone.
  if (!absentOrRegular(path_, why)) return OpenResult::damaged;
  for (const char* suffix : kSideFiles)
    if (!moveAsideIfNotRegular(path_.string() + suffix, why)) return OpenResult::failed;
  if (hasForeignHeader(path_)) {
    why = "not an SQLite database";
    return OpenResult::damaged;
  }
  // SQLite may hand back a handle even when opening fails. It stays in db_ for the message below,
  // and openOrReportDamage() closes it.
  const int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    return OpenResult::failed;
  }
  // Reopening happens inside commit() on the event thread, where the long launch wait would freeze
  // the app.
  if (launching_)
    sqlite3_busy_handler(db_, &StoreFile::waitAtLaunch, this);
  else
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  // The check comes before the schema so that a damaged file is not written to before it is moved
  // aside.
  const OpenResult result = checkIntegrity(why);
  return result == OpenResult::ok ? prepareSchema(why) : result;
}

// Blocks the launch, before anything is shown, for at most the launch wait.
int StoreFile::waitAtLaunch(void* self, int) {
  auto& file = *static_cast<StoreFile*>(self);
  const std::chrono::duration<double, std::milli> waited = std::chrono::steady_clock::now() - file.launchedAt_;
  // Time counts from the construction of this object, not from each lock met, so all waits of the
  // launch share one budget. With 3000 ms, a lock met after 2900 ms is waited on for about 100 ms
  // more. Returning 0 makes SQLite give up with SQLITE_BUSY, which becomes OpenResult::locked; 1
  // makes it try again.
  if (waited.count() >= file.launchWaitMs_) return 0;
  if (file.whileLocked_) file.whileLocked_();
  std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return 1;
}

StoreFile::OpenResult StoreFile::checkIntegrity(std::string& why) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db_, "PRAGMA integrity_check", -1, &raw, nullptr);
  Statement check(raw);
  // A lock or damage may show up in either call, so both results go through the same sorting
  // below. A sound database yields one row reading "ok"; otherwise the first row describes a
  // problem.
  if (rc == SQLITE_OK) rc = sqlite3_step(raw);
  if (rc != SQLITE_ROW) {
    why = sqlite3_errmsg(db_);
    return isLock(rc) ? OpenResult::locked : isDamage(rc) ? OpenResult::damaged : OpenResult::failed;
  }
  const std::string verdict = columnText(raw, 0);
  if (verdict == "ok") return OpenResult::ok;
  why = "integrity check: " + verdict;
  return OpenResult::damaged;
}

StoreFile::OpenResult StoreFile::prepareSchema(std::string& why) {
  auto prepare = [this](const char* sql, Statement& into) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(db_, sql, -1, &raw, nullptr);
    into.reset(raw);
    return rc;
  };
  // The table must exist before the statements that name it can be prepared. An existing entries
  // table is left as it is, so one without a kind column fails at the SELECT with SQLITE_ERROR,
  // which isDamage() counts as damage.
  int rc = sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) rc = prepare("SELECT key, kind, value FROM entries WHERE store = ?1", select_);
  if (rc == SQLITE_OK)
    rc = prepare("INSERT OR REPLACE INTO entries (store, key, kind, value) VALUES (?1, ?2, ?3, ?4)", upsert_);
  if (rc == SQLITE_OK) rc = prepare("DELETE FROM entries WHERE store = ?1 AND key = ?2", erase_);
  if (rc == SQLITE_OK) return OpenResult::ok;
  why = sqlite3_errmsg(db_);
  return isLock(rc) ? OpenResult::locked : isDamage(rc) ? OpenResult::damaged : OpenResult::failed;
}

bool StoreFile::moveAsideIfNotRegular(const fs::path& side, std::string& why) {
  std::string what;
  if (absentOrRegular(side, what)) return true;
  const std::string stem = side.string() + ".not-a-file-" + std::to_string(std::time(nullptr));
  std::string target = stem;
  // symlink_status looks at the link itself, so a dangling link also counts as a taken name. The
  // names tried are the stem, then stem-2, stem-3 and so on.
  for (int n = 2; fs::exists(fs::symlink_status(target)); ++n) target = stem + "-" + std::to_string(n);
  std::error_code ec;
  fs::rename(side, target, ec);
  if (ec) {
    why = what + ", and it could not be moved aside (" + ec.message() + ")";
    return false;
  }
  std::cerr << "velzora: " << what << "; moved it to " << fs::path(target)
            << " and opened the store database without it\n";
  return true;
}

void StoreFile::moveAside(const std::string& why) {
  // The handle must go before the rename, or SQLite would still be working on the file under its
  // new name.
  close();
  const std::string stem = path_.string() + ".damaged-" + std::to_string(std::time(nullptr));
  std::string target = stem;
  // Keep an earlier damaged file from the same second.
  for (int n = 2; fs::exists(target); ++n) target = stem + "-" + std::to_string(n);
  std::error_code ec;
  fs::rename(path_, target, ec);
  for (const char* suffix : kSideFiles) {
    const fs::path side = path_.string() + suffix;
    std::error_code sideEc;
    // The suffix goes after the new name, giving "….damaged-N-wal" beside "….damaged-N", so SQLite
    // can still match the side files to their database.
    if (fs::is_regular_file(side, sideEc)) fs::rename(side, target + suffix, sideEc);
  }
  if (ec) {
    std::cerr << "velzora: the store database " << path_ << " is damaged (" << why << ") and could not be moved to "
              << fs::path(target) << " (" << ec.message() << ")\n";
  } else {
    std::cerr << "velzora: the store database " << path_ << " is damaged (" << why << "); moved it to "
              << fs::path(target) << " and starting with an empty one\n";
  }
}

void StoreFile::close() {
  // Statements belong to the connection and are finalized before it; sqlite3_close_v2 would
  // otherwise keep it alive until the last one went. With nothing open all of these calls do
  // nothing.
  select_.reset();
  upsert_.reset();
  erase_.reset();
  sqlite3_close_v2(db_);
  db_ = nullptr;
  pending_.clear();
}

StoreValues StoreFile::load(std::string_view store) {
  StoreValues values;
  if (!db_) return values;
  sqlite3_stmt* s = select_.get();
  bindText(s, 1, store);
  int rc;
  while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
    std::string key = columnText(s, 0);
    switch (sqlite3_column_int(s, 1)) {
      case kNumber:
        // SQLite keeps NaN as NULL.
        values[key] = sqlite3_column_type(s, 2) == SQLITE_NULL ? std::numeric_limits<double>::quiet_NaN()
                                                                 : sqlite3_column_double(s, 2);
        break;
      case kBool:
        values[key] = sqlite3_column_int(s, 2) != 0;
        break;
      case kText:
        values[key] = columnText(s, 2);
        break;
      default:
        // The row is skipped, not deleted, so it stays in the file unless this key is changed.
        break;  // a kind from a newer version of the app
    }
  }
  if (rc != SQLITE_DONE)
    std::cerr << "velzora: could not read the store '" << store << "' from " << path_ << " (" << sqlite3_errmsg(db_)
              << ")\n";
  // Until the reset the statement could keep its read of the file open, and it must be reset
  // before it can be bound for the next store.
  sqlite3_reset(s);
  return values;
}

void StoreFile::record(std::string_view store, std::string_view key, StoreValue value) {
  if (!db_ && !waiting_) return;
  // The last change to a key wins: setting it three times in an event leaves one entry and writes
  // one row. A std::monostate value stands for a removal.
  pending_[{std::string(store), std::string(key)}] = std::move(value);
  newChanges_ = true;
}

bool StoreFile::commit() {
  // Cleared even if this attempt fails, so the after-event hook does not try again after every
  // event; StoreDatabase's retry timer does that instead.
  newChanges_ = false;
  failure_ = StoreTrouble::unsavedHeld;
  if (waiting_ && !reopenAfterLock()) return false;
  if (!db_) return false;
  if (pending_.empty()) return true;
  // IMMEDIATE takes the write lock at the start, so another writer is met here and not halfway
  // through the rows.
  const bool written = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK &&
                       writePending() && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
  if (written) {
    pending_.clear();
    failing_ = false;
    return true;
  }
  // The message and codes are read before the ROLLBACK, which would replace them with its own
  // result.
  const std::string why = sqlite3_errmsg(db_);
  failure_ = unsavedCause(sqlite3_extended_errcode(db_), sqlite3_system_errno(db_));
  // Autocommit is off only inside a transaction. It is on if BEGIN failed or SQLite has already
  // rolled back by itself, and then there is nothing to undo.
  if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  if (!failing_)
    std::cerr << "velzora: could not save the stores to " << path_ << " (" << why
              << "); the changes are kept in memory and saved with the next change\n";
  failing_ = true;
  return false;
}

// Needs the transaction opened by commit(). On false it leaves that open for commit() to roll
// back, and pending_ is untouched, so the next attempt writes every change again.
bool StoreFile::writePending() {
  for (const auto& [where, value] : pending_) {
    const bool isRemoval = std::holds_alternative<std::monostate>(value);
    sqlite3_stmt* s = isRemoval ? erase_.get() : upsert_.get();
    bindText(s, 1, where.first);
    bindText(s, 2, where.second);
    if (const double* number = std::get_if<double>(&value)) {
      sqlite3_bind_int(s, 3, kNumber);
      sqlite3_bind_double(s, 4, *number);
    } else if (const bool* flag = std::get_if<bool>(&value)) {
      sqlite3_bind_int(s, 3, kBool);
      sqlite3_bind_int(s, 4, *flag ? 1 : 0);
    } else if (const std::string* text = std::get_if<std::string>(&value)) {
      sqlite3_bind_int(s, 3, kText);
      bindText(s, 4, *text);
    }
    const int rc = sqlite3_step(s);
    // Reset comes before the result is looked at, so a failed statement can still be bound again
    // at the next attempt.
    sqlite3_reset(s);
    if (rc != SQLITE_DONE) return false;
  }
  return true;
}

}  // namespace plat
