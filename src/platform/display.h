#pragma once
// The display tree: placed objects with translation + scale geometry,
// visibility, masks, colour transforms and mouse listeners; containers,
// clips with numbered frames, text fields and buttons. Drawing is the
// backend's; the Stage (stage.h) owns the root and delivers the pointer.
//
// Every change to what a tree shows (a drawn property, a child added,
// removed or moved, an object gone, a clip on another frame) moves the
// display revision on, so a backend draws only when it moved.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/event_loop.h"
#include "platform/listener_list.h"

namespace plat {

class Container;
class DisplayObject;
class Stage;

// Moves on at every visible change of any display object.
std::uint64_t displayRevision();

struct ColorTransform {
  double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
  double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;
  bool operator==(const ColorTransform&) const = default;
};

struct Point {
  double x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

// Empty when width or height is not positive. Holds [x, x + width) by
// [y, y + height), so objects laid edge to edge never share a point.
struct Rect {
  double x = 0, y = 0, width = 0, height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
  bool contains(Point p) const { return !empty() && p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  bool operator==(const Rect&) const = default;
};

// The smallest rectangle holding both; an empty one adds nothing.
Rect unite(const Rect& a, const Rect& b);

enum class MouseEventType { Press, Release, Click, DoubleClick };

struct MouseEvent {
  MouseEventType type;
  DisplayObject* target;         // null when the pointer was over nothing
  DisplayObject* currentTarget;  // null for the stage's own listeners
  double stageX, stageY;
  double localX, localY;  // in currentTarget's coordinates (stage coordinates for the stage)
};

// A pointer to a display object that reads null once the object is gone,
// for the stage's memory of a press and of the first click of a pair.
class ObjectRef {
 public:
  ObjectRef() = default;
  DisplayObject* get() const { return alive_.expired() ? nullptr : object_; }

 private:
  friend class DisplayObject;
  ObjectRef(DisplayObject* object, std::weak_ptr<const bool> alive) : object_(object), alive_(std::move(alive)) {}
  DisplayObject* object_ = nullptr;
  std::weak_ptr<const bool> alive_;
};

class DisplayObject {
 public:
  explicit DisplayObject(std::string name = {});
  virtual ~DisplayObject() { changed(); }
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;

  const std::string& name() const { return name_; }
  Container* parent() const { return parent_; }
  // The stage whose tree holds this object, null while it is off any tree.
  Stage* stage() const;
  ObjectRef ref() { return ObjectRef(this, alive_); }

  double x() const { return x_; }
  void setX(double x) { update(x_, x); }
  double y() const { return y_; }
  void setY(double y) { update(y_, y); }
  double width() const { return width_; }
  void setWidth(double width) { update(width_, width); }
  double height() const { return height_; }
  void setHeight(double height) { update(height_, height); }
  double scaleX() const { return scaleX_; }
  void setScaleX(double scale) { update(scaleX_, scale); }
  double scaleY() const { return scaleY_; }
  void setScaleY(double scale) { update(scaleY_, scale); }
  bool visible() const { return visible_; }
  void setVisible(bool visible) { update(visible_, visible); }
  ColorTransform colorTransform() const { return colorTransform_; }
  void setColorTransform(const ColorTransform& transform) { update(colorTransform_, transform); }
  bool mouseEnabled() const { return mouseEnabled_; }
  void setMouseEnabled(bool enabled) { mouseEnabled_ = enabled; }
  bool doubleClickEnabled() const { return doubleClickEnabled_; }
  void setDoubleClickEnabled(bool enabled) { doubleClickEnabled_ = enabled; }
  // Drawn content: the colour (0xRRGGBBAA) of the object's own rectangle;
  // 0 draws nothing.
  std::uint32_t fill() const { return fill_; }
  void setFill(std::uint32_t rgba) { update(fill_, rgba); }
  // The drawing shown in place of the fill: the name of an artwork file,
  // whose frames follow a clip's frames; empty for none.
  const std::string& art() const { return art_; }
  void setArt(std::string name) { update(art_, std::move(name)); }

  // A mask clips one object at a time: giving it to another object takes it
  // from the first. Null removes the mask.
  void setMask(DisplayObject* mask);
  DisplayObject* mask() const { return mask_.get(); }
  // Masks are neither drawn nor hit.
  bool isMask() const { return maskOf_.get() != nullptr; }

  Point localToGlobal(Point local) const;
  Point globalToLocal(Point global) const;
  // The own content rectangle, united with the children's, in stage
  // coordinates; masks are not drawn and so take no part.
  virtual Rect globalBounds() const;
  // Own content (0, 0, width, height) in stage coordinates.
  Rect globalContentRect() const;
  // The stage pointer in this object's coordinates (stage point 0,0 while
  // the object is off any stage).
  double mouseX() const;
  double mouseY() const;

  ListenerId on(MouseEventType type, std::function<void(MouseEvent&)> listener);
  void off(ListenerId id);

 protected:
  // Says that what the object shows changed; every setter of drawn content
  // calls it (through update) so the backend knows to draw again.
  static void changed();
  template <class T, class V>
  void update(T& field, V&& value) {
    if (field == value) return;
    field = std::forward<V>(value);
    changed();
  }

 private:
  friend class Container;
  friend class Stage;

  Point localMouse() const;

  std::string name_;
  Container* parent_ = nullptr;
  Stage* stage_ = nullptr;  // set on the root only
  double x_ = 0, y_ = 0, width_ = 0, height_ = 0, scaleX_ = 1, scaleY_ = 1;
  bool visible_ = true;
  bool mouseEnabled_ = true;
  bool doubleClickEnabled_ = false;
  std::uint32_t fill_ = 0;
  std::string art_;
  ColorTransform colorTransform_;
  ObjectRef mask_;
  ObjectRef maskOf_;
  ListenerList<MouseEvent> listeners_;
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

class Container : public DisplayObject {
 public:
  using DisplayObject::DisplayObject;

  template <class T>
  T& addChild(std::unique_ptr<T> child) {
    return addChildAt(std::move(child), children_.size());
  }
  // On top, at `bounds` (x, y, width, height in this container's units).
  template <class T>
  T& addChild(std::unique_ptr<T> child, const Rect& bounds) {
    child->setX(bounds.x);
    child->setY(bounds.y);
    child->setWidth(bounds.width);
    child->setHeight(bounds.height);
    return addChild(std::move(child));
  }
  // An index past the end adds on top.
  template <class T>
  T& addChildAt(std::unique_ptr<T> child, std::size_t index) {
    static_assert(std::is_base_of_v<DisplayObject, T>);
    T& added = *child;
    insert(std::move(child), index);
    return added;
  }
  // Null when `child` is not a child of this container.
  std::unique_ptr<DisplayObject> removeChild(DisplayObject* child);
  // An index past the end moves the child on top; no effect on a stranger.
  void setChildIndex(DisplayObject* child, std::size_t index);

  std::size_t numChildren() const { return children_.size(); }
  // 0 is the bottom of the z-order; null past the end.
  DisplayObject* childAt(std::size_t index) const;
  // The first direct child of that name; grandchildren are not searched.
  DisplayObject* getChildByName(std::string_view name) const;
  // The child's depth, 0 at the bottom; numChildren() when `child` is not
  // one of them.
  std::size_t getChildIndex(const DisplayObject* child) const;
  template <class T>
  T* child(std::string_view name) const {
    return dynamic_cast<T*>(getChildByName(name));
  }

  Rect globalBounds() const override;

 private:
  void insert(std::unique_ptr<DisplayObject> child, std::size_t index);

  std::vector<std::unique_ptr<DisplayObject>> children_;
};

// A drawn clip with frames 1..totalFrames, stopped on frame 1 at first.
class Clip : public Container {
 public:
  Clip(std::string name, int totalFrames);
  ~Clip() override;

  int currentFrame() const { return current_; }
  int totalFrames() const { return total_; }
  bool isPlaying() const { return playing_; }

  // Frame numbers outside 1..totalFrames are clamped.
  void gotoAndStop(int frame);
  void gotoAndPlay(int frame);
  void play() { setPlaying(true); }
  void stop() { setPlaying(false); }
  // Both stop the clip; they stay put at the last and at the first frame.
  void nextFrame();
  void prevFrame();

  // Runs each time the playhead enters `frame`; one script per frame, a new
  // one replaces the old.
  void addFrameScript(int frame, std::function<void()> script);

 private:
  friend class Stage;
  // One display frame of a playing clip, wrapping from the last frame to 1.
  void advance();
  void enter(int frame);
  // Keeps the list of playing clips, so a frame visits only those.
  void setPlaying(bool playing);
  static const std::vector<Clip*>& playingClips();

  int total_;
  int current_ = 1;
  bool playing_ = false;
  std::map<int, std::function<void()>> scripts_;
};

enum class TextAlign { Left, Center };

class TextField : public DisplayObject {
 public:
  using DisplayObject::DisplayObject;

  // UTF-8, kept byte for byte.
  const std::string& text() const { return text_; }
  void setText(std::string text) { update(text_, std::move(text)); }
  // Drawn content: size in stage units and colour (0xRRGGBBAA).
  double fontSize() const { return fontSize_; }
  void setFontSize(double size) { update(fontSize_, size); }
  std::uint32_t textColor() const { return textColor_; }
  void setTextColor(std::uint32_t rgba) { update(textColor_, rgba); }
  // Centred lines also sit in the middle of the field's height.
  TextAlign align() const { return align_; }
  void setAlign(TextAlign align) { update(align_, align); }
  // Split at "\n", "\r" and "\r\n"; n breaks give n + 1 lines.
  std::vector<std::string> lines() const;

 private:
  std::string text_;
  double fontSize_ = 18;
  std::uint32_t textColor_ = 0xFFFFFFFF;
  TextAlign align_ = TextAlign::Left;
};

// A leaf that answers the pointer; the backend draws its look.
class Button : public DisplayObject {
 public:
  explicit Button(std::string name = {}, std::string label = {})
      : DisplayObject(std::move(name)), label_(std::move(label)) {}

  // Empty when the button shows no text.
  const std::string& label() const { return label_; }
  void setLabel(std::string label) { update(label_, std::move(label)); }

 private:
  std::string label_;
};

}  // namespace plat
