#pragma once
// Finds touchable objects that cover part of another touchable object on
// the screen as it stands. It samples the stage on a grid and, at every
// point, looks at the object that takes a touch there and at the first
// touchable object under it (outside the taker's own component): they must
// not overlap unless one of them is a named cover or panel, which lies over
// the others on purpose, or the pair is named as a designed overlay (a knob
// on its track). Closers, full-screen tap catchers laid under an open menu,
// are looked through.
//
// Every object on the tree is checked, whoever made it: a screen that gains
// objects is checked as soon as a walk visits it.

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/display.h"
#include "platform/stage.h"

namespace velzora::testing {

struct LayoutRules {
  // Over the others on purpose, or beneath them as their backdrop: overlaps
  // with anything in them or over them are intended. Names or paths.
  std::set<std::string> coversAndPanels;
  // Looked through: what lies under them is judged as if they were not there.
  std::set<std::string> closers;
  // Designed overlays: {upper, lower}, names or paths.
  std::set<std::pair<std::string, std::string>> overlays;
  double step = 4;  // sampling grid, in stage units
};

struct Overlap {
  std::string upper, lower;  // paths from the root
  plat::Rect where;          // the sampled points' bounding box
  int points = 0;
};

// "root/a/b" for an object b inside a on the stage.
inline std::string layoutPath(const plat::DisplayObject& object) {
  std::string path = object.name().empty() ? "(unnamed)" : object.name();
  for (const plat::DisplayObject* o = object.parent(); o; o = o->parent())
    path = (o->name().empty() ? "(unnamed)" : o->name()) + "/" + path;
  return path;
}

namespace layout_detail {

// The objects that could take a touch at p, topmost first, by the stage's own
// hit rules: visible, not a mask, inside their masks, mouse-enabled; an
// object that takes no touches lends its area to its parent.
inline bool collect(const plat::DisplayObject& object, plat::Point p, std::vector<const plat::DisplayObject*>& stack) {
  if (!object.visible() || object.isMask()) return false;
  if (const plat::DisplayObject* mask = object.mask(); mask && !mask->globalBounds().contains(p)) return false;
  bool area = false;
  if (const auto* container = dynamic_cast<const plat::Container*>(&object))
    for (std::size_t i = container->numChildren(); i-- > 0;) area = collect(*container->childAt(i), p, stack) || area;
  area = area || object.globalContentRect().contains(p);
  if (area && object.mouseEnabled()) {
    stack.push_back(&object);
    return false;
  }
  return area;
}

inline bool isAncestor(const plat::DisplayObject* ancestor, const plat::DisplayObject* of) {
  for (const plat::DisplayObject* o = of->parent(); o; o = o->parent())
    if (o == ancestor) return true;
  return false;
}

inline bool named(const std::set<std::string>& names, const plat::DisplayObject& object) {
  return names.count(object.name()) > 0 || names.count(layoutPath(object)) > 0;
}

// The object and its ancestors up to (not including) the first one that is
// also an ancestor of `other`: the object's own component as `other` sees it.
inline std::vector<const plat::DisplayObject*> componentApart(const plat::DisplayObject* object,
                                                             const plat::DisplayObject* other) {
  std::vector<const plat::DisplayObject*> chain;
  for (const plat::DisplayObject* o = object; o && !isAncestor(o, other) && o != other; o = o->parent())
    chain.push_back(o);
  return chain;
}

}  // namespace layout_detail

inline std::vector<Overlap> findOverlaps(const plat::Stage& stage, const LayoutRules& rules) {
  using namespace layout_detail;
  std::map<std::pair<const plat::DisplayObject*, const plat::DisplayObject*>, Overlap> found;
  for (double y = rules.step / 2; y < stage.height(); y += rules.step) {
    for (double x = rules.step / 2; x < stage.width(); x += rules.step) {
      std::vector<const plat::DisplayObject*> stack;
      collect(stage.root(), {x, y}, stack);
      std::erase_if(stack, [&](const plat::DisplayObject* o) { return named(rules.closers, *o); });
      if (stack.size() < 2) continue;
      const plat::DisplayObject* top = stack.front();
      const auto lower = std::find_if(stack.begin() + 1, stack.end(),
                                      [&](const plat::DisplayObject* o) { return !isAncestor(o, top); });
      if (lower == stack.end()) continue;
      const plat::DisplayObject* under = *lower;
      if (named(rules.coversAndPanels, *under)) continue;
      bool intended = false;
      for (const plat::DisplayObject* o : componentApart(top, under)) {
        intended = intended || named(rules.coversAndPanels, *o);
        for (const plat::DisplayObject* u : componentApart(under, top))
          for (const auto& [upperName, lowerName] : rules.overlays)
            intended = intended || (named({upperName}, *o) && named({lowerName}, *u));
      }
      if (intended) continue;
      Overlap& overlap = found[{top, under}];
      if (overlap.points == 0) {
        overlap = {layoutPath(*top), layoutPath(*under), {x, y, 0, 0}, 0};
      } else {
        const double right = std::max(overlap.where.x + overlap.where.width, x);
        const double bottom = std::max(overlap.where.y + overlap.where.height, y);
        overlap.where.x = std::min(overlap.where.x, x);
        overlap.where.y = std::min(overlap.where.y, y);
        overlap.where.width = right - overlap.where.x;
        overlap.where.height = bottom - overlap.where.y;
      }
      ++overlap.points;
    }
  }
  std::vector<Overlap> overlaps;
  for (auto& [pair, overlap] : found) overlaps.push_back(std::move(overlap));
  return overlaps;
}

inline std::string describe(const std::vector<Overlap>& overlaps) {
  std::ostringstream out;
  for (const Overlap& o : overlaps)
    out << "  " << o.upper << " covers " << o.lower << " around x " << o.where.x << ".." << o.where.x + o.where.width
        << ", y " << o.where.y << ".." << o.where.y + o.where.height << "\n";
  return out.str();
}

}  // namespace velzora::testing
