// The cover `tapatablao` hides the whole dance builder while the compás
// player shows: nothing the dance builder placed may be seen or touched
// through it, however the user came back from the dance builder.

#include <algorithm>
#include <string>
#include <vector>

#include "screens_app.h"
#include "support/layout_walker.h"

namespace velzora::screens_test {
namespace {

// The dance builder's objects on the main screen.
const std::vector<std::string> kDanceBuilder{
    "titulotablao", "AlegriasCante", "AlegriasGuitarra", "AlegriasCompas", "AlegriasBaile", "SoleaCante",
    "SoleaGuitarra", "SoleaBaile", "SoleaCompas", "Mascara1", "Mascara2", "Mascara3", "Mascara4", "Mascara5",
    "Mascara6", "Mascara7", "Mascara8", "probando2", "InfoCantes", "listadobailes", "MascaraListadoBaile",
    "Iconoplaylistado", "botonplay", "botondeletelistado", "botonsavelistado", "iconodelete", "iconodisquito",
    "iconomenu", "FolderImage", "comienzos", "marcomovil", "sombraarribacuandotoca", "botonspeed", "botonguitarra",
    "MiBaile", "fader", "botonmenu2", "botonquitarmenu2", "instanciamenuVantal", "BotonSoloCompas",
    "BotonReproductor", "BotonKaraoke", "BotonTutorial", "BotonHome", "BotonVelzora", "karaokealegrias",
    "karaokesolea", "tutoriales", "cante", "Guitarra", "Baile"};

std::size_t depthOf(const plat::Container& stage, const std::string& name) {
  const plat::DisplayObject* object = stage.getChildByName(name);
  EXPECT_NE(object, nullptr) << name;
  return stage.getChildIndex(object);
}

// The object of the stage's root that holds `object`.
const plat::DisplayObject* onStage(const plat::DisplayObject* object) {
  while (object->parent() && object->parent()->parent()) object = object->parent();
  return object;
}

TEST(ScreensCover, TheDanceBuilderLiesUnderTheCoverItsMenusAndPanelsOverItsContent) {
  ScreensApp s;
  const plat::Container& stage = s.driver.host().stage.root();
  const std::size_t cover = depthOf(stage, "tapatablao");
  for (const std::string& name : kDanceBuilder) EXPECT_LT(depthOf(stage, name), cover) << name;

  // The style list stays under the solo-compás panel, and the side menu and
  // the tutorial lie over both.
  const std::size_t panel = depthOf(stage, "fader");
  for (const char* content : {"AlegriasCante", "SoleaCompas", "listadobailes", "botonplay", "botonspeed", "MiBaile",
                              "InfoCantes", "karaokesolea"})
    EXPECT_LT(depthOf(stage, content), panel) << content;
  for (const char* over : {"botonquitarmenu2", "instanciamenuVantal", "BotonSoloCompas", "BotonVelzora", "tutoriales"})
    EXPECT_GT(depthOf(stage, over), panel) << over;
}

// Home, Soleá, side menu, solo compás, side menu, compás: the panel stays
// shown (nothing hides it on the way back), and must stay under the cover.
TEST(ScreensCover, BackFromTheSoloCompasPanelTheCompasPlayerTakesEveryTap) {
  ScreensApp s;
  AppRoot& app = s.app();
  s.tapHome("botonsolea");
  s.driver.tap("botonmenu2");
  s.driver.runFrames(12);
  s.driver.tap("BotonSoloCompas");
  s.driver.runFrames(12);
  ASSERT_TRUE(app.loopPatterns.fader->visible());
  const plat::Point panelPlay = s.driver.centreOf("fader/botonstopsolocompas");
  s.driver.tap("botonmenu2");
  s.driver.runFrames(12);
  s.driver.tap("BotonVelzora");
  s.driver.runFrames(12);
  ASSERT_TRUE(app.shellScreens.tapatablao->visible());

  // Nowhere on the stage does a tap reach an object of the dance builder.
  const plat::Stage& stage = s.driver.host().stage;
  const std::size_t cover = stage.root().getChildIndex(app.shellScreens.tapatablao);
  for (double y = 2; y < stage.height(); y += 8) {
    for (double x = 2; x < stage.width(); x += 8) {
      const plat::DisplayObject* hit = stage.hitTest(x, y);
      if (!hit) continue;
      ASSERT_GE(stage.root().getChildIndex(onStage(hit)), cover) << testing::layoutPath(*hit) << " at " << x << "," << y;
    }
  }

  // Every palo of the list is chosen by its tap, and the panel's play button
  // plays nothing from under the cover.
  const std::vector<std::pair<const char*, int>> palos{{"botonsolea", 0},  {"botonalegrias", 1}, {"botonfandangos", 3},
                                                       {"botonjaleos", 4}, {"botonseguiriya", 5}, {"botontientos", 6},
                                                       {"botonsevillanas", 7}, {"botonrumba", 8}, {"botontangos", 9}};
  for (const auto& [button, code] : palos) {
    s.driver.tap("BotonPalo");
    s.driver.tap(button);
    EXPECT_EQ(number(app.loopPlayer.palo), code) << button;
  }
  s.driver.tap("BotonPalo");
  s.driver.tapAt(panelPlay);
  const double from = s.driver.nowMs();
  s.driver.runMs(1500);
  float peak = 0;
  for (float v : s.driver.heard(from, s.driver.nowMs())) peak = std::max(peak, std::abs(v));
  EXPECT_EQ(peak, 0.0f);
}

}  // namespace
}  // namespace velzora::screens_test
