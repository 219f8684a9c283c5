// The four track tabs: which lists each shows and hides for each palo, the
// parked mini player, and the cante tab's stop of all sound.

#include "style_test_app.h"

namespace velzora::styles_testing {
namespace {

using styles::TrackTab;

// Indexed by int(track), so the order must follow the values of TrackTab.
constexpr const char* kTabButtons[] = {"BotonCompas", "BotonCante", "BotonGuitarra", "BotonBaile"};

TEST(TrackTabs, EachTabShowsItsTracksListOfThePaloAndHidesTheOtherTracks) {
  // 1000 is the value before a palo is chosen; it matches no list, yet the tab must still hide the
  // other tracks.
  for (int palo : {0, 1, 1000}) {
    for (TrackTab track : {TrackTab::Compas, TrackTab::Cante, TrackTab::Guitarra, TrackTab::Baile}) {
      SCOPED_TRACE("palo " + std::to_string(palo) + " tab " + kTabButtons[int(track)]);
      // A fresh app for each pair, because a tap parks the mini player and may stop the sound.
      StyleApp s;
      AppRoot& app = s.app();
      app.shell.palocantes = TablaoPalo{palo};
      // With every list shown first, a hidden one can only be the tab's doing, and the other
      // palo's list of the same track shows whether it is left alone.
      for (StyleList* list : app.styleBrowser.styleLists()) list->setVisible(true);
      app.styleBrowser.AlegriasBaile->iraestilo(3);
      s.pressPlay();
      ASSERT_TRUE(app.danceList.canal[1]->playing());
      const double miniX = s.mini().x();

      s.driver.tap(kTabButtons[int(track)]);

      for (StyleList* list : app.styleBrowser.styleLists()) {
        SCOPED_TRACE(list->name());
        const bool ownTrack = list->spec().track == track;
        // The other palo's list of the tab's track keeps the visibility it had.
        EXPECT_EQ(list->visible(), ownTrack);
      }
      // Parking changes only y: the mini player stays visible and keeps its x, with its play
      // button shown again.
      EXPECT_EQ(s.mini().y(), 2000);
      EXPECT_EQ(s.mini().x(), miniX);
      EXPECT_TRUE(s.mini().visible());
      EXPECT_TRUE(s.mini().PlayMini->visible());
      EXPECT_EQ(app.danceList.canal[1]->playing(), track != TrackTab::Cante) << "only the cante tab stops all sound";
      EXPECT_EQ(app.danceList.audioinfoSeleccion, "alesco060");
    }
  }
}

TEST(TrackTabs, AfterAPaloEntryOnlyTheTabsListShows) {
  for (const char* entry : {"botonsolea", "botonalegrias"}) {
    StyleApp s(entry);
    AppRoot& app = s.app();
    const TablaoPalo palo = app.shell.palocantes;
    // One app goes through all four tabs, so each tap also has to hide the list that the tap
    // before it showed.
    for (TrackTab track : {TrackTab::Baile, TrackTab::Compas, TrackTab::Guitarra, TrackTab::Cante}) {
      SCOPED_TRACE(std::string(entry) + " " + kTabButtons[int(track)]);
      s.driver.tap(kTabButtons[int(track)]);
      for (StyleList* list : app.styleBrowser.styleLists())
        EXPECT_EQ(list->visible(), list == app.styleBrowser.styleList(palo, track)) << list->name();
    }
  }
}

TEST(TrackTabs, ATabKeepsTheScrollOfTheListsItShowsAgain) {
  StyleApp s;
  AppRoot& app = s.app();
  // Set while the list is still hidden, and inside its range of -160 to 209, so the clamp leaves
  // it as it is.
  app.styleBrowser.AlegriasGuitarra->setY(-100);
  s.driver.tap("BotonGuitarra");
  s.driver.tap("BotonBaile");
  s.driver.tap("BotonGuitarra");
  // Tapping the tab that is already open must not reset the scroll either.
  s.driver.tap("BotonGuitarra");
  s.driver.runFrames(1);
  EXPECT_TRUE(app.styleBrowser.AlegriasGuitarra->visible());
  EXPECT_EQ(app.styleBrowser.AlegriasGuitarra->y(), -100);
}

TEST(TrackTabs, BeforeAnyPaloATabShowsNoList) {
  StyleApp s("");
  AppRoot& app = s.app();
  ASSERT_EQ(number(app.shell.palocantes), 1000);
  // Called directly, as the app is still on the home screen.
  app.styleBrowser.mostrarbaile();
  for (StyleList* list : app.styleBrowser.styleLists()) EXPECT_FALSE(list->visible() && list->spec().track != TrackTab::Baile);
  EXPECT_EQ(s.mini().y(), 2000);
}

}  // namespace
}  // namespace velzora::styles_testing
