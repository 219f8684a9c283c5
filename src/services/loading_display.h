#pragma once
// The loading display that the dance list and the karaoke share: a bar whose
// width is the loaded fraction, the picture drawn with it, and a text; a
// message stands framed on a card of its own. Each
// user shows it as its owner, so a stop of one leaves the other's load
// showing.

#include <cstdint>
#include <string>

#include "platform/display.h"

namespace velzora {

class Placer;

enum class LoadingOwner { None, DanceList, Karaoke };

class LoadingDisplay {
 public:
  // Places the message's card, the bar, its picture and the text, in that order.
  void build(Placer& place);

  // A download opened: the text says nothing is loaded yet; what shows stays.
  void opened(LoadingOwner who);
  // Shows the bar at the loaded fraction, in whole percent, and the text.
  void showProgress(LoadingOwner who, std::uint64_t loaded, std::uint64_t total);
  // Shows a message in the text; the bar stays as it is unless it goes.
  enum class Bar { Stays, Goes };
  void showMessage(LoadingOwner who, const std::string& message, Bar bar = Bar::Stays);
  // Hides all of it if `who` shows it now.
  void hide(LoadingOwner who);
  // Hides all of it, whoever shows it.
  void hide();
  // Marks who shows it now, as a show would.
  void claim(LoadingOwner who) { owner_ = who; }

  LoadingOwner owner() const { return owner_; }
  plat::Clip* bar() const { return bar_; }
  plat::Clip* picture() const { return picture_; }
  plat::TextField* text() const { return text_; }
  plat::Clip* card() const { return card_; }

  // Whole percent of loaded over total, halves going up; nothing known is 0.
  static int percentLoaded(std::uint64_t loaded, std::uint64_t total);

 private:
  void placeBar(double y);

  plat::Clip* bar_ = nullptr;
  plat::Clip* picture_ = nullptr;
  plat::TextField* text_ = nullptr;
  plat::Clip* card_ = nullptr;
  LoadingOwner owner_ = LoadingOwner::None;
};

}  // namespace velzora
