#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <string>
#include <vector>

#include "drawn_screens.h"
#include "platform/sdl/offscreen_stage.h"

namespace velzora::drawn_screens {
namespace {

void collect(const plat::DisplayObject& object, std::vector<const plat::DisplayObject*>& out) {
  out.push_back(&object);
  if (const auto* container = dynamic_cast<const plat::Container*>(&object))
    for (std::size_t i = 0; i < container->numChildren(); ++i) collect(*container->childAt(i), out);
}

std::vector<const plat::DisplayObject*> pathOf(const plat::DisplayObject& object) {
  std::vector<const plat::DisplayObject*> path;
  for (const plat::DisplayObject* o = &object; o; o = o->parent()) path.insert(path.begin(), o);
  return path;
}

// Whether `a` is drawn before `b` (neither holding the other).
bool drawnBefore(const plat::DisplayObject& a, const plat::DisplayObject& b) {
  const auto pa = pathOf(a), pb = pathOf(b);
  std::size_t i = 0;
  while (i < pa.size() && i < pb.size() && pa[i] == pb[i]) ++i;
  if (i == 0 || i == pa.size() || i == pb.size()) return false;
  const plat::Container& parent = *pa[i]->parent();
  return parent.getChildIndex(pa[i]) < parent.getChildIndex(pb[i]);
}

// Whole-screen pages: what lies under a shown one is not seen.
bool underAPage(const plat::DisplayObject& object, const AppRoot& app) {
  for (const plat::DisplayObject* page : {static_cast<const plat::DisplayObject*>(app.karaoke.karaokealegrias),
                                          static_cast<const plat::DisplayObject*>(app.karaoke.karaokesolea),
                                          static_cast<const plat::DisplayObject*>(app.shellScreens.tutoriales)})
    if (shown(*page) && drawnBefore(object, *page)) return true;
  return false;
}

// A control takes taps: a shown button that listens to the pointer.
bool control(const plat::DisplayObject& object) {
  if (!dynamic_cast<const plat::Button*>(&object) || !shown(object)) return false;
  for (const plat::DisplayObject* o = &object; o; o = o->parent())
    if (!o->mouseEnabled()) return false;
  return !object.globalContentRect().empty();
}

// A masked view (a list that scrolls behind its window) is seen only in
// its mask's window, and that window keeps clear of every control outside
// the view: where both are seen, the view's rows mix with the control.
TEST(Masks, NoMaskedViewIsSeenWhereAControlOutsideItLies) {
  for (const Screen& screen : screens()) {
    SCOPED_TRACE(screen.name);
    screens_test::ScreensApp s;
    screen.reach(s);
    const plat::Container& root = s.driver.platform().stage.root();
    std::vector<const plat::DisplayObject*> all;
    collect(root, all);
    plat::OffscreenStage whole(int(plat::kStageWidth), int(plat::kStageHeight));
    plat::OffscreenStage without(int(plat::kStageWidth), int(plat::kStageHeight));
    ASSERT_TRUE(whole.ready() && without.ready());
    whole.draw(root);
    for (const plat::DisplayObject* view : all) {
      if (!view->mask() || !shown(*view)) continue;
      // Laid over others on purpose: a side menu's margin under its own
      // entries, and the dance list expanded over the browser while it plays.
      if (view->name() == "margen") continue;
      if (view == s.app().danceList.listadobailes && s.app().danceList.listadobailedesplegado) continue;
      const plat::Rect seen = seenArea(*view, view->globalBounds());
      if (seen.empty()) continue;
      std::vector<std::pair<const plat::DisplayObject*, plat::Rect>> candidates;
      for (const plat::DisplayObject* other : all) {
        if (!control(*other) || within(*other, *view) || within(*view, *other) || underAPage(*other, s.app()))
          continue;
        const plat::Rect both = overlap(seen, seenArea(*other, other->globalContentRect()));
        if (!both.empty()) candidates.emplace_back(other, both);
      }
      if (candidates.empty()) continue;
      // Seen there: hiding the view changes what is drawn.
      auto* hidden = const_cast<plat::DisplayObject*>(view);
      hidden->setVisible(false);
      without.draw(root);
      hidden->setVisible(true);
      for (const auto& [other, both] : candidates) {
        int changed = 0;
        for (int y = int(std::ceil(both.y)); y < int(both.y + both.height); ++y)
          for (int x = int(std::ceil(both.x)); x < int(both.x + both.width); ++x)
            if (channelDifference(whole.pixel(x, y), without.pixel(x, y)) > 8) ++changed;
        EXPECT_LT(changed, 20) << view->name() << " is seen over " << other->name() << " at " << both.x << ","
                               << both.y << " " << both.width << "x" << both.height;
      }
    }
  }
}

}  // namespace
}  // namespace velzora::drawn_screens
