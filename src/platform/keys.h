#pragma once
// Key-down events from the device. Only the back key reaches the app (the
// backend maps Escape, Backspace and the Android back key to it); its
// handlers run in registration order, and the default action (leaving the
// app) runs after them unless one of them prevented it.

#include <functional>

#include "platform/event_loop.h"
#include "platform/listener_list.h"

namespace plat {

enum class Key { Back, Other };

class KeyEvent {
 public:
  explicit KeyEvent(Key key) : key_(key) {}

  Key key() const { return key_; }
  void preventDefault() { defaultPrevented_ = true; }
  bool defaultPrevented() const { return defaultPrevented_; }
  // No later handler gets the event; the default action still runs unless prevented.
  void stopImmediatePropagation() { stopped_ = true; }
  bool propagationStopped() const { return stopped_; }

 private:
  Key key_;
  bool defaultPrevented_ = false;
  bool stopped_ = false;
};

class KeyDispatcher {
 public:
  // A handler added while a key is being handled first hears the next key.
  ListenerId onKeyDown(std::function<void(KeyEvent&)> handler);
  void off(ListenerId id);
  void setDefaultAction(std::function<void()> action) { defaultAction_ = std::move(action); }

  // Returns whether the default action ran. Keys other than Back are
  // dropped unheard.
  bool keyDown(Key key);

 private:
  ListenerList<KeyEvent> handlers_;
  std::function<void()> defaultAction_;
};

}  // namespace plat
