// The notice that tells the user their saves may not be kept.
#include <gtest/gtest.h>

#include "platform/temp_dir.h"
#include "root/shell_test_support.h"

namespace velzora {
namespace {

// Takes the data directory from the caller, which makeDriver does not, so that two drivers can be
// put on the same one.
std::unique_ptr<plat::TestDriver> driverOn(const std::filesystem::path& dataDir) {
  plat::Settings settings;
  settings.assetDir = VELZORA_DEFAULT_ASSET_DIR;
  settings.dataDir = dataDir.string();
  return std::make_unique<plat::TestDriver>(
      [](plat::Platform& p) { return std::make_unique<AppRoot>(p); }, std::move(settings));
}

TEST(ShellStoreNotice, ASecondInstanceOnTheSameDataIsToldSoAndCanDismissIt) {
  // Declared before both drivers, so it is destroyed after them and the directory outlives their
  // stores.
  plat::TempDir data;
  auto first = driverOn(data.path());
  first->start();
  testing::dismissWelcome(*first);
  EXPECT_FALSE(first->get("avisoalmacen").visible());

  ::testing::internal::CaptureStderr();
  auto second = driverOn(data.path());
  second->start();
  second->runFrames(testing::kFramesPastStartup);
  ::testing::internal::GetCapturedStderr();
  // The cast to a reference throws if the object is of another type, which fails the test.
  const auto& notice = dynamic_cast<const AvisoAlmacen&>(second->get("avisoalmacen"));
  ASSERT_TRUE(notice.visible());
  EXPECT_EQ(notice.Titulo->text(), "Already open");
  // Over every other object of the screen.
  const plat::Container& stage = *notice.parent();
  // The last child has to be the notice: with 5 children, the one at index 4.
  EXPECT_EQ(stage.childAt(stage.numChildren() - 1), &notice);
  second->tap("avisoalmacen/botonquitar");
  EXPECT_FALSE(notice.visible());
  EXPECT_FALSE(first->get("avisoalmacen").visible());
}

}  // namespace
}  // namespace velzora
