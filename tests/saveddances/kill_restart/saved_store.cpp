/*
 * Reads a store file back with SQLite and decides which save each dance holds. Rows become
 * "key|kind|value" strings grouped by palo and dance, and wholeSave compares such a group with the
 * rows that rowsOfSave builds for the number in its label. The comparison is of whole lists, so
 * both sides must be in key order.
 */
#include "saved_store.h"

#include <sqlite3.h>

#include <charconv>
#include <cstdio>
#include <string_view>

#include "save_loop.h"

namespace velzora {
namespace {

constexpr const char* kStores[2] = {"SoleaData-03", "AlegriasData-03"};  // palo 0, palo 1

std::string text(sqlite3_stmt* statement, int column) {
  const auto* value = sqlite3_column_text(statement, column);
  return value ? reinterpret_cast<const char*>(value) : "";
}

std::string twoDigits(int slot) { return (slot < 10 ? "0" : "") + std::to_string(slot); }

}  // namespace

StoreReading readStore(const std::filesystem::path& file) {
  StoreReading reading;
  sqlite3* db = nullptr;
  // Read-write, as the app opens it: a transaction the kill cut short is rolled back first.
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    // The handle can be null if SQLite could not allocate it; otherwise it carries the error text
    // and has to be closed even though the open failed.
    reading.verdict = std::string("cannot open: ") + (db ? sqlite3_errmsg(db) : "out of memory");
    sqlite3_close(db);
    return reading;
  }
  // Calls `row` for each result row and returns true only if the statement ran to its end. A
  // failure replaces the verdict with the SQL and SQLite's message.
  const auto query = [&](const char* sql, auto&& row) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
      reading.verdict = std::string(sql) + ": " + sqlite3_errmsg(db);
      return false;
    }
    int step;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) row(statement);
    if (step != SQLITE_DONE) reading.verdict = std::string(sql) + ": " + sqlite3_errmsg(db);
    sqlite3_finalize(statement);
    return step == SQLITE_DONE;
  };
  std::string verdict;
  // A sound file gives the single row "ok"; problems come one to a row and are joined with "; ".
  if (query("PRAGMA integrity_check", [&](sqlite3_stmt* s) { verdict += (verdict.empty() ? "" : "; ") + text(s, 0); })) {
    reading.verdict = verdict;
    // A kill before the app's first commit leaves a file without the table.
    bool hasTable = false;
    query("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'entries'",
          [&](sqlite3_stmt*) { hasTable = true; });
    // The verdict is tested again because the table query may just have replaced it with an error.
    if (reading.verdict == "ok" && hasTable) {
      query("SELECT store, key, kind, value FROM entries WHERE key LIKE 'mibaile%' ORDER BY store, key",
            [&](sqlite3_stmt* s) {
              const std::string store = text(s, 0), key = text(s, 1);
              // "mibaile0" takes up indexes 0 to 7, so "mibaile03audioinfo07" has its dance, 3, at
              // index 8. A shorter key gives 0, which the range test below drops.
              const int dance = key.size() > 8 ? key[8] - '0' : 0;  // mibaile0D...
              for (int palo = 0; palo < 2; ++palo)
                if (store == kStores[palo] && dance >= 1 && dance <= 5)
                  reading.dances[palo][dance - 1].push_back(key + "|" + text(s, 2) + "|" + text(s, 3));
            });
    }
  }
  sqlite3_close(db);
  return reading;
}

// The 60 rows are built in the order the query returns them: the three field names are
// alphabetical, and two-digit slots sort as numbers do. For save 7, slot 01 gets clip 8 % 5 = 3,
// "espera", and 8 % 7 = 1 play, written "1.0".
std::vector<std::string> rowsOfSave(long number, int dance) {
  const std::string prefix = "mibaile0" + std::to_string(dance);
  std::vector<std::string> rows;
  for (int slot = 1; slot <= 20; ++slot)
    rows.push_back(prefix + "audioinfo" + twoDigits(slot) + "|3|" + kSaveLoopClips[std::size_t((number + slot) % 5)]);
  for (int slot = 1; slot <= 20; ++slot)
    rows.push_back(prefix + "repetiraudio" + twoDigits(slot) + "|1|" + std::to_string((number + slot) % 7) + ".0");
  for (int slot = 1; slot <= 20; ++slot)
    rows.push_back(prefix + "textodescriptivo" + twoDigits(slot) + "|3|Tirititrán " + std::to_string(number) + "/" +
                   twoDigits(slot));
  return rows;
}

// Returns the save's number, or -1 when the rows are not exactly one save.
long wholeSave(const std::vector<std::string>& rows, int dance) {
  // The label of slot 01 names the save; every other row must agree with it.
  const std::string label = "mibaile0" + std::to_string(dance) + "textodescriptivo01|3|Tirititrán ";
  for (const std::string& row : rows) {
    if (!row.starts_with(label) || !row.ends_with("/01")) continue;
    // What is left between the label and the three characters of "/01": "42" from a row ending in
    // "42/01".
    const std::string_view digits(row.data() + label.size(), row.size() - label.size() - 3);
    long number = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // Refuses an empty, overflowing or negative number, and one with other characters after its
    // digits.
    if (error != std::errc() || end != digits.data() + digits.size() || number < 0) return -1;
    // A missing, extra or differing row, such as one left from an older save, makes the lists
    // unequal.
    return rows == rowsOfSave(number, dance) ? number : -1;
  }
  return -1;
}

}  // namespace velzora
