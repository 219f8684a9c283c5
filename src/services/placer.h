#pragma once
// Adds a part's objects to the stage one above the other from a given depth,
// each at its place, size and fill, so a part builds its own objects in the
// z-order the main screen keeps.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display.h"

namespace velzora {

class Placer {
 public:
  Placer(plat::Container& stage, std::size_t depth) : stage_(stage), depth_(depth) {}

  template <class T>
  T* add(std::unique_ptr<T> object, plat::Rect at, std::uint32_t fill) {
    object->setX(at.x);
    object->setY(at.y);
    object->setWidth(at.width);
    object->setHeight(at.height);
    object->setFill(fill);
    return &stage_.addChildAt(std::move(object), depth_++);
  }
  plat::Clip* clip(std::string name, plat::Rect at, std::uint32_t fill) {
    return add(std::make_unique<plat::Clip>(std::move(name), 1), at, fill);
  }
  // Drawn only: presses go through it to what lies under it.
  plat::Clip* decoration(std::string name, plat::Rect at, std::uint32_t fill) {
    plat::Clip* clip = this->clip(std::move(name), at, fill);
    clip->setMouseEnabled(false);
    return clip;
  }
  plat::Button* button(std::string name, std::string label, plat::Rect at, std::uint32_t fill) {
    return add(std::make_unique<plat::Button>(std::move(name), std::move(label)), at, fill);
  }
  plat::TextField* text(std::string name, plat::Rect at, double fontSize) {
    auto field = std::make_unique<plat::TextField>(std::move(name));
    field->setFontSize(fontSize);
    return add(std::move(field), at, 0);
  }

 private:
  plat::Container& stage_;
  std::size_t depth_;
};

// A caption on a placed clip, inset from its top left; it takes no touches.
inline void caption(plat::Clip& clip, std::string text, double fontSize) {
  auto& field = clip.addChild(std::make_unique<plat::TextField>("rotulo"));
  field.setText(std::move(text));
  field.setFontSize(fontSize);
  field.setX(16);
  field.setY(12);
  field.setWidth(clip.width() - 32);
  field.setHeight(fontSize * 1.6);
  field.setMouseEnabled(false);
}

}  // namespace velzora
