#pragma once
// The SQLite file behind all local stores (`velzora.sqlite`). It loads a
// store, gathers the changes of the current event and writes them in one
// transaction. A damaged file is moved aside and replaced by a fresh one. A
// file another program holds locked is opened again at each commit until it
// can be; the changes wait in memory. If no file can be used at all, the
// stores live in memory only.
//
// Event thread only.

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/local_store.h"
#include "platform/store_database.h"

struct sqlite3;
struct sqlite3_stmt;

namespace plat {

// Why a write failed, from SQLite's result code and the system's errno.
StoreTrouble unsavedCause(int sqliteResult, int systemErrno);

class StoreFile {
 public:
  // Waits as `launchWait` says for a file that is locked.
  explicit StoreFile(const std::filesystem::path& dataDir, const StoreLaunchWait& launchWait = {});
  ~StoreFile();
  StoreFile(const StoreFile&) = delete;
  StoreFile& operator=(const StoreFile&) = delete;

  const std::filesystem::path& path() const { return path_; }

  StoreValues load(std::string_view store);
  void record(std::string_view store, std::string_view key, StoreValue value);
  // Called when a file that was locked at start opens at last, before the
  // changes waiting for it are written: the stores take the file's values
  // of the keys this run has not changed.
  void onLateOpen(std::function<void()> adopt) { onLateOpen_ = std::move(adopt); }
  // True while the file was locked at start and has not opened yet.
  bool waitingForLock() const { return waiting_; }
  // True when changes are waiting to be written.
  bool hasPending() const { return !pending_.empty(); }
  // Whether this key of this store has a change waiting.
  bool isPending(std::string_view store, std::string_view key) const;
  // True when something changed since the last commit attempt; a failed
  // write is tried again with the next change rather than after every event.
  bool hasNewChanges() const { return newChanges_; }
  // Write everything pending in one transaction. On failure the changes stay
  // pending and one message goes to stderr (until a write works again).
  bool commit();
  // Why the last commit failed.
  StoreTrouble failure() const { return failure_; }

 private:
  struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;
  enum class OpenResult { ok, damaged, locked, failed };

  OpenResult openOrReportDamage(std::string& why);
  OpenResult open(std::string& why);
  static int waitAtLaunch(void* self, int attempts);
  bool reopenAfterLock();
  OpenResult checkIntegrity(std::string& why);
  OpenResult prepareSchema(std::string& why);
  bool writePending();
  void moveAside(const std::string& why);
  // False when `side` is not a regular file and could not be moved away.
  bool moveAsideIfNotRegular(const std::filesystem::path& side, std::string& why);
  void close();

  std::filesystem::path path_;
  sqlite3* db_ = nullptr;
  Statement select_;
  Statement upsert_;
  Statement erase_;
  std::map<std::pair<std::string, std::string>, StoreValue> pending_;
  std::function<void()> onLateOpen_;
  bool newChanges_ = false;
  bool waiting_ = false;
  bool failing_ = false;
  bool launching_ = true;
  double launchWaitMs_;
  std::function<void()> whileLocked_;
  std::chrono::steady_clock::time_point launchedAt_ = std::chrono::steady_clock::now();
  StoreTrouble failure_;
};

}  // namespace plat
