/*
 * Turns pointer input into mouse events on a tree of display objects, and advances the playing
 * clips on each frame tick. A press or release is hit-tested, then delivered to the target, its
 * parents and last the stage's own listeners; a release over the pressed object goes on to a click
 * or double click. Listeners and frame scripts may drop objects, so references are kept across
 * those calls and asked again for the pointer.
 */
#include "platform/stage.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/sound.h"

namespace plat {
namespace {

struct Hit {
  bool under = false;  // something visible of the object is under the point
  // Null while `under` is set: touched, but the object takes no touches, so a parent may claim the
  // hit.
  DisplayObject* target = nullptr;
};

Hit hitIn(DisplayObject& object, Point p) {
  if (!object.visible() || object.isMask()) return {};
  // A mask cuts by its bounding box, not by its drawn shape.
  if (const DisplayObject* mask = object.mask(); mask && !mask->globalBounds().contains(p)) return {};
  bool under = false;
  if (auto* container = dynamic_cast<Container*>(&object)) {
    // From the last child to the first, so the later of two overlapping siblings wins. A child
    // without a target does not end the search: an enabled sibling behind it comes before the
    // parent.
    for (std::size_t i = container->numChildren(); i-- > 0;) {
      const Hit hit = hitIn(*container->childAt(i), p);
      if (hit.target) return hit;
      // A child that takes no touches still makes its parent the target.
      under = under || hit.under;
    }
  }
  under = under || object.globalContentRect().contains(p);
  return {under, under && object.mouseEnabled() ? &object : nullptr};
}

// The child indices from the root down to the object: sorted, they give
// the tree's order, a parent before its children.
std::vector<std::size_t> treePath(const DisplayObject& object) {
  // The root's path is empty, its third child's is {2} and that one's first child's {2, 0}, which
  // sorts after {2} and before {3}.
  std::vector<std::size_t> path;
  for (const DisplayObject* o = &object; o->parent(); o = o->parent()) path.push_back(o->parent()->getChildIndex(o));
  std::reverse(path.begin(), path.end());
  return path;
}

bool pairsClicks(const DisplayObject& target) {
  // A parent's flag is enough, since the event reaches the parents as well.
  for (const DisplayObject* o = &target; o; o = o->parent())
    if (o->doubleClickEnabled()) return true;
  return false;
}

}  // namespace

Stage::Stage(EventLoop& loop, double width, double height)
    : loop_(loop), width_(width), height_(height), root_(std::make_unique<Container>("root")) {
  root_->stage_ = this;
  // The ticker may outlast the stage, so `alive_` is checked before `this` is touched.
  loop_.addFrameTicker([this, alive = std::weak_ptr<const bool>(alive_)] {
    if (!alive.expired()) advanceClips();
  });
}

DisplayObject* Stage::hitTest(double x, double y) const {
  if (!Rect{0, 0, width_, height_}.contains({x, y})) return nullptr;
  return hitIn(*root_, {x, y}).target;
}

ListenerId Stage::onStage(MouseEventType type, std::function<void(MouseEvent&)> listener) {
  return listeners_.add(std::move(listener), int(type));
}

void Stage::offStage(ListenerId id) { listeners_.remove(id); }

void Stage::pointerDown(double x, double y) {
  pointer_ = {x, y};
  pressedAt_ = pointer_;
  movedSincePress_ = false;
  DisplayObject* target = hitTest(x, y);
  pressed_ = target ? target->ref() : ObjectRef{};
  dispatch(MouseEventType::Press, target);
}

void Stage::pointerMove(double x, double y) {
  pointer_ = {x, y};
  // Once set it stays set until the next press, even if the pointer comes back to where it began.
  if (std::hypot(x - pressedAt_.x, y - pressedAt_.y) > stillSlop) movedSincePress_ = true;
}

void Stage::pointerUp(double x, double y) {
  // Comes first: the last stretch counts as movement, and dispatch reads the position from
  // `pointer_`.
  pointerMove(x, y);
  DisplayObject* target = hitTest(x, y);
  const ObjectRef released = target ? target->ref() : ObjectRef{};
  // Taken out before the listeners run, so a press made by one of them is not wiped. The pointer
  // is only compared afterwards, not followed.
  DisplayObject* pressed = pressed_.get();
  pressed_ = {};
  dispatch(MouseEventType::Release, target);
  target = released.get();  // a release listener may have dropped it
  if (target && target == pressed) click(*target);
}

void Stage::click(DisplayObject& target) {
  const double now = loop_.nowMs();
  // A press that moved too far still gives a Click, but neither completes a pair nor starts one.
  const bool pairs = pairsClicks(target) && !movedSincePress_;
  if (pairs && firstClick_.get() == &target && now - firstClickMs_ <= doubleClickMs) {
    firstClick_ = {};  // a third click starts a new pair
    // Sent in place of the second Click, not after it.
    dispatch(MouseEventType::DoubleClick, &target);
    return;
  }
  firstClick_ = pairs ? target.ref() : ObjectRef{};
  firstClickMs_ = now;
  dispatch(MouseEventType::Click, &target);
}

void Stage::dispatch(MouseEventType type, DisplayObject* target) {
  struct Hop {
    ObjectRef object;
    std::vector<ListenerId> due;
  };
  // The path and the due listeners are fixed before the first one runs: one added meanwhile waits
  // for the next event, one removed is skipped by find(). With no target the path is empty and
  // only the stage hears of it.
  std::vector<Hop> path;
  for (DisplayObject* o = target; o; o = o->parent()) path.push_back({o->ref(), o->listeners_.due(int(type))});
  const std::vector<ListenerId> stageDue = listeners_.due(int(type));
  const ObjectRef targetRef = target ? target->ref() : ObjectRef{};
  const Point at = pointer_;

  MouseEvent event{};
  auto deliver = [&](DisplayObject* current, const std::function<void(MouseEvent&)>& listener) {
    const Point local = current ? current->globalToLocal(at) : at;
    // Filled anew for each listener, so changes one makes do not reach the next. The target reads
    // null once it has been dropped.
    event = {type, targetRef.get(), current, at.x, at.y, local.x, local.y};
    listener(event);
  };
  for (const Hop& hop : path) {
    for (ListenerId id : hop.due) {
      DisplayObject* current = hop.object.get();
      if (!current) break;  // dropped by an earlier listener
      if (auto listener = current->listeners_.find(id)) deliver(current, listener);
    }
  }
  for (ListenerId id : stageDue)
    if (auto listener = listeners_.find(id)) deliver(nullptr, listener);
}

void Stage::advanceClips() {
  // Only the clips that play, in the tree's order; gathered first, since a
  // frame script may rearrange the tree or start and stop clips.
  struct Due {
    std::vector<std::size_t> path;
    ObjectRef clip;
  };
  std::vector<Due> due;
  // The list is not limited to this stage, hence the test.
  for (Clip* clip : Clip::playingClips())
    if (clip->stage() == this) due.push_back({treePath(*clip), clip->ref()});
  if (due.empty()) return;
  std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.path < b.path; });
  for (const Due& d : due) {
    auto* clip = static_cast<Clip*>(d.clip.get());
    // Asked again because an earlier clip's script may have dropped, stopped or moved this one. A
    // clip started during the pass waits for the next tick.
    if (clip && clip->isPlaying() && clip->stage() == this) clip->advance();
  }
}

double Stage::seenPositionMs(const Channel& channel) const {
  // With a lag of 40, a sound heard up to 1000 ms gives 1040 while it plays; once stopped it
  // stands still, so nothing is added.
  return channel.positionMs() + (channel.playing() ? displayLagMs_ : 0);
}

}  // namespace plat
