#include "platform/store_database.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <iostream>

#include "platform/store_file.h"

namespace plat {

namespace {

// Held with flock for the life of the process; the kernel lets go of it
// however the process ends.
int claimInstanceLock(const std::filesystem::path& dataDir, bool& heldElsewhere) {
  heldElsewhere = false;
  const std::filesystem::path lockPath = dataDir / "velzora.lock";
  const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
  if (fd < 0) return -1;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    heldElsewhere = true;
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

StoreDatabase::StoreDatabase(const std::filesystem::path& dataDir, EventLoop& loop, bool claimDataDir,
                             StoreLaunchWait launchWait)
    : loop_(loop), file_(std::make_shared<StoreFile>(dataDir, launchWait)) {
  if (claimDataDir) {
    bool heldElsewhere = false;
    instanceLock_ = claimInstanceLock(dataDir, heldElsewhere);
    if (heldElsewhere) {
      std::cerr << "velzora: another instance of the app is using the data directory " << dataDir
                << "; what each of them saves may overwrite the other's\n";
      tell(StoreTrouble::secondInstance);
    }
  }
  file_->onLateOpen([this] { adoptLateValues(); });
  // The loop cannot drop a hook, so it must not keep the file alive; the
  // destructor cancels the retry timer before this goes.
  loop.addAfterEventHook([this, file = std::weak_ptr<StoreFile>(file_)] {
    auto f = file.lock();
    if (f && (f->hasNewChanges() || (f->hasPending() && !loop_.pending(retry_)))) commitAndWatch();
  });
}

StoreDatabase::~StoreDatabase() {
  loop_.cancel(retry_);
  file_->onLateOpen({});
  file_->commit();
  if (instanceLock_ >= 0) ::close(instanceLock_);
}

std::shared_ptr<LocalStore> StoreDatabase::open(std::string_view name) {
  auto it = stores_.find(name);
  if (it == stores_.end())
    it = stores_.emplace(std::string(name), std::make_shared<LocalStore>(std::string(name), file_->load(name), file_))
             .first;
  return it->second;
}

bool StoreDatabase::flush() {
  commitAndWatch();
  return !file_->hasPending() && !file_->waitingForLock();
}

const std::filesystem::path& StoreDatabase::path() const { return file_->path(); }

void StoreDatabase::onTrouble(std::function<void(StoreTrouble)> listener) {
  listener_ = std::move(listener);
  auto waiting = std::move(untold_);
  untold_.clear();
  for (StoreTrouble trouble : waiting) tell(trouble);
}

// Changes that could not be written are tried again on a timer as well as
// with the next change, so a save made just before the file was locked still
// lands without another one.
void StoreDatabase::commitAndWatch() {
  const bool written = file_->commit();
  if (written || !(file_->hasPending() || file_->waitingForLock())) {
    unsavedSinceMs_ = -1;
    return;
  }
  if (!file_->hasPending()) return;  // locked, but nothing to save yet
  if (unsavedSinceMs_ < 0) unsavedSinceMs_ = loop_.nowMs();
  if (loop_.nowMs() - unsavedSinceMs_ >= kUnsavedNoticeMs) tell(file_->failure());
  if (!loop_.pending(retry_)) retry_ = loop_.after(kRetryMs, [this] { commitAndWatch(); });
}

void StoreDatabase::tell(StoreTrouble trouble) {
  if (std::find(told_.begin(), told_.end(), trouble) != told_.end()) return;
  if (!listener_) {
    if (std::find(untold_.begin(), untold_.end(), trouble) == untold_.end()) untold_.push_back(trouble);
    return;
  }
  told_.push_back(trouble);
  listener_(trouble);
}

void StoreDatabase::adoptLateValues() {
  for (auto& [name, store] : stores_) store->mergeLate(file_->load(name));
}

}  // namespace plat
