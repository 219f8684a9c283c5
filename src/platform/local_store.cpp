#include "platform/local_store.h"

#include "platform/store_file.h"

namespace plat {

namespace {

template <typename T>
std::optional<T> as(const StoreValue& value) {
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
  auto it = values_.find(key);
  if (std::holds_alternative<std::monostate>(value)) {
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

void LocalStore::adopt(std::string_view key, StoreValue value) {
  if (auto it = values_.find(key); it != values_.end())
    it->second = std::move(value);
  else
    values_.emplace(std::string(key), std::move(value));
}

bool LocalStore::flush() {
  auto file = file_.lock();
  return file && file->commit();
}

}  // namespace plat
