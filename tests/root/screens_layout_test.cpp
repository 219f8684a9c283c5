// Every screen a user can reach, walked for touchable objects that cover
// part of another: a control under another is out of reach, or is reached by
// a tap meant for something else.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "screens_app.h"
#include "support/layout_walker.h"

namespace velzora {
namespace {

using screens_test::ScreensApp;
using testing::describe;
using testing::findOverlaps;
using testing::LayoutRules;

// What the screens lay over others on purpose.
LayoutRules rules() {
  LayoutRules r;
  r.coversAndPanels = {
      // The cover of the dance builder, and the home screen over either mode.
      "tapatablao", "homemovieclip",
      // The side menus' bodies, which their entries and fader lie on.
      "instanciamenu", "instanciamenuVantal",
      // A beat clock is called up over the palo list.
      "Relojitode12", "Relojitode3", "Relojitode4", "Relojitode5",
      // The solo-compás panel lies over the style list.
      "fader",
      // Whole-screen pages of the dance builder: karaoke players, tutorial.
      "karaokealegrias", "karaokesolea", "tutoriales",
      // A karaoke's song menu lies over its song view until a song is chosen.
      "menukaraoke", "menukaraokesolea",
  };
  // Laid under an open side menu, to close it by a tap beside the entries.
  r.closers = {"botonquitarmenu", "botonquitarmenu2"};
  // A fader's knob rides on its track: speed, solo compás, volume.
  r.overlays = {{"slider", "botonspeed"}, {"slider", "botonvolumen"}};
  return r;
}

struct Screen {
  const char* name;
  std::function<void(ScreensApp&)> reach;
  // Laid over that screen on purpose, besides the rules' own.
  std::set<std::string> alsoIntended = {};
};

void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }

void compas(ScreensApp& s) {
  if (s.app().shellScreens.homemovieclip->visible()) s.tapHome("botonvelzora");
  s.driver.runFrames(2);
}

void palo(ScreensApp& s, const std::string& entry, bool fromSubmenu = false) {
  compas(s);
  if (fromSubmenu) s.driver.tap("botonbulerias");
  s.driver.tap(entry);
  s.driver.runFrames(2);
}

void loopsPanel(ScreensApp& s, const std::string& entry, bool fromSubmenu = false) {
  palo(s, entry, fromSubmenu);
  s.driver.tap("mas/botonmas");
  s.driver.runFrames(2);
}

void openCompasMenu(ScreensApp& s) {
  s.driver.tap("botonmenu");
  s.driver.runFrames(12);
}

void compasMenuEntry(ScreensApp& s, const std::string& entry) {
  openCompasMenu(s);
  s.driver.tap(entry);
  s.driver.runFrames(12);
}

void tablao(ScreensApp& s, const std::string& paloEntry) {
  s.tapHome(paloEntry);
  s.driver.runFrames(2);
}

void openTablaoMenu(ScreensApp& s) {
  s.driver.tap("botonmenu2");
  s.driver.runFrames(12);
}

void tablaoMenuEntry(ScreensApp& s, const std::string& entry) {
  openTablaoMenu(s);
  s.driver.tap(entry);
  s.driver.runFrames(12);
}

const std::vector<Screen> kScreens{
    {"Home", [](ScreensApp&) {}},
    {"PaloList", [](ScreensApp& s) { compas(s); }},
    {"AlegriasWithTheHint", [](ScreensApp& s) { palo(s, "botonalegrias"); }},
    {"SoleaPlaying",
     [](ScreensApp& s) {
       palo(s, "botonsolea");
       s.driver.tap("movieplay/botonplay");
     }},
    {"BuleriasSubmenu",
     [](ScreensApp& s) {
       compas(s);
       s.driver.tap("botonbulerias");
     }},
    {"TanguillosWithNoLoops", [](ScreensApp& s) { palo(s, "botontanguillos"); }},
    {"LoopsAlegrias", [](ScreensApp& s) { loopsPanel(s, "botonalegrias"); }},
    {"LoopsBuleriasAlGolpe", [](ScreensApp& s) { loopsPanel(s, "botonbuleriasalgolpe", true); }},
    {"LoopsBuleriasDeJerez", [](ScreensApp& s) { loopsPanel(s, "botonbuleriasjerez", true); }},
    {"LoopsBuleriasAl12", [](ScreensApp& s) { loopsPanel(s, "botonbuleriasal12", true); }},
    {"LoopsFandangos", [](ScreensApp& s) { loopsPanel(s, "botonfandangos"); }},
    {"LoopsRumba", [](ScreensApp& s) { loopsPanel(s, "botonrumba"); }},
    {"LoopsSeguiriya", [](ScreensApp& s) { loopsPanel(s, "botonseguiriya"); }},
    {"LoopsSevillanas", [](ScreensApp& s) { loopsPanel(s, "botonsevillanas"); }},
    {"LoopsSolea", [](ScreensApp& s) { loopsPanel(s, "botonsolea"); }},
    {"LoopsTangos", [](ScreensApp& s) { loopsPanel(s, "botontangos"); }},
    {"LoopsTientos", [](ScreensApp& s) { loopsPanel(s, "botontientos"); }},
    {"CompasMenu",
     [](ScreensApp& s) {
       compas(s);
       openCompasMenu(s);
     }},
    {"CompasMenuOverAPalo",
     [](ScreensApp& s) {
       loopsPanel(s, "botontangos");
       openCompasMenu(s);
     }},
    {"CompasMenuCredits",
     [](ScreensApp& s) {
       compas(s);
       openCompasMenu(s);
       s.driver.doubleTap("instanciamenu/copyright");
     }},
    {"Metronome",
     [](ScreensApp& s) {
       compas(s);
       compasMenuEntry(s, "BotonMetronomo");
     }},
    {"ClockOverTheList",
     [](ScreensApp& s) {
       palo(s, "botonsevillanas");
       s.driver.tap("BotonPalo");
       compasMenuEntry(s, "BotonReloj");
     }},
    {"ClockWithAPalo",
     [](ScreensApp& s) {
       palo(s, "botonalegrias");
       compasMenuEntry(s, "BotonReloj");
     }},
    {"FurtherPalos",
     [](ScreensApp& s) {
       compas(s);
       compasMenuEntry(s, "Botonmaspalos");
     }},
    {"TablaoSolea", [](ScreensApp& s) { tablao(s, "botonsolea"); }},
    {"TablaoAlegrias", [](ScreensApp& s) { tablao(s, "botonalegrias"); }},
    {"TablaoMenu",
     [](ScreensApp& s) {
       tablao(s, "botonalegrias");
       openTablaoMenu(s);
     }},
    {"TablaoMenuCredits",
     [](ScreensApp& s) {
       tablao(s, "botonsolea");
       openTablaoMenu(s);
       s.driver.doubleTap("instanciamenuVantal/copyright");
     }},
    {"SoloCompas",
     [](ScreensApp& s) {
       tablao(s, "botonsolea");
       tablaoMenuEntry(s, "BotonSoloCompas");
     }},
    {"Tutorial",
     [](ScreensApp& s) {
       tablao(s, "botonalegrias");
       tablaoMenuEntry(s, "BotonTutorial");
     }},
    {"Karaoke",
     [](ScreensApp& s) {
       tablao(s, "botonalegrias");
       tablaoMenuEntry(s, "BotonKaraoke");
     }},
    {"BackToTheDanceList",
     [](ScreensApp& s) {
       tablao(s, "botonsolea");
       tablaoMenuEntry(s, "BotonSoloCompas");
       tablaoMenuEntry(s, "BotonReproductor");
     }},
    // The hint, once shown, stays until its cloud is tapped: over the home
    // screen and every view of the compás player it covers no control.
    {"HomeUnderTheHint",
     [](ScreensApp& s) {
       palo(s, "botonsevillanas");
       compasMenuEntry(s, "BotonHome1");
     }},
    {"PaloListUnderTheHint",
     [](ScreensApp& s) {
       palo(s, "botonfandangos");
       s.driver.tap("BotonPalo");
     }},
    {"BuleriasSubmenuUnderTheHint",
     [](ScreensApp& s) {
       palo(s, "botonrumba");
       s.driver.tap("BotonPalo");
       s.driver.tap("botonbulerias");
     }},
    {"MetronomeUnderTheHint",
     [](ScreensApp& s) {
       palo(s, "botontientos");
       compasMenuEntry(s, "BotonMetronomo");
     }},
    {"ClockUnderTheHint",
     [](ScreensApp& s) {
       palo(s, "botonseguiriya");
       compasMenuEntry(s, "BotonReloj");
     }},
    {"FurtherPalosUnderTheHint",
     [](ScreensApp& s) {
       palo(s, "botontangos");
       compasMenuEntry(s, "Botonmaspalos");
     }},
    // It shows over the dance builder too, where it points at nothing, as a
    // notice that its cloud takes away.
    {"DanceBuilderUnderTheHint",
     [](ScreensApp& s) {
       palo(s, "botonalegrias");
       compasMenuEntry(s, "BotonHome1");
       tablao(s, "botonalegrias");
     },
     {"aviso01"}},
    {"DanceBuilderMenuUnderTheHint",
     [](ScreensApp& s) {
       palo(s, "botonalegrias");
       compasMenuEntry(s, "BotonHome1");
       tablao(s, "botonsolea");
       openTablaoMenu(s);
     }},
    {"CompasAfterTheDanceBuilder",
     [](ScreensApp& s) {
       tablao(s, "botonsolea");
       tablaoMenuEntry(s, "BotonSoloCompas");
       tablaoMenuEntry(s, "BotonVelzora");
       s.driver.tap("botonalegrias");
     }},
};

class ScreensLayoutTest : public ::testing::TestWithParam<Screen> {};

TEST_P(ScreensLayoutTest, NoTouchableObjectCoversAnother) {
  ScreensApp s;
  GetParam().reach(s);
  s.driver.runFrames(2);
  LayoutRules r = rules();
  r.coversAndPanels.insert(GetParam().alsoIntended.begin(), GetParam().alsoIntended.end());
  const auto overlaps = findOverlaps(s.driver.host().stage, r);
  EXPECT_TRUE(overlaps.empty()) << describe(overlaps);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreensLayoutTest, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<Screen>& p) { return std::string(p.param.name); });

// The walker itself: it must see what the stage's hit test sees.
TEST(LayoutWalker, FindsACoveredControlAndSparesCoversPanelsClosersAndOverlays) {
  plat::EventLoop loop{30};
  plat::Stage stage{loop, 200, 200};
  auto add = [&](plat::Container& parent, const char* name, plat::Rect r) -> plat::Button& {
    return parent.addChild(std::make_unique<plat::Button>(name), r);
  };
  add(stage.root(), "under", {0, 0, 50, 50});
  add(stage.root(), "over", {40, 40, 50, 50});  // covers under's corner
  auto& panel = stage.root().addChild(std::make_unique<plat::Clip>("panel", 1), {100, 0, 100, 100});
  add(panel, "onPanel", {10, 10, 30, 30});
  add(stage.root(), "closer", {0, 100, 200, 100});
  add(stage.root(), "knobTrack", {0, 150, 100, 20});
  auto& fader = stage.root().addChild(std::make_unique<plat::Clip>("fader", 1), {100, 150, 0, 0});
  add(fader, "track", {0, 0, 100, 20});
  add(fader, "knob", {40, -10, 10, 40});
  auto& hidden = add(stage.root(), "hidden", {0, 0, 200, 200});
  hidden.setVisible(false);
  auto& decoration = add(stage.root(), "decoration", {0, 140, 200, 10});
  decoration.setMouseEnabled(false);

  LayoutRules r;
  r.coversAndPanels = {"panel"};
  r.closers = {"closer"};
  r.overlays = {{"knob", "track"}};
  r.step = 2;
  const auto overlaps = findOverlaps(stage, r);
  ASSERT_EQ(overlaps.size(), 1u) << describe(overlaps);
  EXPECT_EQ(overlaps[0].upper, "root/over");
  EXPECT_EQ(overlaps[0].lower, "root/under");
  EXPECT_NEAR(overlaps[0].where.x, 40, 2);
  EXPECT_NEAR(overlaps[0].where.y + overlaps[0].where.height, 50, 2);

  r.overlays.clear();
  const auto withKnob = findOverlaps(stage, r);
  EXPECT_EQ(withKnob.size(), 2u) << describe(withKnob);
}

}  // namespace
}  // namespace velzora
