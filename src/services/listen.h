#pragma once
// How a part registers its handlers: a handler named at compile time, so each
// call is a plain member call of the part that owns it.

#include <functional>
#include <utility>

#include "platform/display.h"

namespace velzora {

inline void listen(plat::DisplayObject* control, plat::MouseEventType type, std::function<void()> handler) {
  control->on(type, [handler = std::move(handler)](plat::MouseEvent&) { handler(); });
}

template <auto handler, class Part>
void listen(Part& part, plat::DisplayObject* control, plat::MouseEventType type) {
  listen(control, type, [&part] { (part.*handler)(); });
}

}  // namespace velzora
