#include "platform/store_database.h"

#include "platform/store_file.h"

namespace plat {

StoreDatabase::StoreDatabase(const std::filesystem::path& dataDir, EventLoop& loop)
    : file_(std::make_shared<StoreFile>(dataDir)) {
  // The loop cannot drop a hook, so it must not keep the file alive.
  loop.addAfterEventHook([file = std::weak_ptr<StoreFile>(file_)] {
    if (auto f = file.lock(); f && f->hasNewChanges()) f->commit();
  });
}

StoreDatabase::~StoreDatabase() { file_->commit(); }

std::shared_ptr<LocalStore> StoreDatabase::open(std::string_view name) {
  auto it = stores_.find(name);
  if (it == stores_.end())
    it = stores_.emplace(std::string(name), std::make_shared<LocalStore>(std::string(name), file_->load(name), file_))
             .first;
  return it->second;
}

bool StoreDatabase::flush() { return file_->commit(); }

const std::filesystem::path& StoreDatabase::path() const { return file_->path(); }

}  // namespace plat
