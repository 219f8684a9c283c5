#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "drawn_screens.h"
#include "platform/sdl/artwork.h"

namespace velzora::drawn_screens {
namespace {

bool onStage(const plat::Rect& r) {
  return !r.empty() && r.x < plat::kStageWidth && r.y < plat::kStageHeight && r.x + r.width > 0 && r.y + r.height > 0;
}

// Objects that would show as a plain rectangle, and drawings that lack a
// frame their clip can show; by path, with what is wrong.
void collect(const plat::DisplayObject& object, const std::string& path, plat::Artwork& art,
             std::map<std::string, std::string>& faults) {
  const std::string here = path.empty() ? object.name() : path + "/" + object.name();
  // A button without a fill is a place to tap, or a label over a drawing.
  const bool drawn = (object.fill() & 0xFF) != 0;
  if (shown(object) && onStage(object.globalContentRect()) && drawn) {
    if (object.art().empty()) {
      faults[here] = "no drawing (give it one of art/*.svg with setArt)";
    } else if (const auto* clip = dynamic_cast<const plat::Clip*>(&object)) {
      if (!art.loads(object.art())) faults[here] = object.art() + " does not load";
      for (int frame = 1; frame <= clip->totalFrames() && clip->totalFrames() > 1; ++frame)
        if (!art.hasFrame(object.art(), frame)) faults[here] = object.art() + " has no frame " + std::to_string(frame);
    } else if (!art.loads(object.art())) {
      faults[here] = object.art() + " does not load";
    }
  }
  if (const auto* container = dynamic_cast<const plat::Container*>(&object))
    for (std::size_t i = 0; i < container->numChildren(); ++i)
      collect(*container->childAt(i), here, art, faults);
}

TEST(Artwork, EveryObjectOnTheMainScreensShowsItsOwnDrawing) {
  plat::Artwork art(nullptr, plat::defaultArtDirectory());
  for (const Screen& screen : screens()) {
    SCOPED_TRACE(screen.name);
    screens_test::ScreensApp s;
    screen.reach(s);
    std::map<std::string, std::string> faults;
    collect(s.driver.platform().stage.root(), "", art, faults);
    for (const auto& [path, fault] : faults) ADD_FAILURE() << path << ": " << fault;
  }
}

}  // namespace
}  // namespace velzora::drawn_screens
