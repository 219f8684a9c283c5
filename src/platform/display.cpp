/*
 * Implements the display tree: coordinates through the chain of parents, child order, masks, clip
 * frames and text lines. Containers own their children, and each child points back to its parent
 * through a plain pointer that insert sets and removeChild clears. Two things are shared by all
 * trees: the revision counter, raised by changed(), and the list of playing clips, edited by
 * setPlaying. Every move of a clip's playhead ends in enter, which raises the revision and then
 * runs the frame's script.
 */
#include "platform/display.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/stage.h"

namespace plat {
namespace {

std::atomic<std::uint64_t> revision{1};

// Event thread: every clip that plays, on a stage or not, in no order.
std::vector<Clip*>& playing() {
  static std::vector<Clip*> clips;
  return clips;
}

}  // namespace

Rect unite(const Rect& a, const Rect& b) {
  if (b.empty()) return a;
  if (a.empty()) return b;
  const double left = std::min(a.x, b.x), top = std::min(a.y, b.y);
  const double right = std::max(a.x + a.width, b.x + b.width), bottom = std::max(a.y + a.height, b.y + b.height);
  return {left, top, right - left, bottom - top};
}


// Relaxed order is enough for a counter that only tells that something changed; it does not make
// other data visible to a reader on another thread.
std::uint64_t displayRevision() { return revision.load(std::memory_order_relaxed); }

void DisplayObject::changed() { revision.fetch_add(1, std::memory_order_relaxed); }

DisplayObject::DisplayObject(std::string name) : name_(std::move(name)) {}

Stage* DisplayObject::stage() const {
  const DisplayObject* top = this;
  while (top->parent_) top = top->parent_;
  return top->stage_;
}

void DisplayObject::setMask(DisplayObject* mask) {
  if (mask == mask_.get()) return;
  changed();
  // The link is kept on both sides, so both old links are cut before the new one is made: the
  // former mask forgets this object, and the object the new mask was clipping loses it. Otherwise
  // isMask() would stay true for a mask that clips nothing.
  if (DisplayObject* old = mask_.get()) old->maskOf_ = {};
  mask_ = {};
  if (!mask) return;
  if (DisplayObject* previous = mask->maskOf_.get()) previous->mask_ = {};
  mask->maskOf_ = ref();
  mask_ = mask->ref();
}

Point DisplayObject::localToGlobal(Point local) const {
  // Goes from the object out to the root, scaling before adding the offset. With x 10 and scale 2
  // inside a parent at x 100 and scale 1, local 5 becomes 20 and then 120.
  for (const DisplayObject* o = this; o; o = o->parent_) local = {o->x_ + local.x * o->scaleX_, o->y_ + local.y * o->scaleY_};
  return local;
}

Point DisplayObject::globalToLocal(Point global) const {
  // The steps are undone from the root inwards, so the chain is collected first and walked
  // backwards: 120 becomes 20, then 5 again.
  std::vector<const DisplayObject*> chain;
  for (const DisplayObject* o = this; o; o = o->parent_) chain.push_back(o);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const DisplayObject& o = **it;
    global = {(global.x - o.x_) / o.scaleX_, (global.y - o.y_) / o.scaleY_};
  }
  return global;
}

Rect DisplayObject::globalContentRect() const {
  const Point a = localToGlobal({0, 0});
  if (width_ <= 0 || height_ <= 0) return {a.x, a.y, 0, 0};
  const Point b = localToGlobal({width_, height_});
  // A negative scale mirrors the rectangle; keep it with a positive size.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

Rect DisplayObject::globalBounds() const { return globalContentRect(); }

Point DisplayObject::localMouse() const {
  const Stage* s = stage();
  return globalToLocal(s ? Point{s->mouseX(), s->mouseY()} : Point{});
}

double DisplayObject::mouseX() const { return localMouse().x; }
double DisplayObject::mouseY() const { return localMouse().y; }

ListenerId DisplayObject::on(MouseEventType type, std::function<void(MouseEvent&)> listener) {
  return listeners_.add(std::move(listener), int(type));
}

void DisplayObject::off(ListenerId id) { listeners_.remove(id); }

std::unique_ptr<DisplayObject> Container::removeChild(DisplayObject* child) {
  const std::size_t i = getChildIndex(child);
  if (i == children_.size()) return nullptr;
  // Moved out before the erase, which would otherwise destroy the child. The caller owns it from
  // here, and dropping the result destroys it.
  std::unique_ptr<DisplayObject> removed = std::move(children_[i]);
  children_.erase(children_.begin() + std::ptrdiff_t(i));
  removed->parent_ = nullptr;
  changed();
  return removed;
}

void Container::setChildIndex(DisplayObject* child, std::size_t index) {
  // The index counts without the moved child: moving a to 1 in a, b, c gives b, a, c.
  if (std::unique_ptr<DisplayObject> moved = removeChild(child)) insert(std::move(moved), index);
}

DisplayObject* Container::childAt(std::size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

DisplayObject* Container::getChildByName(std::string_view name) const {
  for (const auto& c : children_)
    if (c->name() == name) return c.get();
  return nullptr;
}

Rect Container::globalBounds() const {
  Rect bounds = globalContentRect();
  // Children count whether visible or not.
  for (const auto& c : children_)
    if (!c->isMask()) bounds = unite(bounds, c->globalBounds());
  return bounds;
}

void Container::insert(std::unique_ptr<DisplayObject> child, std::size_t index) {
  child->parent_ = this;
  changed();
  children_.insert(children_.begin() + std::ptrdiff_t(std::min(index, children_.size())), std::move(child));
}

std::size_t Container::getChildIndex(const DisplayObject* child) const {
  auto it = std::find_if(children_.begin(), children_.end(), [child](const auto& c) { return c.get() == child; });
  return std::size_t(it - children_.begin());
}

// At least one frame, because the clamp in enter needs an upper bound that is not below 1.
Clip::Clip(std::string name, int totalFrames) : Container(std::move(name)), total_(std::max(1, totalFrames)) {}

// The playing list holds plain pointers, so a clip has to leave it before it is gone.
Clip::~Clip() { setPlaying(false); }

void Clip::setPlaying(bool on) {
  if (on == playing_) return;
  playing_ = on;
  auto& clips = playing();
  if (on)
    clips.push_back(this);
  else
    std::erase(clips, this);
}

// This is the live list: a script that plays, stops or destroys a clip changes it, so iterators do
// not survive running one.
const std::vector<Clip*>& Clip::playingClips() { return playing(); }

void Clip::gotoAndStop(int frame) {
  setPlaying(false);
  enter(frame);
}

void Clip::gotoAndPlay(int frame) {
  // Set before entering, so the frame's script has the last word: a stop() in it holds.
  setPlaying(true);
  enter(frame);
}

void Clip::nextFrame() { gotoAndStop(current_ + 1); }
void Clip::prevFrame() { gotoAndStop(current_ - 1); }

void Clip::addFrameScript(int frame, std::function<void()> script) { scripts_[frame] = std::move(script); }

void Clip::advance() { enter(current_ == total_ ? 1 : current_ + 1); }

void Clip::enter(int frame) {
  frame = std::clamp(frame, 1, total_);
  // Staying on a frame is not entering it: gotoAndStop(1) on a new clip runs no script.
  if (frame == current_) return;
  current_ = frame;
  changed();
  auto it = scripts_.find(frame);
  if (it == scripts_.end() || !it->second) return;
  auto script = it->second;  // a copy: the script may replace itself
  script();
}

std::vector<std::string> TextField::lines() const {
  // Begins with one empty line, so empty text gives one line and a break at the end gives an empty
  // last line.
  std::vector<std::string> out(1);
  for (std::size_t i = 0; i < text_.size(); ++i) {
    const char c = text_[i];
    if (c != '\n' && c != '\r') {
      out.back() += c;
      continue;
    }
    // Skips the second half of a pair, which would otherwise count as another break.
    if (c == '\r' && i + 1 < text_.size() && text_[i + 1] == '\n') ++i;
    out.emplace_back();
  }
  return out;
}

}  // namespace plat
