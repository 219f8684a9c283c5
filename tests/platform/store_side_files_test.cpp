// What lies beside the store's file that is not a file: a FIFO or a folder
// named like its journal is moved aside alone; the store itself is judged
// by its own bytes and keeps its values.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/event_loop.h"
#include "platform/store_database.h"
#include "temp_dir.h"

namespace plat {
namespace {

namespace fs = std::filesystem;

// Directory order is unspecified, so the names are sorted; folders and FIFOs are listed along with
// plain files.
std::vector<std::string> namesIn(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(StoreSideFiles, AJournalThatIsNotAFileGoesAsideAloneAndTheStoreKeepsItsValues) {
  struct Case {
    const char* suffix;
    bool folder;
  };
  // The journal name is tried both as a FIFO and as a folder; the other two names only as a FIFO.
  for (const Case& c : {Case{"-journal", false}, Case{"-wal", false}, Case{"-shm", false}, Case{"-journal", true}}) {
    SCOPED_TRACE(std::string(c.suffix) + (c.folder ? " folder" : " FIFO"));
    TempDir temp;
    const fs::path dir = temp.path();
    {
      // The value is committed when this scope closes the database, so a sound file is in place
      // before the odd entry is put beside it.
      EventLoop loop;
      StoreDatabase db(dir, loop);
      db.open("dances")->set("baile 1", std::string("alca01"));
    }
    const fs::path side = dir / (std::string("velzora.sqlite") + c.suffix);
    if (c.folder)
      fs::create_directory(side);
    else
      ASSERT_EQ(::mkfifo(side.c_str(), 0600), 0);

    // Capture starts before the reopening, since the entry is moved aside, and reported, while the
    // database is in use below.
    testing::internal::CaptureStderr();
    EventLoop loop;
    {
      StoreDatabase db(dir, loop);
      EXPECT_EQ(db.open("dances")->get("baile 1"), StoreValue(std::string("alca01")));
      db.open("dances")->set("baile 2", std::string("alca02"));
      EXPECT_TRUE(db.flush());
    }
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find(c.folder ? "directory" : "FIFO"), std::string::npos) << message;
    EXPECT_NE(message.find(side.filename().string()), std::string::npos) << message;
    EXPECT_EQ(message.find("damaged"), std::string::npos) << message;

    std::vector<std::string> aside;
    // The prefix holds the whole side name, as in "velzora.sqlite-wal.not-a-file-", so only the
    // planted entry is counted. A name starting with "velzora.sqlite.damaged" would mean the store
    // itself had been given up.
    for (const auto& name : namesIn(dir)) {
      EXPECT_FALSE(name.starts_with("velzora.sqlite.damaged")) << name;
      if (name.starts_with(side.filename().string() + ".not-a-file-")) aside.push_back(name);
    }
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(c.folder, fs::is_directory(dir / aside[0]));
    // The name may be free again or taken by a regular file that SQLite made; only a leftover FIFO
    // or folder fails. symlink_status looks at the entry itself without following a link.
    EXPECT_FALSE(fs::exists(fs::symlink_status(side)) && !fs::is_regular_file(side));

    // A separate connection proves that the second value went to the file and not just to memory.
    EventLoop again;
    StoreDatabase later(dir, again);
    EXPECT_EQ(later.open("dances")->get("baile 1"), StoreValue(std::string("alca01")));
    EXPECT_EQ(later.open("dances")->get("baile 2"), StoreValue(std::string("alca02")));
  }
}

}  // namespace
}  // namespace plat
