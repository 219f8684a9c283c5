#pragma once
// Another program (a second instance, a backup tool) holding the store file
// in an exclusive transaction until released.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

namespace plat {

struct FileHolder {
  sqlite3* db = nullptr;
  explicit FileHolder(const std::filesystem::path& file) {
    EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  FileHolder(const FileHolder&) = delete;
  FileHolder& operator=(const FileHolder&) = delete;
  void release() {
    if (!db) return;
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    db = nullptr;
  }
  ~FileHolder() { release(); }
};

}  // namespace plat
