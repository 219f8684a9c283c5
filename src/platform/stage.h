#pragma once
// The stage: owns the root of the display tree, finds what lies under the
// pointer and delivers press, release, click and double click to it.
//
// Every event bubbles from its target through the target's ancestors (the
// root included) to the stage's own listeners; the path and each object's
// listeners are fixed before the first listener runs. A release that lands
// on the object that took the press is followed by a click; on an object
// that opts in (itself or an ancestor doubleClickEnabled) a second click
// within doubleClickMs of the first is a double click instead, when neither
// press moved further than stillSlop: a drag is a click, never half of a
// double click.
//
// On every display frame, before the frame listeners, each clip in the tree
// that plays as the frame begins moves on one frame, in the tree's order.

#include <functional>
#include <memory>

#include "platform/display.h"
#include "platform/event_loop.h"
#include "platform/listener_list.h"

namespace plat {

class Channel;

class Stage {
 public:
  static constexpr double doubleClickMs = 500;
  static constexpr double stillSlop = 8;  // stage units

  Stage(EventLoop& loop, double width, double height);
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  // Named "root".
  Container& root() { return *root_; }
  const Container& root() const { return *root_; }
  double width() const { return width_; }
  double height() const { return height_; }
  // The last pointer position, in stage coordinates.
  double mouseX() const { return pointer_.x; }
  double mouseY() const { return pointer_.y; }

  // The topmost visible, mouse-enabled object under the point, deepest
  // first; null over nothing. Any visible object blocks what lies under it.
  // Objects parked beyond the stage's edges are out of reach: a point
  // outside the stage rectangle hits nothing.
  DisplayObject* hitTest(double x, double y) const;

  // Stage listeners hear every event after the tree; a release listener
  // hears every release, also over nothing or off the stage.
  ListenerId onStage(MouseEventType type, std::function<void(MouseEvent&)> listener);
  void offStage(ListenerId id);

  // How long from a frame's handlers until its picture is seen, as the
  // backend measured it (0 headless): the time pictures lately took to reach
  // the display, plus half the frame they stay up for. A drawing that
  // follows the sound, such as a beat clock, shows what will be heard by
  // then.
  double displayLagMs() const { return displayLagMs_; }
  void setDisplayLagMs(double ms) { displayLagMs_ = ms; }
  // What will have been heard of a channel when this frame's picture is
  // seen: its position, plus the display lag while it plays on. The
  // drawings that follow a sound read this one.
  double seenPositionMs(const Channel& channel) const;

  // Event thread: where the backend and the test driver hand in the pointer.
  void pointerDown(double x, double y);
  void pointerMove(double x, double y);
  void pointerUp(double x, double y);

 private:
  void dispatch(MouseEventType type, DisplayObject* target);
  void click(DisplayObject& target);
  void advanceClips();

  EventLoop& loop_;
  double width_, height_;
  std::unique_ptr<Container> root_;
  Point pointer_;
  ListenerList<MouseEvent> listeners_;
  ObjectRef pressed_;
  Point pressedAt_;
  bool movedSincePress_ = false;
  ObjectRef firstClick_;  // the first click of a possible double click
  double firstClickMs_ = 0;
  double displayLagMs_ = 0;
  // The loop keeps its frame tickers for good; this lets ours outlive us.
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace plat
