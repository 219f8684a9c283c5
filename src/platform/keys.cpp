/*
 * Delivers Back to the handlers, looking each up just before its call so that one removed
 * meanwhile is skipped, then runs the default action unless prevented.
 */
#include "platform/keys.h"

namespace plat {

ListenerId KeyDispatcher::onKeyDown(std::function<void(KeyEvent&)> handler) {
  return handlers_.add(std::move(handler));
}

void KeyDispatcher::off(ListenerId id) { handlers_.remove(id); }

bool KeyDispatcher::keyDown(Key key) {
  if (key != Key::Back) return false;
  KeyEvent event(key);
  for (ListenerId id : handlers_.due()) {
    if (event.propagationStopped()) break;
    if (auto handler = handlers_.find(id)) handler(event);
  }
  // Without a default action the answer is false even if nothing prevented it.
  if (event.defaultPrevented() || !defaultAction_) return false;
  auto action = defaultAction_;  // a copy: the action may replace itself
  action();
  return true;
}

}  // namespace plat
