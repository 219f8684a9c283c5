// A store file another program holds locked when the app starts: the launch
// waits a few seconds for it; past that the run starts from memory, and once
// the file is read nothing the run only derived from not having read it
// replaces the file's values.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "file_holder.h"
#include "platform/event_loop.h"
#include "platform/store_database.h"
#include "temp_dir.h"

namespace plat {
namespace {

namespace fs = std::filesystem;

struct LockedAtLaunch : ::testing::Test {
  TempDir temp;
  fs::path dir = temp.path();
  EventLoop loop;

  LockedAtLaunch() {
    EventLoop earlier;
    StoreDatabase db(dir, earlier);
    auto main = db.open("main");
    main->set("abierto", 10.0);
    main->set("aviso01mostrado", true);
    main->set("tempo", 2.0);
    db.open("dances")->set("baile 1", std::string("alca01"));
  }
  StoreValue onDisk(const std::string& store, const std::string& key) {
    EventLoop otherLoop;
    StoreDatabase other(dir, otherLoop);
    return other.open(store)->get(key);
  }
};

TEST_F(LockedAtLaunch, TheLaunchWaitsForTheLockAndReadsTheFile) {
  FileHolder holder(dir / "velzora.sqlite");
  int waits = 0;
  StoreDatabase db(dir, loop, false, {.whileLocked = [&] {
                     if (++waits == 2) holder.release();
                   }});
  EXPECT_GE(waits, 2);
  EXPECT_EQ(db.open("main")->get("abierto"), StoreValue(10.0));
  EXPECT_EQ(db.open("dances")->get("baile 1"), StoreValue(std::string("alca01")));
}

TEST_F(LockedAtLaunch, PastTheWaitCountsAddUpDefaultsYieldAndTheRunsOwnChangesWin) {
  FileHolder holder(dir / "velzora.sqlite");
  testing::internal::CaptureStderr();
  StoreDatabase db(dir, loop, false, {.ms = 0});
  const std::string message = testing::internal::GetCapturedStderr();
  EXPECT_NE(message.find("locked"), std::string::npos) << message;
  auto main = db.open("main");
  auto dances = db.open("dances");
  loop.post([&] {
    main->advance("abierto", 1);  // the launch, counted from nothing
    main->setDefault("aviso01mostrado", false);
    main->setDefault("tempo", 1.0);
    main->set("tempo", 3.0);  // then chosen by the user
    dances->set("baile 2", std::string("alca02"));
  });
  loop.advanceTo(1);
  EXPECT_EQ(main->get("abierto"), StoreValue(1.0));
  EXPECT_EQ(main->get("aviso01mostrado"), StoreValue(false));

  holder.release();
  loop.advanceTo(StoreDatabase::kRetryMs + 1);
  EXPECT_EQ(main->get("abierto"), StoreValue(11.0));
  EXPECT_EQ(main->get("aviso01mostrado"), StoreValue(true));
  EXPECT_EQ(main->get("tempo"), StoreValue(3.0));
  EXPECT_EQ(dances->get("baile 1"), StoreValue(std::string("alca01")));
  EXPECT_EQ(dances->get("baile 2"), StoreValue(std::string("alca02")));
  EXPECT_EQ(onDisk("main", "abierto"), StoreValue(11.0));
  EXPECT_EQ(onDisk("main", "aviso01mostrado"), StoreValue(true));
  EXPECT_EQ(onDisk("main", "tempo"), StoreValue(3.0));
  EXPECT_EQ(onDisk("dances", "baile 2"), StoreValue(std::string("alca02")));

  // From here on a count is a plain count.
  main->advance("abierto", 1);
  EXPECT_TRUE(db.flush());
  EXPECT_EQ(onDisk("main", "abierto"), StoreValue(12.0));
}

TEST_F(LockedAtLaunch, DefaultsAndCountsOfKeysTheFileLacksAreKept) {
  FileHolder holder(dir / "velzora.sqlite");
  testing::internal::CaptureStderr();
  StoreDatabase db(dir, loop, false, {.ms = 0});
  testing::internal::GetCapturedStderr();
  auto main = db.open("main");
  loop.post([&] {
    main->advance("visitas", 2);
    main->setDefault("nuevo", std::string("sí"));
  });
  loop.advanceTo(1);
  holder.release();
  loop.advanceTo(StoreDatabase::kRetryMs + 1);
  EXPECT_EQ(onDisk("main", "visitas"), StoreValue(2.0));
  EXPECT_EQ(onDisk("main", "nuevo"), StoreValue(std::string("sí")));
  EXPECT_EQ(onDisk("main", "abierto"), StoreValue(10.0));
}

}  // namespace
}  // namespace plat
