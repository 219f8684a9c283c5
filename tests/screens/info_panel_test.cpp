/*
 * Steps one running app through the clip lookup table, selecting each clip by its id and reading
 * back the text lines the renderer drew for the panel's text field. Size and position are checked
 * line by line, the wording once the lines are joined.
 */
#include <gtest/gtest.h>

#include <string>

#include "drawn_screens.h"
#include "platform/sdl/offscreen_stage.h"
#include "styles/clip_info.h"
#include "styles/info_cantes.h"

namespace velzora::drawn_screens {
namespace {

// Every record of the clip information, drawn in the panel: its verse or
// explanation is set as large as the key and capo above it, and lies
// whole inside its field.
TEST(InfoPanel, EveryRecordShowsWholeAtTheSizeOfTheFieldAbove) {
  screens_test::ScreensApp s;
  s.tapHome("botonsolea");
  s.driver.runFrames(2);
  InfoCantesPanel& panel = *s.app().styleBrowser.InfoCantes;
  panel.setVisible(true);
  plat::OffscreenStage picture(int(plat::kStageWidth), int(plat::kStageHeight));
  ASSERT_TRUE(picture.ready());
  // The reference size and the field's box are read once, before any clip is selected, and serve
  // for every record.
  const double wanted = panel.infocante[4]->fontSize();
  const plat::Rect field = panel.infocante[5]->globalContentRect();
  for (const styles::ClipInfoLookup& clip : styles::kClipInfoLookup) {
    SCOPED_TRACE(std::string(clip.clipId));
    const styles::ClipInfoRecord& record = *styles::findClipInfoRecord(clip.record);
    s.app().danceList.audioinfoSeleccion = std::string(clip.clipId);
    s.driver.runFrames(1);
    picture.draw(s.driver.platform().stage.root());
    // If no line is drawn this stays empty, so the line checks are skipped and the comparison at
    // the end catches the loss.
    std::string shown;
    for (const auto& line : picture.drawnLines()) {
      if (line.object != panel.infocante[5]) continue;
      shown += line.text;
      EXPECT_GE(line.size, wanted - 0.01) << "\"" << line.text << "\" is set smaller";
      EXPECT_GE(line.at.x, field.x - 0.5);
      EXPECT_LE(line.at.x + line.at.width, field.x + field.width + 0.5) << line.text;
      EXPECT_GE(line.at.y, field.y - 0.5);
      EXPECT_LE(line.at.y + line.at.height, field.y + field.height + 0.5) << "\"" << line.text << "\" lies below";
    }
    // Wrapping may drop spaces and turns line breaks into separate lines, so both sides are
    // compared without them: "a b\nc" becomes "abc". The record's field 4 belongs to the panel's
    // field 5.
    std::string expected;
    for (char c : record.fields[4])
      if (c != ' ' && c != '\n') expected += c;
    std::string drawn;
    for (char c : shown)
      if (c != ' ') drawn += c;
    EXPECT_EQ(drawn, expected) << "every word is drawn, in order";
  }
}

}  // namespace
}  // namespace velzora::drawn_screens
