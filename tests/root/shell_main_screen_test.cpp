/*
 * Checks the state that the main screen is given when startup completes: colour states,
 * visibility, masks, the first sound slot, the monitor and the palo button. The fixture runs a
 * first launch up to the welcome, places known colours on two icons, then presses the welcome's
 * button. Most tests only read the result, while the last one releases the button and goes on with
 * taps.
 */
#include <gtest/gtest.h>

#include "services/colour_states.h"
#include "shell_test_support.h"

namespace velzora {
namespace {

using testing::appOf;

// Takes the transform by value, so the caller's copy stays as it was and can serve again with
// another multiplier.
plat::ColorTransform withMultipliers(plat::ColorTransform placed, double multiplier) {
  setMultipliers(placed, multiplier);
  return placed;
}

// On the first launch the main screen is set up inside the press on the
// welcome's button, so the state can be read before any frame runs.
class ShellMainScreen : public ::testing::Test {
 protected:
  // The order matters: the colours go on while startup is held, because the setup inside the press
  // copies them. Set afterwards, they would be missing from the colour states.
  void SetUp() override {
    driver_->start();
    driver_->runFrames(testing::kFramesPastStartup);
    app().compasPlayer.IconoPalmass->setColorTransform(kPlaced);
    app().compasPlayer.IconoPalmasyCajons->setColorTransform(kPlaced);
    // A press without its release. A test that goes on tapping must release the button first.
    driver_->press("Mensaje01/botonquitarmensaje01");
  }
  AppRoot& app() { return appOf(*driver_); }

  // A placed transform with offsets, which every colour state keeps.
  static constexpr plat::ColorTransform kPlaced{0.9, 0.9, 0.9, 1, 10, 20, 30, 0};
  std::unique_ptr<plat::TestDriver> driver_ = testing::makeDriver();
};

// The multipliers 1, 0.8 and 0.5 go from full colour to most dimmed. The offsets 10, 20 and 30
// must come through unchanged in all three.
TEST_F(ShellMainScreen, ColourStatesCopyThePalmasIconWithTheirMultipliers) {
  EXPECT_EQ(app().shell.ponercolor, withMultipliers(kPlaced, 1));
  EXPECT_EQ(app().shell.quitarcolor, withMultipliers(kPlaced, 0.8));
  EXPECT_EQ(app().shell.quitarcolordeltodo, withMultipliers(kPlaced, 0.5));
}

TEST_F(ShellMainScreen, UnchosenIconsAndAccentImagesStartDimmed) {
  AppRoot& a = app();
  for (plat::DisplayObject* dimmed : std::initializer_list<plat::DisplayObject*>{
           a.compasPlayer.IconoNudilloss, a.compasPlayer.IconoPalmass, a.compasPlayer.IconoCajons, a.compasPlayer.Imagen2Acento[2], a.compasPlayer.Imagen2Acento[3],
           a.compasPlayer.Imagen2Acento[4]})
    EXPECT_EQ(dimmed->colorTransform(), a.shell.quitarcolor) << dimmed->name();
  // The palmas y cajón icon is the chosen one at the start, so it keeps the transform placed in
  // SetUp. Accent image 1 likewise keeps the default one.
  EXPECT_EQ(a.compasPlayer.IconoPalmasyCajons->colorTransform(), kPlaced);
  EXPECT_EQ(a.compasPlayer.Imagen2Acento[1]->colorTransform(), plat::ColorTransform{});
}

TEST_F(ShellMainScreen, ObjectsTakeTheirStartingVisibility) {
  AppRoot& a = app();
  StyleBrowser& b = a.styleBrowser;
  const std::initializer_list<plat::DisplayObject*> hidden{
      a.compasPlayer.TextoAcento2, a.compasPlayer.maspalos,     a.loopPlayer.fader1,        a.danceList.fader2,
      a.shellScreens.aviso01,      a.compasPlayer.moviestop,    a.loopPatterns.mas,           a.shellScreens.aviso04online,
      a.shell.loadingDisplay.bar(), a.shell.loadingDisplay.picture(), a.shell.loadingDisplay.text(), a.danceList.sombraarribacuandotoca,
      a.danceList.marcomovil,   b.InfoCantes,   a.loopPatterns.fader,         a.savedDances.MiBaile,
      b.AlegriasCante, b.AlegriasGuitarra, b.AlegriasCompas, b.AlegriasBaile,
      b.SoleaCante,   b.SoleaGuitarra, a.karaoke.karaokealegrias, a.karaoke.karaokesolea,
      a.shellScreens.tutoriales,   a.shell.splash};
  for (plat::DisplayObject* object : hidden) EXPECT_FALSE(object->visible()) << object->name();
  for (plat::DisplayObject* object : std::initializer_list<plat::DisplayObject*>{
           a.compasPlayer.movieplay, a.danceList.Iconoplaylistado, b.cante, b.SoleaBaile, b.SoleaCompas})
    EXPECT_TRUE(object->visible()) << object->name();
  // The closers of both side menus start out at -1500. Opening the menu of the screens moves
  // botonquitarmenu2 to 0.
  EXPECT_EQ(a.compasSideMenu.botonquitarmenu->x(), -1500);
  EXPECT_EQ(a.shellScreens.botonquitarmenu2->x(), -1500);
}

TEST_F(ShellMainScreen, EveryScrollingListShowsThroughItsOwnWindow) {
  AppRoot& a = app();
  StyleBrowser& b = a.styleBrowser;
  // The order is part of the check: the list at position n, counted from 1, must use Mascara[n].
  // SoleaCante is fifth, for example, and needs Mascara[5].
  const std::array<plat::DisplayObject*, 8> lists{b.AlegriasCante, b.AlegriasGuitarra, b.AlegriasCompas,
                                                  b.AlegriasBaile, b.SoleaCante,       b.SoleaGuitarra,
                                                  b.SoleaBaile,    b.SoleaCompas};
  for (std::size_t n = 1; n <= lists.size(); ++n) EXPECT_EQ(lists[n - 1]->mask(), b.Mascara[n]) << n;
  EXPECT_EQ(a.danceList.listadobailes->mask(), a.danceList.MascaraListadoBaile);
}

TEST_F(ShellMainScreen, SlotOneHoldsTheSilencioAndTheListStartsAtSlotOne) {
  // Stops the test here if the slot is empty, since the next line uses the pointer.
  ASSERT_NE(app().danceList._mp3_[1], nullptr);
  EXPECT_GT(app().danceList._mp3_[1]->lengthMs(), 0);
  EXPECT_EQ(app().danceList.cambiadodelistado, 1);
  EXPECT_EQ(app().karaoke.infokaraoke, "vacio");
}

// The monitor already exists, but no frame has run since the press, so no report has arrived and
// the app still counts as offline.
TEST_F(ShellMainScreen, OnlineOnlyOnceTheMonitorReports) {
  EXPECT_FALSE(app().shell.isOnline);
  EXPECT_EQ(app().shell.connectivityProbeUrl, driver_->settings().connectivityProbeUrl);
  ASSERT_NE(app().shell.monitor, nullptr);
}

TEST_F(ShellMainScreen, PaloButtonOpensTheListAndBringsBackPalmasYCajon) {
  AppRoot& a = app();
  // Ends the press begun in SetUp, so the taps below start with nothing held down.
  driver_->release("Mensaje01/botonquitarmensaje01");
  driver_->tap("homemovieclip/botonvelzora");
  // Sets the three flags opposite to the expected result, so that each check depends on the tap.
  a.loopPlayer.PalmasyCajon = false;
  a.loopPlayer.Palmas = true;
  a.compasPlayer.palosactivados = false;
  driver_->tap("BotonPalo");
  EXPECT_TRUE(a.compasPlayer.palosactivados);
  EXPECT_TRUE(a.loopPlayer.PalmasyCajon);
  EXPECT_FALSE(a.loopPlayer.Palmas);
}

}  // namespace
}  // namespace velzora
