#pragma once
// All local stores of the app, in one database file in the data directory.
// Whatever an event changes is committed right after that event, in one
// transaction, so killing the process between events loses nothing.
//
// Event thread only.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/event_loop.h"
#include "platform/local_store.h"

namespace plat {

class StoreFile;

class StoreDatabase {
 public:
  // Creates the data directory if needed. Stores and the loop's commit hook
  // keep only a weak link to the file, so the database may go first; its
  // stores then live on in memory only.
  StoreDatabase(const std::filesystem::path& dataDir, EventLoop& loop);
  ~StoreDatabase();  // commits what is pending
  StoreDatabase(const StoreDatabase&) = delete;
  StoreDatabase& operator=(const StoreDatabase&) = delete;

  // The same name gives the same store; a new name opens empty.
  std::shared_ptr<LocalStore> open(std::string_view name);
  // Commit now; false if the changes could not be written.
  bool flush();
  const std::filesystem::path& path() const;

 private:
  std::shared_ptr<StoreFile> file_;
  std::map<std::string, std::shared_ptr<LocalStore>, std::less<>> stores_;
};

}  // namespace plat
