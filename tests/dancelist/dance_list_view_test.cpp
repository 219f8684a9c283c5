// The list view: its rows follow the slots on every frame, its buttons edit
// the list and start the dance, and it drags and clamps itself.
#include <gtest/gtest.h>

#include <string>

#include "dance_test_app.h"
#include "services/colour_states.h"

namespace velzora {
namespace {

using dance_testing::ClickDance;

// Path of one part of row k inside the list. The suffix picks the part: "e" is the button that
// moves the cursor, "es" the one that changes the plays, and none is the label.
std::string row(const char* family, int k, const char* suffix = "") {
  return "listadobailes/" + listadobaile::rowName(family, k, suffix);
}

// Alpha tells a dimmed row from a full one. Green is read as well because the cursor's tint takes
// it to 0, while plain dimming leaves it at kNotSelectedMultiplier.
double alphaOf(const listadobaile::Row& r) { return r.textodescriptivo->colorTransform().alphaMultiplier; }
double greenOf(const listadobaile::Row& r) { return r.textodescriptivo->colorTransform().greenMultiplier; }

TEST(DanceListView, RowsShowTheSlotsLabelsCountsMarksAndTints) {
  ClickDance t;
  AppRoot& app = t.app();
  t.add("sogu21", "Falseta");
  t.add("sogu22", "Remate");
  app.danceList.repetiraudio[2] = 0;
  app.danceList.repetiraudio[5] = 0;  // an empty slot set to play for ever
  // The row's text is no store of its own: the next frame overwrites it from the slot.
  app.danceList.listadobailes->rows[1].textodescriptivo->setText("written straight in");
  t.driver.runFrames(1);
  const auto& rows = app.danceList.listadobailes->rows;
  EXPECT_EQ(rows[1].textodescriptivo->text(), "Falseta");
  EXPECT_TRUE(rows[1].repetiraudiotext->visible());
  EXPECT_EQ(rows[1].repetiraudiotext->text(), "1");
  EXPECT_FALSE(rows[1].infinito->visible());
  // A filled slot set to play for ever shows its 0 beside the infinity sign; an empty one, such as
  // row 5, shows the sign without a number.
  EXPECT_EQ(rows[2].repetiraudiotext->text(), "0");
  EXPECT_TRUE(rows[2].infinito->visible());
  EXPECT_FALSE(rows[5].repetiraudiotext->visible());
  EXPECT_TRUE(rows[5].infinito->visible());
  EXPECT_EQ(rows[5].textodescriptivo->text(), "...");
  // Idle: the cursor row (3) is tinted, the others dimmed, every repetition button shown.
  EXPECT_EQ(greenOf(rows[3]), 0);
  EXPECT_EQ(alphaOf(rows[1]), kNotSelectedMultiplier);
  for (int k = 1; k <= 20; ++k) EXPECT_TRUE(rows[std::size_t(k)].botones->visible());

  t.driver.press("botonplay");
  t.driver.runFrames(1);
  EXPECT_EQ(alphaOf(rows[1]), 1) << "the slot playing";
  EXPECT_EQ(alphaOf(rows[2]), kNotSelectedMultiplier);
  EXPECT_EQ(greenOf(rows[3]), kNotSelectedMultiplier) << "no cursor tint while playing";
  EXPECT_FALSE(rows[1].botones->visible());
  EXPECT_TRUE(rows[1].repetiraudiotext->visible());

  // Past the last row, so no row can carry the cursor's tint once the dance has stopped.
  app.danceList.cambiadodelistado = 21;
  t.driver.release("botonplay");
  // The second press stops the dance, which leaves neither a playing slot nor a cursor row to
  // stand out.
  t.driver.press("botonplay");
  t.driver.runFrames(1);
  for (int k = 1; k <= 20; ++k) EXPECT_EQ(alphaOf(rows[std::size_t(k)]), kNotSelectedMultiplier) << k;
}

TEST(DanceListView, TheRowButtonsMoveTheCursorAndSetThePlays) {
  ClickDance t;
  AppRoot& app = t.app();
  t.add("sogu21");
  t.add("sogu22");
  t.driver.tap(row("boton", 4, "e"));
  EXPECT_EQ(app.danceList.cambiadodelistado, 4);
  t.driver.tap(row("boton", 1, "es"));
  EXPECT_EQ(app.danceList.repetiraudio[1], 2);
  // Set to 3 by hand so that the double tap has counts to pass through before it ends at 0.
  app.danceList.repetiraudio[2] = 3;
  t.driver.doubleTap(row("boton", 2, "es"));
  EXPECT_EQ(app.danceList.repetiraudio[2], 0) << "4 and 5 pass on the way to for ever";
  // From 0 a single tap leads back to 1, which closes the cycle.
  t.driver.tap(row("boton", 2, "es"));
  EXPECT_EQ(app.danceList.repetiraudio[2], 1);
  t.driver.tap(row("boton", 3, "es"));
  EXPECT_EQ(app.danceList.repetiraudio[3], 2) << "an empty row counts too";
  // The cursor was moved to 4 above, so slot 3 stays empty and the add scrolls the list to 600,
  // the position for slot 4.
  t.add("sogu27");
  EXPECT_EQ(app.danceList.repetiraudio[4], 1);
  EXPECT_EQ(app.danceList.cambiadodelistado, 5);
  EXPECT_EQ(app.danceList.listadobailes->y(), 600);
}

TEST(DanceListView, ADoubleTapOnALabelPlaysTheDanceFromItsRow) {
  ClickDance t;
  AppRoot& app = t.app();
  t.add("sogu21");
  t.add("sogu22");
  // Starts at row 2, skipping the filled slot 1, and spreads the list out to its playing layout.
  t.driver.doubleTap(row("boton", 2));
  EXPECT_TRUE(app.danceList.sonando[2]);
  EXPECT_TRUE(app.danceList.canal[2]->playing());
  EXPECT_FALSE(app.danceList.Iconoplaylistado->visible());
  EXPECT_TRUE(app.danceList.listadobailedesplegado);
  EXPECT_EQ(app.danceList.listadobailes->y(), 85);
}

TEST(DanceListView, TheViewFollowsADragAndHoldsItsYWithinTheLayoutsBounds) {
  ClickDance t;
  AppRoot& app = t.app();
  for (int n = 1; n <= 18; ++n) t.add("sogu21");
  // The add itself scrolls to 600 - 14 * 40 = 40 without regard to the bounds; the next frame
  // brings it up to 60.
  EXPECT_EQ(app.danceList.listadobailes->y(), 40);
  t.driver.runFrames(1);
  EXPECT_EQ(app.danceList.listadobailes->y(), 60) << "collapsed: 60 to 635";
  t.driver.pressAt({300, 500});
  t.driver.moveTo({300, 600});
  t.driver.runFrames(1);
  // The list moves as far as the finger does: 100 down from 60.
  EXPECT_EQ(app.danceList.listadobailes->y(), 160);
  t.driver.moveTo({300, 1100});
  t.driver.runFrames(1);
  // The finger is now 600 below the press, which would give 660, so the lower bound holds it at
  // 635.
  EXPECT_EQ(app.danceList.listadobailes->y(), 635);
  // Released far from the list. The move that follows must no longer drag it.
  t.driver.releaseAt({300, 5});
  t.driver.moveTo({300, 300});
  t.driver.runFrames(1);
  EXPECT_EQ(app.danceList.listadobailes->y(), 635) << "a release anywhere ends the drag";

  app.danceList.reproducirdesde(17);
  // As with an add, the position is set at once and held to the bounds on the next frame, here
  // from -220 to -170.
  EXPECT_EQ(app.danceList.listadobailes->y(), -220);
  t.driver.runFrames(1);
  EXPECT_EQ(app.danceList.listadobailes->y(), -170) << "expanded: -170 to 85";
  EXPECT_FALSE(app.danceList.listadobailes->editariconos->visible());
}

TEST(DanceListView, TheLayoutFollowsThePlayAndTheLoweringFrameShowsOverARaisedList) {
  ClickDance t;
  AppRoot& app = t.app();
  t.driver.runFrames(1);
  EXPECT_TRUE(app.danceList.FolderImage->visible());
  EXPECT_TRUE(app.danceList.comienzos->visible());
  for (int n = 1; n <= 6; ++n) t.add("sogu21");
  t.driver.runFrames(1);
  EXPECT_FALSE(app.danceList.FolderImage->visible());
  // The sixth add scrolls to 600 - 2 * 40 = 520.
  EXPECT_EQ(app.danceList.listadobailes->y(), 520);
  EXPECT_FALSE(app.danceList.marcomovil->visible());
  struct Step {
    double y;
    bool shown;
  };
  // The order of the steps matters, because 490 keeps whatever was there: the frame stays shown
  // when coming from 489 and stays hidden when coming from 491. A single threshold would make it
  // flicker at the edge.
  for (const Step& s : {Step{489, true}, Step{490, true}, Step{491, false}, Step{490, false}, Step{489, true}}) {
    app.danceList.listadobailes->setY(s.y);
    t.driver.runFrames(1);
    EXPECT_EQ(app.danceList.marcomovil->visible(), s.shown) << s.y;
  }
  t.driver.press("marcomovil/bajarmovil");
  // Pressing the frame drops the list to its lowest position and hides the frame at once, with no
  // frame run in between.
  EXPECT_EQ(app.danceList.listadobailes->y(), 635);
  EXPECT_FALSE(app.danceList.marcomovil->visible());

  t.driver.press("botonplay");
  t.driver.runFrames(1);
  EXPECT_EQ(app.danceList.listadobailes->width(), 715);
  EXPECT_EQ(app.danceList.listadobailes->x(), 30);
  EXPECT_TRUE(app.danceList.sombraarribacuandotoca->visible());
  EXPECT_EQ(app.danceList.MascaraListadoBaile->height(), 1000);
  t.driver.release("botonplay");
  // This press stops the dance, so the next frame lays the list out collapsed again.
  t.driver.press("botonplay");
  t.driver.runFrames(1);
  const plat::DisplayObject& mask = *app.danceList.MascaraListadoBaile;
  // The window of the collapsed list again, not the expanded list's height.
  EXPECT_EQ(plat::Rect(mask.x(), mask.y(), mask.width(), mask.height()), plat::Rect(110, 450, 368, 420));
  EXPECT_FALSE(app.danceList.sombraarribacuandotoca->visible());
}

// After a dance is stopped and after it ends, the list keeps to its window
// above the bottom bar: no row reaches a control there, and the tempo
// button takes its tap.
TEST(DanceListView, AfterADanceTheListStaysInItsWindowAndTheBarTakesItsTaps) {
  // Both ways out of a dance are tried, as stopping by the button and running out of clips must
  // leave the same layout.
  for (const bool stopped : {true, false}) {
    SCOPED_TRACE(stopped ? "stopped" : "ended");
    ClickDance t;
    AppRoot& app = t.app();
    t.add("sogu21");
    t.driver.tap("botonplay");
    t.driver.runFrames(2);
    ASSERT_TRUE(app.danceList.listadobailedesplegado);
    // One slot with one play is over well within three clip lengths, so the other branch waits for
    // the dance to end by itself.
    if (stopped)
      t.driver.tap("botonplay");
    else
      t.driver.runMs(3 * dance_testing::kClipMs);
    t.driver.runFrames(2);
    ASSERT_FALSE(app.danceList.listadobailedesplegado);
    const plat::Rect window = app.danceList.MascaraListadoBaile->globalBounds();
    // The casts give the different controls one common type, which the braced list needs.
    for (const plat::DisplayObject* control :
         {static_cast<const plat::DisplayObject*>(app.danceList.botonplay),
          static_cast<const plat::DisplayObject*>(app.danceList.botondeletelistado),
          static_cast<const plat::DisplayObject*>(app.danceList.botonsavelistado),
          static_cast<const plat::DisplayObject*>(app.clipCatalogue.botonspeed)}) {
      const plat::Rect at = control->globalBounds();
      // Two rectangles are apart when one lies wholly below, right of, left of or above the other;
      // edges that merely touch count as apart.
      const bool apart = at.y >= window.y + window.height || at.x >= window.x + window.width ||
                         at.x + at.width <= window.x || at.y + at.height <= window.y;
      EXPECT_TRUE(apart) << control->name() << " lies in the list's window";
    }
    const int tempo = app.clipCatalogue.tempo;
    t.driver.tap("botonspeed/botonspeed");
    // The tempo goes round 1, 2, 3 and back: 2 % 3 + 1 = 3, and 3 % 3 + 1 = 1.
    EXPECT_EQ(app.clipCatalogue.tempo, tempo % 3 + 1) << "the tempo button takes its tap";
  }
}

}  // namespace
}  // namespace velzora
