#pragma once
// The SQLite file behind all local stores (`velzora.sqlite`). It loads a
// store, gathers the changes of the current event and writes them in one
// transaction. A damaged file is moved aside and replaced by a fresh one; if
// no file can be used at all, the stores live in memory only.
//
// Event thread only.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/local_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace plat {

class StoreFile {
 public:
  explicit StoreFile(const std::filesystem::path& dataDir);
  ~StoreFile();
  StoreFile(const StoreFile&) = delete;
  StoreFile& operator=(const StoreFile&) = delete;

  const std::filesystem::path& path() const { return path_; }

  StoreValues load(std::string_view store);
  void record(std::string_view store, std::string_view key, StoreValue value);
  // True when something changed since the last commit attempt; a failed
  // write is tried again with the next change rather than after every event.
  bool hasNewChanges() const { return newChanges_; }
  // Write everything pending in one transaction. On failure the changes stay
  // pending and one message goes to stderr (until a write works again).
  bool commit();

 private:
  struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;
  enum class OpenResult { ok, damaged, failed };

  OpenResult open(std::string& why);
  OpenResult checkIntegrity(std::string& why);
  OpenResult prepareSchema(std::string& why);
  bool writePending();
  void moveAside(const std::string& why);
  void close();

  std::filesystem::path path_;
  sqlite3* db_ = nullptr;
  Statement select_;
  Statement upsert_;
  Statement erase_;
  std::map<std::pair<std::string, std::string>, StoreValue> pending_;
  bool newChanges_ = false;
  bool failing_ = false;
};

}  // namespace plat
