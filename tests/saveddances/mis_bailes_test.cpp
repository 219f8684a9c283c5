// The my-dances panel: its markers, its save flash, what each button leaves
// behind, and the back key.

#include <limits>
#include <utility>
#include <vector>

#include "saved_test_app.h"
#include "saveddances/saved_dance_keys.h"

namespace velzora::saved_testing {
namespace {

// Drives the my-dances panel through a whole running app: a test picks a palo, fills list slots or
// the palo's store, works the panel, and reads back what shows and what the list holds. Markers
// are read only after at least one frame has run, since they follow the store from frame to frame
// and not at the moment of a save. The flash is followed frame by frame instead, because its
// visibility changes as it plays. Dances count from 1, so this helper indexes the panel's markers
// with the dance number itself.
bool marker(SavedApp& s, int dance) { return s.panel().open[std::size_t(dance)]->visible(); }

TEST(MisBailes, MarkersFollowTheFirstLabelOfEachDance) {
  // Dance n takes entry n - 1. The "..." case is the label of an empty slot, so a dance that was
  // saved with nothing in slot 1 looks the same as one never saved.
  const std::pair<plat::StoreValue, bool> cases[] = {
      {std::string("Palmas Alegrías"), true},
      {std::string("..."), false},
      {plat::StoreValue{}, false},
      {12.0, false},  // not a label: the dance opens with an empty first slot
      {std::string(""), true},
  };
  SavedApp s;
  s.choosePalo(1);
  // Written straight into the store of palo 1, past the panel's own save, as a save from the list
  // could not leave a missing or numeric label.
  plat::LocalStore& store = *s.app().shell.mibailealegrias;
  for (int dance = 1; dance <= 5; ++dance)
    store.set(savedDanceKey(dance, kLabelField, 1), cases[std::size_t(dance - 1)].first);
  s.driver->runFrames(1);
  for (int dance = 1; dance <= 5; ++dance)
    EXPECT_EQ(marker(s, dance), cases[std::size_t(dance - 1)].second) << "dance " << dance;
  EXPECT_FALSE(s.panel().visible()) << "they follow the store with the panel hidden too";
}

TEST(MisBailes, MarkersSwitchWithThePaloAndWaitForOne) {
  SavedApp s;
  for (int dance = 1; dance <= 5; ++dance) EXPECT_FALSE(marker(s, dance)) << "no palo chosen: no dance known";
  s.choosePalo(1);
  s.setSlot(1, {"alco01", 1, "Palmas Alegrías"});
  s.panel().savebaile(2);
  s.driver->runFrames(1);
  EXPECT_TRUE(marker(s, 2));
  // Each palo has a store of its own, so the dance 2 just saved under Alegrías must not light the
  // marker here.
  s.choosePalo(0);
  s.driver->runFrames(1);
  EXPECT_FALSE(marker(s, 2)) << "Soleá has no dance 2";
  s.choosePalo(1);
  s.driver->runFrames(1);
  EXPECT_TRUE(marker(s, 2));

  s.relaunch();  // no palo chosen yet: the markers stay as first drawn
  s.driver->runFrames(3);
  EXPECT_FALSE(marker(s, 2));
  s.choosePalo(1);
  s.driver->runFrames(1);
  EXPECT_TRUE(marker(s, 2));
}

TEST(MisBailes, SavingAListWithAnEmptyFirstSlotHidesTheMarkerYetOpensWhole) {
  SavedApp s;
  s.choosePalo(0);
  s.setSlot(1, {"sogu02", 1, "Llamada"});
  s.openPanel();
  s.tapPanel("botonsavemibaile3");
  s.driver->runFrames(1);
  EXPECT_TRUE(marker(s, 3));
  // The marker looks at slot 1 alone. Emptying it while slot 2 holds a clip makes a dance that is
  // stored but shows no marker.
  s.setSlot(1, kEmptySlot);
  s.setSlot(2, {"soca22", 2, "Ya levantate gitana"});
  s.tapPanel("botonsavemibaile3");
  s.driver->runFrames(1);
  EXPECT_FALSE(marker(s, 3));
  EXPECT_TRUE(s.panel().visible());
  // Without this the list would still hold what was saved, and the checks below would pass even if
  // opening did nothing.
  s.fillSentinels();
  s.tapPanel("botonopenmibaile3");
  EXPECT_EQ(s.slot(1), kEmptySlot);
  EXPECT_EQ(s.slot(2), (Slot{"soca22", 2, "Ya levantate gitana"}));
}

// Equality and the stream operator let gtest compare whole runs of steps and print the frame that
// differs.
struct FlashStep {
  int frame;
  bool visible;
  bool operator==(const FlashStep&) const = default;
};
std::ostream& operator<<(std::ostream& out, const FlashStep& step) {
  return out << "frame " << step.frame << (step.visible ? " shown" : " hidden");
}

std::vector<FlashStep> flashOver(SavedApp& s, int frames) {
  std::vector<FlashStep> steps;
  for (int i = 0; i < frames; ++i) {
    // The frame runs before the reading, so the first step is the state one frame after the call,
    // not the state at it.
    s.driver->runFrames(1);
    steps.push_back({s.panel().saveanimacion->currentFrame(), s.panel().saveanimacion->visible()});
  }
  return steps;
}

TEST(MisBailes, TheSaveFlashShowsSixFramesAtTheSavedRowThenRests) {
  SavedApp s;
  s.choosePalo(1);
  s.openPanel();
  AnimacionSave_71& flash = *s.panel().saveanimacion;
  EXPECT_FALSE(flash.visible());
  // Pressed and not yet released: the save acts on the finger going down, so the flash must
  // already stand at its row on frame 1.
  s.driver->press("MiBaile/botonsavemibaile2");
  EXPECT_EQ(flash.y(), 327);
  EXPECT_TRUE(flash.visible());
  EXPECT_EQ(flash.currentFrame(), 1);
  // From frame 1, five frames reach 6 still shown, the sixth reaches 7 and hides the clip, the
  // seventh wraps to 1, and the eighth finds it stopped there.
  const std::vector<FlashStep> once = flashOver(s, 8);
  const std::vector<FlashStep> expected{{2, true}, {3, true},  {4, true},  {5, true},
                                        {6, true}, {7, false}, {1, false}, {1, false}};
  EXPECT_EQ(once, expected);
  EXPECT_FALSE(flash.isPlaying());
  s.driver->release("MiBaile/botonsavemibaile2");

  // A second save while it runs moves it and lets it run on from where it is.
  s.panel().savebaile(1);
  EXPECT_EQ(flash.y(), 265);
  // Three frames take the clip from 1 to 4, so a save now meets it halfway.
  s.driver->runFrames(3);
  s.panel().savebaile(5);
  EXPECT_EQ(flash.y(), 507);
  EXPECT_EQ(flash.currentFrame(), 4) << "not rewound";
  const std::vector<FlashStep> again = flashOver(s, 4);
  EXPECT_EQ(again, (std::vector<FlashStep>{{5, true}, {6, true}, {7, false}, {1, false}}));

  // A save on the hidden seventh frame shows it; it then rests shown on
  // frame 1 until the next save.
  s.panel().savebaile(3);
  // Six frames from 1 land exactly on 7, the one frame where the clip is hidden but still playing.
  s.driver->runFrames(6);
  ASSERT_EQ(flash.currentFrame(), 7);
  s.panel().savebaile(4);
  EXPECT_EQ(flashOver(s, 2), (std::vector<FlashStep>{{1, true}, {1, true}}));
}

TEST(MisBailes, EachButtonLeavesThePanelShownOnlyAfterASave) {
  std::vector<std::pair<std::string, bool>> buttons{
      {"botonsalir", false}, {"botonbailecorto", false}, {"botonbailemedio", false}, {"botonbailelargo", false}};
  for (int n = 1; n <= 5; ++n) {
    buttons.emplace_back("botonopenmibaile" + std::to_string(n), false);
    buttons.emplace_back("botonsavemibaile" + std::to_string(n), true);
  }
  SavedApp s;
  s.choosePalo(1);
  // One app serves all fourteen buttons. After a save the panel is still up when the next round
  // opens it, which openPanel allows: it only asks that the panel shows afterwards.
  for (const auto& [button, shown] : buttons) {
    SCOPED_TRACE(button);
    s.openPanel();
    s.tapPanel(button);
    EXPECT_EQ(s.panel().visible(), shown);
  }
}

TEST(MisBailes, CloseChangesNothingElse) {
  SavedApp s;
  s.choosePalo(0);
  s.fillSentinels();
  // Opening a dance would move the cursor to 1, so any other value shows that closing did not go
  // that way.
  s.app().danceList.cambiadodelistado = 14;
  s.openPanel();
  s.tapPanel("botonsalir");
  EXPECT_FALSE(s.panel().visible());
  EXPECT_EQ(s.app().danceList.cambiadodelistado, 14);
  for (int n = 1; n <= kSlots; ++n) EXPECT_EQ(s.slot(n), SavedApp::sentinel(n));
  // Closing must not save either: the first clip key of dance 1 is still missing from Soleá's
  // store.
  EXPECT_EQ(s.app().shell.mibailesolea->getText("mibaile01audioinfo01"), std::nullopt);
}

TEST(MisBailes, TheListUnderTheOpenPanelTakesNoTouch) {
  SavedApp s;
  s.choosePalo(1);
  s.openPanel();
  const plat::Point deleteButton = s.driver->centreOf("botondeletelistado");
  // The panel itself is the hit, not the delete button beneath it, so a stray tap cannot clear the
  // list while the panel is open.
  plat::DisplayObject* hit = s.driver->host().stage.hitTest(deleteButton.x, deleteButton.y);
  EXPECT_EQ(hit, &s.panel());
}

TEST(MisBailes, BackKeyClosesThePanelBeforeGoingHome) {
  SavedApp s;
  s.choosePalo(1);
  s.openPanel();
  // Each press undoes one layer: the first hides the panel and leaves home hidden, and only the
  // second brings home up.
  EXPECT_FALSE(s.driver->back());
  EXPECT_FALSE(s.panel().visible());
  EXPECT_FALSE(s.app().shellScreens.homemovieclip->visible());
  EXPECT_FALSE(s.driver->back());
  EXPECT_TRUE(s.app().shellScreens.homemovieclip->visible());
}

}  // namespace
}  // namespace velzora::saved_testing
