#include "compas/loop_patterns.h"

#include <memory>

#include "root/app_root.h"

namespace velzora {

namespace {

// Where the panels and the loops button stand when shown: the panels under
// the title, where the palo list stood; the button beside Play.
constexpr double kPanelX = 20;
constexpr double kPanelY = 110;
constexpr double kLoopsButtonX = 470;
constexpr double kLoopsButtonY = 680;
constexpr double kSoloCompasY = 300;

// The panel fields in the order of kPatternPanels.
constexpr std::array<LoopsPanel* LoopPatterns::*, kPatternPanelCount> kPanelFields{
    &LoopPatterns::Loopsalegrias, &LoopPatterns::Loopsbuleriasalgolpe, &LoopPatterns::Loopsbuleriasdejerez,
    &LoopPatterns::Loopsbuleriasen12, &LoopPatterns::Loopsfandangos, &LoopPatterns::Loopsrumba,
    &LoopPatterns::Loopsseguiriya, &LoopPatterns::Loopssevillanas, &LoopPatterns::Loopssolea,
    &LoopPatterns::Loopstangos, &LoopPatterns::Loopstientos,
};

}  // namespace

AppRoot& LoopPatterns::root() { return static_cast<AppRoot&>(*this); }

void LoopPatterns::buildPatternPanels() {
  plat::Container& stage = root().platform.stage.root();

  for (int panel = 0; panel < kPatternPanelCount; ++panel) {
    auto created = std::make_unique<LoopsPanel>(root(), panel);
    created->setX(kPanelX);
    created->setY(kPanelY);
    created->setVisible(false);
    this->*kPanelFields.at(static_cast<std::size_t>(panel)) = &stage.addChild(std::move(created));
  }

  auto loopsButton = std::make_unique<Mas_136>(root());
  loopsButton->setX(kLoopsButtonX);
  loopsButton->setY(kLoopsButtonY);
  loopsButton->setVisible(false);
  mas = &stage.addChild(std::move(loopsButton));

  auto soloCompas = std::make_unique<FaderSoloCompas_38>(root());
  soloCompas->setY(kSoloCompasY);
  soloCompas->setVisible(false);
  fader = &stage.addChild(std::move(soloCompas));
}

std::array<LoopsPanel*, kPatternPanelCount> LoopPatterns::loopPanels() const {
  std::array<LoopsPanel*, kPatternPanelCount> panels{};
  for (std::size_t i = 0; i < panels.size(); ++i) panels[i] = this->*kPanelFields[i];
  return panels;
}

void LoopPatterns::cancelSoloCompasStart() {
  if (fader != nullptr) fader->cancelPendingStarts();
}

}  // namespace velzora
