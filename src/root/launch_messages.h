#pragma once
// The three launch messages: a welcome on the first launch, a request for
// wished loops on the third, a request for a review on the fifth. Each
// reads the device language once, when it is made, and hides itself when
// its button is pressed.

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/display.h"

namespace velzora {

// The three lines a message shows in one language.
struct LaunchTexts {
  std::string_view language;
  std::array<std::string_view, 3> lines;
};

class LaunchMessage : public plat::Clip {
 public:
  // texto00 .. texto03; the messages with three fields leave texto[3] null.
  std::array<plat::TextField*, 4> texto{};
  plat::Button* botonquitarmensaje01 = nullptr;

  // Hides the message and lets start-up go on.
  void quitarmensaje01();

 protected:
  // `firstFilled` is the first text field that takes the language's lines;
  // a language without lines of its own gets the first entry's (English).
  LaunchMessage(std::string name, int textFields, int firstFilled, std::span<const LaunchTexts> texts,
                std::string_view language, std::function<void()> onDismiss);

 private:
  std::function<void()> onDismiss_;
};

class Mensaje01_1 final : public LaunchMessage {
 public:
  Mensaje01_1(std::string_view language, std::function<void()> onDismiss);
};

class Mensaje03_5 final : public LaunchMessage {
 public:
  Mensaje03_5(std::string_view language, std::function<void()> onDismiss);
};

class Mensaje04_4 final : public LaunchMessage {
 public:
  Mensaje04_4(std::string_view language, std::function<void()> onDismiss);
};

}  // namespace velzora
