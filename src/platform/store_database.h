#pragma once
// All local stores of the app, in one database file in the data directory.
// Whatever an event changes is committed right after that event, in one
// transaction, so killing the process between events loses nothing.
//
// Event thread only.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/event_loop.h"
#include "platform/local_store.h"

namespace plat {

class StoreFile;

// What the user should be told about the stores: changes that have not
// reached the disk for a while, by the cause found, or another instance.
enum class StoreTrouble {
  unsavedHeld,      // another program holds the file locked
  unsavedDiskFull,  // no room left on the disk (or over the quota)
  unsavedReadOnly,  // the file or its folder cannot be written
  unsavedOther,     // any other write failure
  secondInstance,   // another instance of the app uses the same data directory
};

// How long the launch waits for a file another program holds locked before
// the stores start from memory: long enough to ride out a backup tool's or
// another instance's commit, short enough to pass unnoticed.
struct StoreLaunchWait {
  double ms = 3000;
  // Called each time the wait finds the file still locked (tests let go of it there).
  std::function<void()> whileLocked = {};
};

class StoreDatabase {
 public:
  // Changes that cannot be written are tried again this often, and the user
  // is told once when they have waited this long.
  static constexpr double kRetryMs = 2000;
  static constexpr double kUnsavedNoticeMs = 10000;

  // Creates the data directory if needed. Stores and the loop's commit hook
  // keep only a weak link to the file, so the database may go first; its
  // stores then live on in memory only. With `claimDataDir` the database
  // also holds the directory's instance lock for its lifetime, and finds out
  // whether another instance of the app holds it.
  StoreDatabase(const std::filesystem::path& dataDir, EventLoop& loop, bool claimDataDir = false,
                StoreLaunchWait launchWait = {});
  ~StoreDatabase();  // commits what is pending
  StoreDatabase(const StoreDatabase&) = delete;
  StoreDatabase& operator=(const StoreDatabase&) = delete;

  // The same name gives the same store; a new name opens empty.
  std::shared_ptr<LocalStore> open(std::string_view name);
  // Commit now; false if the changes could not be written.
  bool flush();
  const std::filesystem::path& path() const;

  // Each trouble is told once per run; one found before a listener is
  // registered reaches it when it registers.
  void onTrouble(std::function<void(StoreTrouble)> listener);

 private:
  void commitAndWatch();
  void tell(StoreTrouble trouble);
  void adoptLateValues();

  EventLoop& loop_;
  std::shared_ptr<StoreFile> file_;
  std::map<std::string, std::shared_ptr<LocalStore>, std::less<>> stores_;
  int instanceLock_ = -1;
  TimerId retry_ = 0;
  double unsavedSinceMs_ = -1;  // below 0: nothing waits
  std::vector<StoreTrouble> told_;
  std::vector<StoreTrouble> untold_;
  std::function<void(StoreTrouble)> listener_;
};

}  // namespace plat
