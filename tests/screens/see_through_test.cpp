/*
 * Draws each screen whole and then, for each panel found on it, again with everything beneath that
 * panel hidden. The two pictures are compared where the panel's own text lines were drawn, so a
 * difference there means the ground lets something through. Both pictures come from the same live
 * object tree, which is why the hidden objects are made visible again straight after each drawing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "drawn_screens.h"
#include "platform/sdl/offscreen_stage.h"

namespace velzora::drawn_screens {
namespace {

// An empty field or an unlabelled button doesn't count, so a ground carrying only those is not
// taken for a panel.
bool holdsText(const plat::DisplayObject& object) {
  if (const auto* field = dynamic_cast<const plat::TextField*>(&object)) return !field->text().empty();
  if (const auto* button = dynamic_cast<const plat::Button*>(&object)) return !button->label().empty();
  return false;
}

// An invisible object or a mask ends the walk for its whole subtree.
void textsWithin(const plat::DisplayObject& object, std::vector<plat::Rect>& out) {
  if (!object.visible() || object.isMask()) return;
  if (holdsText(object)) out.push_back(object.globalContentRect());
  if (const auto* container = dynamic_cast<const plat::Container*>(&object))
    for (std::size_t i = 0; i < container->numChildren(); ++i) textsWithin(*container->childAt(i), out);
}

bool inside(const plat::DisplayObject& object, const plat::DisplayObject& panel) {
  for (const plat::DisplayObject* o = &object; o; o = o->parent())
    if (o == &panel) return true;
  return false;
}

// A panel, drawn or filled, with texts of its own on it.
void panels(const plat::DisplayObject& object, std::vector<const plat::DisplayObject*>& out) {
  if (!object.visible() || object.isMask()) return;
  const auto* container = dynamic_cast<const plat::Container*>(&object);
  // The low byte of a fill is its opacity: 0x20304000 is no ground, 0x20304001 already is one.
  const bool grounded = !object.art().empty() || (object.fill() & 0xFF) != 0;
  // The root has no parent and is left out, as nothing is drawn beneath it.
  if (container && grounded && object.parent()) {
    std::vector<plat::Rect> texts;
    textsWithin(object, texts);
    if (!texts.empty()) out.push_back(&object);
  }
  // The walk goes on inside a panel already found, so nested panels are each checked against what
  // lies under them.
  if (container)
    for (std::size_t i = 0; i < container->numChildren(); ++i) panels(*container->childAt(i), out);
}

// Everything drawn before the object, outside it: the earlier siblings of
// it and of each of its ancestors.
std::vector<plat::DisplayObject*> under(const plat::DisplayObject& object) {
  std::vector<plat::DisplayObject*> out;
  for (const plat::DisplayObject* o = &object; o->parent(); o = o->parent()) {
    const plat::Container& parent = *o->parent();
    // Only visible objects are listed, so the caller can make them all visible again without
    // revealing one that was hidden before. For child 2 of a container that is child 1 of the
    // root, the candidates are its siblings 0 and 1 and the root's child 0.
    for (std::size_t i = 0; i < parent.getChildIndex(o); ++i)
      if (parent.childAt(i)->visible()) out.push_back(parent.childAt(i));
  }
  return out;
}

// Nothing that lies under a panel shows through the panel around its texts.
TEST(SeeThrough, PanelsHideWhatLiesUnderThemBehindTheirTexts) {
  for (const Screen& screen : screens()) {
    SCOPED_TRACE(screen.name);
    screens_test::ScreensApp s;
    screen.reach(s);
    const plat::Container& root = s.driver.platform().stage.root();
    std::vector<const plat::DisplayObject*> found;
    panels(root, found);
    plat::OffscreenStage whole(int(plat::kStageWidth), int(plat::kStageHeight));
    plat::OffscreenStage alone(int(plat::kStageWidth), int(plat::kStageHeight));
    ASSERT_TRUE(whole.ready() && alone.ready());
    whole.draw(root);
    for (const plat::DisplayObject* panel : found) {
      const std::vector<plat::DisplayObject*> hidden = under(*panel);
      for (plat::DisplayObject* o : hidden) o->setVisible(false);
      alone.draw(root);
      for (plat::DisplayObject* o : hidden) o->setVisible(true);
      // The letters as drawn, within what is seen of the panel.
      const plat::Rect p = overlap(seenArea(*panel, panel->globalContentRect()), {0, 0, plat::kStageWidth, plat::kStageHeight});
      int worst = 0;
      for (const auto& line : whole.drawnLines()) {
        if (!inside(*line.object, *panel)) continue;
        const plat::Rect t = overlap(line.at, p);
        if (t.empty()) continue;
        // Rounding inwards keeps to pixels wholly within the box: from 10.3 to 20.8 the columns
        // compared are 11 to 19.
        const int x0 = int(std::ceil(t.x)), y0 = int(std::ceil(t.y));
        const int x1 = int(std::floor(t.x + t.width)), y1 = int(std::floor(t.y + t.height));
        for (int y = y0; y < y1; ++y)
          for (int x = x0; x < x1; ++x) worst = std::max(worst, channelDifference(whole.pixel(x, y), alone.pixel(x, y)));
      }
      EXPECT_LE(worst, 2) << panel->name() << " shows what lies under it through its ground";
    }
  }
}

}  // namespace
}  // namespace velzora::drawn_screens
