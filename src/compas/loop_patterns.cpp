/*
 * Builds the loop-pattern panels, the loops button and the solo-compás panel, hidden, and keeps
 * plain pointers to them while the stage owns them. One panel index ties the parts together: it
 * picks the row of kPatternPanels a panel is built from and the field that holds it. The loops
 * button and the player reach the panels through loopPanels, which needs buildPatternPanels to
 * have run.
 */
#include "compas/loop_patterns.h"

#include <memory>

#include "compas/compas_player.h"
#include "loopplayer/loop_player.h"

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

// Only stores what it is given; the stage objects come later, in buildPatternPanels. around_ is a
// copy, but its reference members still refer to the root's own objects.
LoopPatterns::LoopPatterns(plat::Platform& platform, AllSound& allSound, LoopPlayer& player, CompasPlayer& compas,
                           const ColourStates& colours, const CompasSurroundings& around)
    : platform_(platform),
      allSound_(allSound),
      player_(player),
      compas_(compas),
      colours_(colours),
      around_(around) {}

void LoopPatterns::buildPatternPanels() {
  plat::Container& stage = platform_.stage.root();

  for (int panel = 0; panel < kPatternPanelCount; ++panel) {
    auto created = std::make_unique<LoopsPanel>(platform_, player_, compas_, colours_, panel);
    created->setX(kPanelX);
    created->setY(kPanelY);
    created->setVisible(false);
    // The index chooses the member to fill: panel 0 goes into Loopsalegrias, panel 10 into
    // Loopstientos. Reordering kPatternPanels without kPanelFields would put panels under the
    // wrong names.
    this->*kPanelFields.at(static_cast<std::size_t>(panel)) = &stage.addChild(std::move(created));
  }

  auto loopsButton = std::make_unique<Mas_136>(*this, player_, around_.mainStore);
  loopsButton->setX(kLoopsButtonX);
  loopsButton->setY(kLoopsButtonY);
  loopsButton->setVisible(false);
  mas = &stage.addChild(std::move(loopsButton));

  auto soloCompas = std::make_unique<FaderSoloCompas_38>(platform_, allSound_, *this, around_.danceBuilderPalo);
  soloCompas->setY(kSoloCompasY);
  soloCompas->setVisible(false);
  fader = &stage.addChild(std::move(soloCompas));
}

// Gives null pointers until buildPatternPanels has run.
std::array<LoopsPanel*, kPatternPanelCount> LoopPatterns::loopPanels() const {
  std::array<LoopsPanel*, kPatternPanelCount> panels{};
  for (std::size_t i = 0; i < panels.size(); ++i) panels[i] = this->*kPanelFields[i];
  return panels;
}

void LoopPatterns::setSoloCompasStartValues() {
  velocidadmaximasolocompas = 240;
  velocidadminimasolocompas = 120;
  velocidadactualsolocompas = 140;
}

void LoopPatterns::cancelSoloCompasStart() {
  // The panel is null until buildPatternPanels has run, and a stop before that has no start to
  // withdraw.
  if (fader != nullptr) fader->cancelPendingStarts();
}

}  // namespace velzora
