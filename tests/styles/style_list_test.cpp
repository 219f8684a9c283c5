// The style lists as a user meets them: previews placed beside their rows,
// selection, the sound each preview prepares, drags held within the clamps,
// and the sequences of presses, releases, taps and double taps.

#include "style_test_app.h"

namespace velzora::styles_testing {
namespace {

// Every row of every list, through a real tap on its preview button, online
// and offline.
TEST(StyleList, EveryRowPreviewsBesideItselfWithItsClip) {
  StyleApp s;
  AppRoot& app = s.app();
  std::size_t rows = 0;
  for (bool online : {true, false}) {
    app.shell.isOnline = online;
    for (StyleList* list : app.styleBrowser.styleLists()) {
      for (const styles::StyleRow& row : list->spec().rows) {
        SCOPED_TRACE(std::string(list->name()) + " " + std::string(row.clipId) + (online ? " online" : " offline"));
        // bringIntoView hides the other lists, so none of them can take the tap, and scrolls the
        // row into the window. It moves the list, so listY is read after it.
        s.bringIntoView(*list, row.key);
        const double listY = list->y();
        s.tapPreview(*list, row.key);
        EXPECT_EQ(list->y(), listY) << "a tap leaves the list in place";
        EXPECT_EQ(s.mini().x(), list->spec().miniX);
        // The mini player sits one unit below the row's top, in the list's coordinates, shifted by
        // the list's own y. For the first row of a list at 209 that is 0 + 1 + 209 = 210.
        EXPECT_EQ(s.mini().y(), list->rowTop(row.key) + 1 + listY);
        EXPECT_TRUE(s.mini().visible());
        EXPECT_TRUE(s.mini().PlayMini->visible());
        EXPECT_EQ(app.danceList.audioinfoSeleccion, row.clipId);
        EXPECT_EQ(app.danceList.textoaagregar, row.title);
        // Online, the sound is a stream from the audio host and is known by its URL. Offline it is
        // the embedded asset, known by its name, so both names of a row are checked.
        EXPECT_EQ(s.previewSource(), online ? fileUrl(row.file) : std::string(row.embedded));
        ++rows;
      }
    }
  }
  // The lists hold 123 rows, each tapped once online and once offline. The count also fails if a
  // list drops out of styleLists() and its rows are silently skipped.
  EXPECT_EQ(rows, 2u * 123u);
}

TEST(StyleList, PreviewsPlaceTheMiniPlayerFromTheListsPositionAtTheTap) {
  StyleApp s;
  AppRoot& app = s.app();
  StyleBrowser& b = app.styleBrowser;
  struct Case {
    StyleList* list;
    int key;
    double listY, miniX, miniY;
  };
  // Rows stand 60 units apart in screen order, not key order. Key 2 of AlegriasGuitarra is the
  // sixth row, so its top is 300 and the mini player goes to 300 + 1 + 209 = 510; key 9 is the
  // fourth, giving 180 + 1 + 0 = 181.
  const Case cases[] = {
      {b.AlegriasCompas, 0, 209, 350, 210},   {b.AlegriasCompas, 6, 40, 350, 401},
      {b.AlegriasCante, 0, -40, 350, -39},    {b.AlegriasCante, 12, -40, 350, 381},
      {b.AlegriasCante, 12, 209, 350, 630},   {b.AlegriasCante, 10, 0, 350, 301},
      {b.AlegriasGuitarra, 2, 209, 360, 510}, {b.AlegriasGuitarra, 10, -160, 360, 381},
      {b.AlegriasGuitarra, 9, 0, 360, 181},   {b.AlegriasBaile, 21, -800, 350, 401},
      {b.AlegriasBaile, 10, -300, 350, 241},  {b.SoleaCompas, 3, 209, 350, 330},
      {b.SoleaCante, 23, -240, 350, 361},     {b.SoleaGuitarra, 24, -640, 360, 381},
      {b.SoleaBaile, 42, -2060, 350, 401},    {b.SoleaBaile, 1, 209, 350, 210},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.list->name()) + " " + std::to_string(c.key));
    // No frame runs between setY and iraestilo, so the position used is exactly the one set here.
    // Calling iraestilo directly also spares the list from being visible or the row from being
    // within reach of a tap.
    c.list->setY(c.listY);
    c.list->iraestilo(c.key);
    EXPECT_EQ(s.mini().x(), c.miniX);
    EXPECT_EQ(s.mini().y(), c.miniY);
  }
}

// Dragged past either clamp, a list never shows beyond it, not for a frame.
TEST(StyleList, EveryListIsHeldWithinItsClampsWhileDragged) {
  StyleApp s;
  AppRoot& app = s.app();
  for (StyleList* list : app.styleBrowser.styleLists()) {
    SCOPED_TRACE(list->name());
    s.bringIntoView(*list, list->spec().rows.front().key);
    // 150 lies inside the range of every list, as the highest lower clamp is 40, so each drag
    // starts from an unclamped position.
    list->setY(150);
    s.driver.runFrames(1);
    const plat::Point grab{520, 420};  // the list's own background, beside the rows
    s.driver.pressAt(grab);
    // The spec's drag number picks the flag that is 1 while this list is held and 0 after the
    // release. Without a drag the moves below would prove nothing about the clamps, hence the
    // ASSERT.
    ASSERT_EQ(app.shellScreens.buttonflag[std::size_t(list->spec().drag)], 1);
    // Two moves go past the upper clamp and two far up. Grabbed at 420 with the list at 150, the
    // pointer at 600 asks for 330, which must be cut to 209; -3000 is far enough to reach even
    // SoleaBaile's clamp of -2060.
    for (double to : {600.0, 1100.0, -1200.0, -3000.0}) {
      s.driver.moveTo({520, to});
      s.driver.runFrames(1);
      EXPECT_LE(list->y(), 209);
      EXPECT_GE(list->y(), list->spec().lowerClamp);
      EXPECT_FALSE(s.mini().visible());
    }
    EXPECT_EQ(list->y(), list->spec().lowerClamp);
    s.driver.moveTo({520, 4000});
    s.driver.runFrames(1);
    EXPECT_EQ(list->y(), 209);
    // A release far off the list ends the drag; later moves leave it be.
    s.driver.releaseAt({630, 1130});
    EXPECT_EQ(app.shellScreens.buttonflag[std::size_t(list->spec().drag)], 0);
    s.driver.moveTo({520, 300});
    s.driver.runFrames(2);
    EXPECT_EQ(list->y(), 209);
  }
}

TEST(StyleList, AListFollowsThePointerAndStaysWhereReleased) {
  StyleApp s;
  AppRoot& app = s.app();
  StyleList& list = *app.styleBrowser.AlegriasBaile;
  s.bringIntoView(list, 1);
  list.setY(0);
  s.driver.runFrames(1);
  // The preview puts the mini player on screen first, so its absence after the move can only come
  // from the drag.
  app.styleBrowser.AlegriasBaile->iraestilo(5);
  ASSERT_TRUE(s.mini().visible());
  s.driver.pressAt({612, 300});
  s.driver.moveTo({612, 180});
  s.driver.runFrames(1);
  // The list keeps its distance to the pointer: from y 0, a move from 300 to 180 gives -120, well
  // inside -800 to 209, so no clamp blurs the result.
  EXPECT_EQ(list.y(), -120);
  EXPECT_FALSE(s.mini().visible()) << "the mini player never stands beside a row that moved";
  s.driver.releaseAt({612, 180});
  s.driver.runFrames(3);
  EXPECT_EQ(list.y(), -120) << "no inertia";
  EXPECT_FALSE(s.mini().visible()) << "hidden until the next preview";
  // Hidden and shown again, it keeps its scroll position; its clamp runs hidden.
  list.setVisible(false);
  list.setY(-5000);
  // The clamp is applied in the frame, not in setY, so a frame has to pass before -5000 becomes
  // -800.
  s.driver.runFrames(1);
  EXPECT_EQ(list.y(), -800);
}

// Two quick scroll strokes that start on one label carry the label along
// with the list, so each ends on it: each is a click, the pair no double
// click, and the dance gains nothing.
TEST(StyleList, TwoScrollStrokesOverALabelAddNothing) {
  StyleApp s;
  AppRoot& app = s.app();
  StyleList& cante = *app.styleBrowser.AlegriasCante;
  s.bringIntoView(cante, 0);
  const int cursor = app.danceList.cambiadodelistado;
  for (int stroke = 0; stroke < 2; ++stroke) {
    // The label's centre is taken anew for each stroke, because the first one has carried the
    // label 30 units up. Cante starts at 209 and has room for both strokes before its clamp at
    // -40.
    const plat::Point from = s.driver.centreOf(s.button(cante, "botonestilo", 3));
    s.driver.pressAt(from);
    s.driver.moveTo({from.x, from.y - 15});
    s.driver.runFrames(1);
    s.driver.moveTo({from.x, from.y - 30});
    s.driver.runFrames(1);
    s.driver.releaseAt({from.x, from.y - 30});
  }
  // The selection shows that the clicks arrived, so the unchanged cursor and the empty slot below
  // mean that no add took place, not that the input was lost.
  EXPECT_EQ(app.danceList.audioinfoSeleccion, "alca03") << "each stroke still clicks the label";
  EXPECT_EQ(app.danceList.cambiadodelistado, cursor);
  EXPECT_EQ(app.danceList.audioinfo[std::size_t(cursor)], "vacio");
}

TEST(StyleList, ADoubleTapOnALabelSelectsThenAddsThatRowOnce) {
  StyleApp s;
  AppRoot& app = s.app();
  StyleList& cante = *app.styleBrowser.AlegriasCante;
  s.bringIntoView(cante, 0);
  s.tapPreview(cante, 1);  // another row previewed first
  s.pressPlay();
  ASSERT_FALSE(s.mini().PlayMini->visible());
  // cambiadodelistado is the slot that the next add fills. An add writes there and then moves it
  // on by one, so the old value finds the new entry, and the slot after it must still read
  // "vacio".
  const int cursor = app.danceList.cambiadodelistado;
  s.doubleTapLabel(cante, 3);
  EXPECT_EQ(app.danceList.cambiadodelistado, cursor + 1);
  EXPECT_EQ(app.danceList.audioinfo[std::size_t(cursor)], "alca03");
  EXPECT_EQ(app.danceList.textodescriptivo[std::size_t(cursor)], "Está más clara la tarde");
  EXPECT_EQ(app.danceList.repetiraudio[std::size_t(cursor)], 1);
  EXPECT_EQ(app.danceList.audioinfo[std::size_t(cursor) + 1], "vacio");
  EXPECT_FALSE(s.mini().visible());
  EXPECT_FALSE(app.danceList.canal[1]->playing()) << "the first tap stopped the preview";
  // The preview of row 1 is still the loaded sound, under its embedded name because the app is
  // offline. Selecting row 3 stops it but prepares nothing in its place.
  EXPECT_EQ(s.previewSource(), "LDalca01145") << "a select makes no sound";
}

TEST(StyleList, ADoubleTapOnAPreviewButtonIsTwoPreviewsAndNoAdd) {
  StyleApp s;
  AppRoot& app = s.app();
  app.shell.isOnline = true;
  StyleList& compas = *app.styleBrowser.AlegriasCompas;
  s.bringIntoView(compas, 2);
  const int cursor = app.danceList.cambiadodelistado;
  // Requests made before this point are left out of the count. The app has to be online here, as
  // only streamed previews leave a request for each tap.
  const std::size_t before = s.driver.host().streams.requests().size();
  s.driver.doubleTap(s.button(compas, "boton2estilo", 2));
  const auto& requests = s.driver.host().streams.requests();
  EXPECT_EQ(app.danceList.cambiadodelistado, cursor);
  // Key 2 of this list carries the clip alco03: keys and clip numbers need not agree.
  EXPECT_EQ(app.danceList.audioinfoSeleccion, "alco03");
  ASSERT_EQ(requests.size(), before + 2);
  EXPECT_EQ(requests[before], fileUrl("alco03145"));
  EXPECT_EQ(requests[before + 1], fileUrl("alco03145"));
  EXPECT_TRUE(s.mini().visible());
}

TEST(StyleList, ADragThatStartsAndEndsOnAButtonFiresIt) {
  StyleApp s;
  AppRoot& app = s.app();
  StyleList& guitarra = *app.styleBrowser.AlegriasGuitarra;
  s.bringIntoView(guitarra, 1);
  // bringIntoView leaves this list at 209, the upper clamp, where a downward drag could not move
  // it. From 100 it can follow the full 70 units to 170, and the button stays under the finger
  // until the release.
  guitarra.setY(100);
  s.driver.runFrames(1);
  const plat::Point start = s.driver.centreOf(s.button(guitarra, "botonestilo", 4));
  s.driver.pressAt(start);
  s.driver.moveTo({start.x, start.y + 70});
  s.driver.runFrames(2);
  EXPECT_EQ(guitarra.y(), 170);
  s.driver.releaseAt({start.x, start.y + 70});  // the button came along under the finger
  EXPECT_EQ(app.danceList.audioinfoSeleccion, "algu04");
  EXPECT_EQ(app.danceList.textoaagregar, "Llamada / Remate Alegrías");
}

TEST(StyleList, PastTheLastSlotADoubleTapSelectsButAddsNothing) {
  StyleApp s;
  AppRoot& app = s.app();
  // Slots 1 to 20 hold the dance, so 21 is the first position past the end. The double tap still
  // selects the row and moves the cursor to 22, but writes to none of the slots.
  app.danceList.cambiadodelistado = 21;
  StyleList& baile = *app.styleBrowser.AlegriasBaile;
  s.bringIntoView(baile, 15);
  s.doubleTapLabel(baile, 15);
  EXPECT_EQ(app.danceList.audioinfoSeleccion, "alesco180");
  EXPECT_EQ(app.danceList.textoaagregar, "Escobilla Rápida 180");
  EXPECT_EQ(app.danceList.cambiadodelistado, 22);
  for (int slot = 1; slot <= 20; ++slot) EXPECT_EQ(app.danceList.audioinfo[std::size_t(slot)], "vacio");
}

TEST(StyleList, TheSourceOfAPreviewIsFixedAtTheTap) {
  StyleApp s;
  AppRoot& app = s.app();
  StyleList& cante = *app.styleBrowser.SoleaCante;
  // The wanted y of 300 - 600 = -300 is cut to the clamp at -240. Row 23 then stands at 360 and
  // row 22 at 300, so both can be tapped without another scroll.
  s.bringIntoView(cante, 23);
  app.shell.isOnline = true;
  // The dance's tempo and guitar settings are moved away from what a preview uses, so a preview
  // that followed them would ask for another file.
  app.clipCatalogue.tempo = 3;
  app.clipCatalogue.guitar = 0;
  s.tapPreview(cante, 23);
  EXPECT_EQ(s.previewSource(), fileUrl("soca2370")) << "the 70 bpm take with guitar, whatever the dance's setting";
  app.shell.isOnline = false;
  EXPECT_EQ(s.previewSource(), fileUrl("soca2370"));
  s.tapLabel(cante, 22);
  EXPECT_EQ(s.previewSource(), fileUrl("soca2370")) << "a select keeps the preview sound";
  EXPECT_EQ(app.danceList.audioinfoSeleccion, "soca22");
}

TEST(StyleList, EachPreviewTapFetchesAnewAndDropsThePreviousDownload) {
  StyleApp s;
  AppRoot& app = s.app();
  app.shell.isOnline = true;
  plat::FakeStreamScript slow;
  slow.body.assign(400000, 0);
  // The big body and slow steps keep the first download running when the second preview starts. A
  // finished download could not be cancelled, and the counts below would not hold.
  slow.stepMs = 200;
  s.driver.scriptStream(fileUrl("algu07145"), slow);
  StyleList& guitarra = *app.styleBrowser.AlegriasGuitarra;
  s.bringIntoView(guitarra, 7);
  auto& streams = s.driver.host().streams;
  const std::size_t cancelled = streams.cancelledLoads();
  guitarra.iraestilo(7);
  guitarra.iraestilo(7);
  ASSERT_EQ(streams.requests().back(), fileUrl("algu07145"));
  EXPECT_EQ(streams.requests()[streams.requests().size() - 2], fileUrl("algu07145"));
  EXPECT_EQ(streams.cancelledLoads(), cancelled + 1) << "the first download ends with the second tap";
  EXPECT_EQ(streams.activeLoads(), 1u);
}

}  // namespace
}  // namespace velzora::styles_testing
