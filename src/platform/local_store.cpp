/*
 * Keeps one store's values in memory and passes each real change on to the file while that still
 * exists. As long as the file waits for its lock, advance and setDefault also note their keys, and
 * set clears such notes. mergeLate reads the notes to choose, key by key, between this run's value
 * and the file's, then empties them.
 */
#include "platform/local_store.h"

#include "platform/store_file.h"

namespace plat {

namespace {

template <typename T>
std::optional<T> as(const StoreValue& value) {
  // There is no conversion: a number read as text counts as missing.
  if (const T* v = std::get_if<T>(&value)) return *v;
  return std::nullopt;
}

}  // namespace

LocalStore::LocalStore(std::string name, StoreValues values, std::weak_ptr<StoreFile> file)
    : name_(std::move(name)), values_(std::move(values)), file_(std::move(file)) {}

StoreValue LocalStore::get(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? StoreValue{} : it->second;
}

std::optional<double> LocalStore::getNumber(std::string_view key) const { return as<double>(get(key)); }
std::optional<bool> LocalStore::getBool(std::string_view key) const { return as<bool>(get(key)); }
std::optional<std::string> LocalStore::getText(std::string_view key) const { return as<std::string>(get(key)); }

void LocalStore::set(std::string_view key, StoreValue value) {
  // The user's own change: it wins over the file, however late it is read.
  if (auto it = advancedUnread_.find(key); it != advancedUnread_.end()) advancedUnread_.erase(it);
  if (auto it = defaultedUnread_.find(key); it != defaultedUnread_.end()) defaultedUnread_.erase(it);
  write(key, std::move(value));
}

void LocalStore::advance(std::string_view key, double by) {
  write(key, getNumber(key).value_or(0) + by);
  if (fileUnread()) advancedUnread_[std::string(key)] += by;
}

void LocalStore::setDefault(std::string_view key, StoreValue value) {
  // A value of another type also counts as present and is left alone.
  if (!std::holds_alternative<std::monostate>(get(key))) return;
  write(key, std::move(value));
  if (fileUnread()) defaultedUnread_.insert(std::string(key));
}

void LocalStore::write(std::string_view key, StoreValue value) {
  auto it = values_.find(key);
  if (std::holds_alternative<std::monostate>(value)) {
    // Removing a missing key is no change, so the file is told nothing.
    if (it == values_.end()) return;
    values_.erase(it);
  } else if (it == values_.end()) {
    values_.emplace(std::string(key), value);
  } else {
    if (it->second == value) return;  // frames often write what is already there
    it->second = value;
  }
  if (auto file = file_.lock()) file->record(name_, key, std::move(value));
}

bool LocalStore::fileUnread() const {
  auto file = file_.lock();
  return file && file->waitingForLock();
}

void LocalStore::mergeLate(const StoreValues& fromFile) {
  auto file = file_.lock();
  for (const auto& [key, value] : fromFile) {
    const auto advanced = advancedUnread_.find(key);
    const double* count = std::get_if<double>(&value);
    if (advanced != advancedUnread_.end() && count) {
      // With 7 in the file and two advances of 1 from nothing, the note holds 2 and the result is
      // 9.
      write(key, *count + advanced->second);
    } else if (defaultedUnread_.count(key) != 0 || advanced != advancedUnread_.end()) {
      // An advanced key gets here when the file's value is not a number; the file's value then
      // replaces the count.
      write(key, value);
    } else if (!file || !file->isPending(name_, key)) {
      values_.insert_or_assign(key, value);  // as it is on disk: nothing to write back
    }
  }
  advancedUnread_.clear();
  defaultedUnread_.clear();
}

bool LocalStore::flush() {
  auto file = file_.lock();
  // Also false when the file object is gone, since there is nothing to commit to.
  return file && file->commit();
}

}  // namespace plat
