#include "screens_app.h"

namespace velzora::screens_test {
namespace {

TEST(ScreensHint, ShowsOnceAndIsRememberedAcrossLaunches) {
  ScreensApp s;
  AppRoot& app = s.app();
  ASSERT_EQ(app.so->getBool("aviso01mostrado"), false);
  app.funcionaviso();
  EXPECT_TRUE(app.aviso01->visible());
  EXPECT_EQ(app.so->getBool("aviso01mostrado"), true);
  s.driver.tap("aviso01/nubequitar");
  EXPECT_FALSE(app.aviso01->visible());
  app.funcionaviso();
  EXPECT_FALSE(app.aviso01->visible());
  s.driver.restart();
  s.driver.runFrames(kPastStartUp);
  s.driver.appAs<AppRoot>().funcionaviso();
  EXPECT_FALSE(s.driver.appAs<AppRoot>().aviso01->visible());
}

TEST(ScreensHint, MissingKeyShowsNothing) {
  ScreensApp s;
  AppRoot& app = s.app();
  app.so->set("aviso01mostrado", plat::StoreValue{});
  app.funcionaviso();
  EXPECT_FALSE(app.aviso01->visible());
}

TEST(ScreensHint, TextFollowsTheLanguage) {
  for (auto [language, text] : {std::pair{"en", "Find more\nloops here"}, std::pair{"es", "Aquí encuentras\nmás loops"},
                                std::pair{"fr", "Find more\nloops here"}}) {
    SCOPED_TRACE(language);
    ScreensApp s(language);
    EXPECT_EQ(s.app().aviso01->texto01->text(), text);
  }
}

}  // namespace
}  // namespace velzora::screens_test
