#pragma once
// One named key-value store of the app (settings chosen in the app, saved
// dances, progress). Values live in memory; every change is also handed to
// the database file, which commits it after the current event.
//
// Event thread only.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace plat {

// monostate means missing (or removed).
using StoreValue = std::variant<std::monostate, double, bool, std::string>;
using StoreValues = std::map<std::string, StoreValue, std::less<>>;

class StoreFile;

class LocalStore {
 public:
  // Made by StoreDatabase::open; `file` may go away first, after which the
  // store keeps working in memory only.
  LocalStore(std::string name, StoreValues values, std::weak_ptr<StoreFile> file);
  LocalStore(const LocalStore&) = delete;
  LocalStore& operator=(const LocalStore&) = delete;

  const std::string& name() const { return name_; }

  StoreValue get(std::string_view key) const;
  std::optional<double> getNumber(std::string_view key) const;
  std::optional<bool> getBool(std::string_view key) const;
  std::optional<std::string> getText(std::string_view key) const;

  // A monostate value removes the key.
  void set(std::string_view key, StoreValue value);
  // A count: adds `by` to the number (a missing one counts from 0).
  void advance(std::string_view key, double by);
  // Sets the key only if it is missing.
  void setDefault(std::string_view key, StoreValue value);
  // The file, locked at start, was read at last. Its values replace what
  // this run only derived from not having read it (defaults, counts from
  // nothing); a count this run advanced is added to the file's count; a
  // key this run set itself keeps the run's value.
  void mergeLate(const StoreValues& fromFile);
  // Commit every pending change of every store now; false if it could not
  // be written (the values stay in memory).
  bool flush();

 private:
  void write(std::string_view key, StoreValue value);
  bool fileUnread() const;

  std::string name_;
  StoreValues values_;
  std::weak_ptr<StoreFile> file_;
  // What this run did while the file could not be read, by key.
  std::map<std::string, double, std::less<>> advancedUnread_;
  std::set<std::string, std::less<>> defaultedUnread_;
};

}  // namespace plat
