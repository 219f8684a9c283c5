#pragma once
// Reads what a store file holds of the save loop's dances, the way the
// restarted app will find it, and what a whole save looks like there.

#include <filesystem>
#include <string>
#include <vector>

namespace velzora {

struct StoreReading {
  std::string verdict;  // SQLite's integrity check: "ok", or what it found wrong
  // One dance's rows as "key|kind|value", in key order; palo 0 first, dances 1 to 5.
  std::vector<std::string> dances[2][5];
};

StoreReading readStore(const std::filesystem::path& file);

// The rows save `number` leaves in its dance, as StoreReading has them.
std::vector<std::string> rowsOfSave(long number, int dance);

// The save a dance's rows come from when they are one whole save, else -1.
long wholeSave(const std::vector<std::string>& rows, int dance);

}  // namespace velzora
