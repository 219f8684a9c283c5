// The karaoke players from the dance builder's side menu: their rest state,
// the song menu, the mutes and the chord chart, the reset's prime and the
// back key.

#include <gtest/gtest.h>

#include "karaoke/beat_grid.h"
#include "karaoke_test_app.h"

namespace velzora {
namespace {

using namespace karaoke_testing;

TEST(KaraokePlayer, BothAreSetUpHiddenAtRestWhateverThePalo) {
  KaraokeApp t;
  for (KaraokePlayer* player : {t.app().karaoke.karaokealegrias, t.app().karaoke.karaokesolea}) {
    SCOPED_TRACE(player->name());
    EXPECT_FALSE(player->visible());
    EXPECT_TRUE(player->menu->visible());
    EXPECT_TRUE(player->playkaraoke->visible());
    EXPECT_FALSE(player->karaokecompasrojo->visible());
    EXPECT_FALSE(player->acordes->visible());
    EXPECT_FALSE(player->sombracante->visible());
    EXPECT_FALSE(player->sombraguitarra->visible());
    EXPECT_TRUE(player->sombraacordes->visible());
    EXPECT_EQ(player->yagregado, 160);
    EXPECT_EQ(player->tiempokaraoke->text(), "0");
    EXPECT_EQ(player->MascaraLetraKaraoke[1]->x(), karaoke::kSheetLeft - karaoke::kBeatCell) << "no red yet";
    EXPECT_EQ(player->MascaraCompasKaraoke->x(), -38);
    EXPECT_EQ(player->acordes->mask(), player->MascaraLetraKaraoke4);
    EXPECT_EQ(player->letraenrojokaraoke[1]->mask(), player->MascaraLetraKaraoke[1]);
  }
  EXPECT_EQ(t.app().karaoke.infokaraoke, "vacio");
}

TEST(KaraokePlayer, EachPlayerRequestsItsOwnFilesUnderTheAlegriasFieldNames) {
  KaraokeApp t;
  const auto& solea = t.app().karaoke.karaokesolea->urlalka;
  EXPECT_EQ(solea.size(), 6u);
  EXPECT_EQ(solea.at("urlalka02gu"), stemUrl("soka02gu"));
  for (const auto& [field, url] : solea) EXPECT_EQ(url.find("alka"), std::string::npos) << field;
  const auto& alegrias = t.app().karaoke.karaokealegrias->urlalka;
  EXPECT_EQ(alegrias.size(), 12u);
  EXPECT_EQ(alegrias.at("urlalka03ca"), stemUrl("alka03ca"));
}

TEST(KaraokePlayer, TheSideMenuOpensThePalosPlayerInItsMenuAndASongShowsOnlyItsSheet) {
  KaraokeApp t(kSolea);
  t.openKaraoke();
  KaraokePlayer& player = *t.app().karaoke.karaokesolea;
  EXPECT_TRUE(player.visible());
  EXPECT_TRUE(player.menu->visible());
  EXPECT_FALSE(t.app().karaoke.karaokealegrias->visible());

  t.chooseSong(1);
  t.driver.back();
  t.chooseSong(2);  // after song 1: only pair 2 stays
  EXPECT_FALSE(player.menu->visible());
  EXPECT_EQ(t.app().karaoke.infokaraoke, "al02");
  EXPECT_EQ(t.sourceOf(1), "LDsoka01pa");
  EXPECT_FALSE(player.letraenblancokaraoke[1]->visible());
  EXPECT_FALSE(player.letraenrojokaraoke[1]->visible());
  EXPECT_TRUE(player.letraenblancokaraoke[2]->visible());
  EXPECT_TRUE(player.letraenrojokaraoke[2]->visible());
  EXPECT_TRUE(player.playkaraoke->visible());
  EXPECT_FALSE(player.karaokecompasrojo->visible());
  EXPECT_EQ(player.MascaraLetraKaraoke[1]->y(), 3000) << "no red shows";
  EXPECT_EQ(player.tiempokaraoke->text(), "0");
  EXPECT_TRUE(t.stemRequests().empty()) << "a choice loads nothing";

  // A new visit starts at the menu with no sheet showing.
  t.driver.back();
  t.driver.back();
  t.openKaraoke();
  EXPECT_TRUE(player.menu->visible());
  EXPECT_FALSE(player.letraenblancokaraoke[2]->visible());
  EXPECT_EQ(t.app().karaoke.infokaraoke, "al02");
}

// A press on a toggle acts on the channel the field holds; a start applies the shades.
TEST(KaraokePlayer, MutesOutliveResetStartAndSongChangeInTheirOwnPlayerOnly) {
  for (TablaoPalo palo : {kAlegrias, kSolea}) {
    SCOPED_TRACE(number(palo));
    KaraokeApp t(palo);
    KaraokePlayer& player = t.player();
    t.openKaraoke();
    t.chooseSong(1);
    t.press("botonkaraokecante");
    EXPECT_TRUE(player.sombracante->visible());
    EXPECT_EQ(player.canteChannel()->volumeTransform().volume, 0) << "the primed channel";

    t.press("botonplay");
    EXPECT_EQ(player.canteChannel()->volumeTransform().volume, 0);
    EXPECT_TRUE(player.canteChannel()->playing());
    EXPECT_EQ(t.app().karaoke.canalguitarra->volumeTransform().volume, 1);

    t.press("botonplay");  // stop: the reset gives full volume until the next start
    EXPECT_TRUE(player.sombracante->visible());
    EXPECT_EQ(player.canteChannel()->volumeTransform().volume, 1);
    t.press("botonkaraokeguitarra");
    t.driver.back();  // to the menu
    t.chooseSong(2);
    t.press("botonplay");
    EXPECT_EQ(player.canteChannel()->volumeTransform().volume, 0);
    EXPECT_EQ(t.app().karaoke.canalguitarra->volumeTransform().volume, 0);

    t.press("botonkaraokecante");
    t.press("botonkaraokecante");
    EXPECT_TRUE(player.sombracante->visible()) << "two presses bring it back";
    EXPECT_EQ(player.canteChannel()->volumeTransform().volume, 0);

    KaraokePlayer& other = palo == kSolea ? *t.app().karaoke.karaokealegrias : *t.app().karaoke.karaokesolea;
    EXPECT_FALSE(other.sombraguitarra->visible());
    EXPECT_FALSE(other.sombracante->visible());
  }
}

TEST(KaraokePlayer, TheChordChartStaysOnOverTheMenuAndFollowsTheSheet) {
  KaraokeApp t;
  KaraokePlayer& player = t.player();
  t.openKaraoke();
  t.chooseSong(3);
  t.press("botonkaraokeacordes");
  EXPECT_TRUE(player.acordes->visible());
  EXPECT_FALSE(player.sombraacordes->visible());
  t.driver.back();
  EXPECT_TRUE(player.menu->visible());
  EXPECT_TRUE(player.acordes->visible());
  player.yagregado = 100;
  t.driver.runFrames(1);
  EXPECT_EQ(player.acordes->y(), 74);
  EXPECT_EQ(player.MascaraLetraKaraoke4->y(), player.MascaraLetraBlancaKaraoke[1]->y()) << "its window never moves";
}

TEST(KaraokePlayer, ThePrimesTimerStopsOnlyItsOwnChannel) {
  KaraokeApp t;
  KaraokePlayer& player = t.player();
  t.openKaraoke();
  t.chooseSong(1);
  const auto primed = player.canteChannel();
  t.press("botonplay");  // the reset primes anew, then the cante stem takes the field
  const auto sung = player.canteChannel();
  t.driver.runMs(20);
  EXPECT_NE(primed, sung);
  EXPECT_FALSE(primed->playing());
  EXPECT_TRUE(sung->playing());
  EXPECT_EQ(t.assets->nameOf(*t.app().danceList._mp3_[2]), "LDalka01ca");
}

// Who answers a key-down, and what it leaves.
TEST(KaraokeBackKey, SongViewToMenuToClosedWhileRootPanelsComeFirst) {
  KaraokeApp t(kSolea, std::make_shared<SteadyToneAssets>());
  KaraokePlayer& solea = *t.app().karaoke.karaokesolea;
  t.openKaraoke();
  t.chooseSong(2);
  t.press("botonplay");

  // With the side menu open over the song, the key closes only the side menu.
  t.driver.tap("botonmenu2");
  t.driver.runFrames(12);
  EXPECT_FALSE(t.driver.back());
  EXPECT_FALSE(t.app().shell.menusubeVantal);
  EXPECT_TRUE(solea.canteChannel()->playing()) << "the song goes on";
  EXPECT_FALSE(solea.menu->visible());
  EXPECT_EQ(t.sourceOf(1), stemUrl("espera")) << "every key-down ends the dance list's playback";

  EXPECT_FALSE(t.driver.back());
  EXPECT_TRUE(solea.visible());
  EXPECT_TRUE(solea.menu->visible());
  EXPECT_FALSE(solea.canteChannel()->playing()) << "the song view's key stops all sound";
  EXPECT_FALSE(solea.playkaraoke->visible()) << "no reset: the icon waits for a song choice";

  t.app().styleBrowser.SoleaCompas->setVisible(false);
  EXPECT_FALSE(t.driver.back());
  EXPECT_FALSE(solea.visible());
  EXPECT_TRUE(t.app().styleBrowser.SoleaCompas->visible()) << "closing the Soleá karaoke shows its compás list";
  EXPECT_FALSE(t.app().shellScreens.homemovieclip->visible());

  EXPECT_FALSE(t.driver.back());
  EXPECT_TRUE(t.app().shellScreens.homemovieclip->visible()) << "nothing open: the root goes home";
}

TEST(KaraokeBackKey, AClosedPlayerLeftFromItsSongViewGetsItsMenuBackAndStopsSound) {
  KaraokeApp t(kAlegrias, std::make_shared<SteadyToneAssets>());
  KaraokePlayer& alegrias = *t.app().karaoke.karaokealegrias;
  t.openKaraoke();
  t.chooseSong(4);
  t.app().shellScreens.reproduccion();  // the side menu's dance-list entry hides it, menu and all as they were
  EXPECT_FALSE(alegrias.visible());
  EXPECT_FALSE(alegrias.menu->visible());

  // Into the Soleá karaoke: its key-down reaches the hidden Alegrías player too.
  t.app().shell.palocantes = kSolea;
  t.app().shellScreens.irakaraoke();
  t.app().karaoke.karaokesolea->menu->ira2estilo(1);
  t.app().karaoke.karaokesolea->escucharkaraokealegrias01();
  EXPECT_FALSE(t.driver.back());
  EXPECT_TRUE(alegrias.menu->visible());
  EXPECT_FALSE(alegrias.visible());
  EXPECT_TRUE(t.app().karaoke.karaokesolea->menu->visible());
  EXPECT_FALSE(t.app().karaoke.canalpalmas->playing());
}

TEST(KaraokeBackKey, TheCompasPlayerKeepsEveryKeyAndTouchesNoKaraoke) {
  KaraokeApp t;
  t.openKaraoke();
  t.chooseSong(1);
  t.app().shellScreens.iravelzora0();  // to the compás player
  EXPECT_TRUE(t.app().shellScreens.logo->visible());
  EXPECT_FALSE(t.driver.back());
  EXPECT_FALSE(t.app().karaoke.karaokealegrias->menu->visible());
  EXPECT_TRUE(t.app().karaoke.karaokesolea->menu->visible());
}

}  // namespace
}  // namespace velzora

namespace velzora {
namespace {

using namespace karaoke_testing;

// Out of the Soleá karaoke the compás list shows, and it alone: opened from
// the baile tab, that list stayed up under it and two tabs looked chosen.
TEST(KaraokeBackKey, LeavingTheSoleaKaraokeShowsItsCompasListAlone) {
  KaraokeApp t(kSolea);
  t.driver.tap("BotonBaile");
  t.driver.runFrames(2);
  ASSERT_TRUE(t.driver.platform().stage.root().getChildByName("SoleaBaile")->visible());
  t.openKaraoke();
  t.driver.back();
  t.driver.runFrames(2);
  ASSERT_FALSE(t.app().karaoke.karaokesolea->visible());
  for (const char* list : {"SoleaCante", "SoleaGuitarra", "SoleaBaile", "SoleaCompas"})
    EXPECT_EQ(t.driver.platform().stage.root().getChildByName(list)->visible(), std::string(list) == "SoleaCompas")
        << list;
}

}  // namespace
}  // namespace velzora
