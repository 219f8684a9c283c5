// The launch counter and the hint's flag survive a store file that another
// program held locked through the launch.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/store_database.h"
#include "platform/temp_dir.h"
#include "root/shell_test_support.h"

namespace velzora {
namespace {

// The app starts without being able to use the file, so its own count has to be joined with the
// stored one later: 10 in the file plus this launch gives 11, not 1.
TEST(ShellLockedStore, ALaunchWhileTheFileIsHeldCountsOnFromTheFilesCount) {
  plat::TempDir data;
  {
    // The block ends the earlier session before the lock is taken. The database is declared after
    // its event loop and so is destroyed first.
    plat::EventLoop earlier;
    plat::StoreDatabase db(data.path(), earlier);
    auto main = db.open("VelzoraData-00013");
    main->set("abierto", 10.0);
    main->set("aviso01mostrado", true);
  }
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open((data.path() / "velzora.sqlite").c_str(), &holder), SQLITE_OK);
  // EXCLUSIVE takes the lock at once instead of at the first write.
  ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

  plat::Settings settings;
  settings.assetDir = VELZORA_DEFAULT_ASSET_DIR;
  settings.dataDir = data.path().string();
  ::testing::internal::CaptureStderr();
  plat::TestDriver driver([](plat::Platform& p) { return std::make_unique<AppRoot>(p); }, std::move(settings));
  driver.start();
  driver.runFrames(testing::kFramesPastStartup);
  ::testing::internal::GetCapturedStderr();

  sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
  // Gives the store time for a retry now that the file is free.
  driver.runMs(plat::StoreDatabase::kRetryMs * 2);
  AppRoot& app = testing::appOf(driver);
  EXPECT_EQ(app.shell.so->get("abierto"), plat::StoreValue(11.0));
  EXPECT_EQ(app.shell.so->get("aviso01mostrado"), plat::StoreValue(true));
}

}  // namespace
}  // namespace velzora
