/*
 * Builds one pattern panel from its row of kPatternPanels and plays the pattern whose button is
 * pressed. A press looks up the pattern's row, loads its loop and tempo range into the loop
 * player, moves the highlight to its icon and starts playback with Stop showing in place of Play.
 * Buttons and icons are numbered from 1, and the same number finds the pattern's row.
 */
#include "compas/pattern_panel.h"

#include <memory>
#include <string>

#include "compas/compas_player.h"
#include "loopplayer/loop_player.h"

namespace velzora {

namespace {

// Two columns of three rows; each row a pattern button with its icon at the
// right. The panel ends left of the side menu's opener, which stays in reach.
constexpr double kPanelWidth = 505;
constexpr double kTitleHeight = 50;
constexpr double kRowHeight = 84;
// The right column's icon ends at 10 + 248 + 176 + 10 + 52 = 496, just inside the panel's 505;
// widening a button or icon needs a wider panel.
constexpr double kColumnWidth = 248;
constexpr double kButtonWidth = 176;
constexpr double kButtonHeight = 70;
constexpr double kIconSize = 52;

}  // namespace

// An index outside kPatternPanels throws in the base initializer, before any child is created.
LoopsPanel::LoopsPanel(plat::Platform& platform, LoopPlayer& player, CompasPlayer& compas, const ColourStates& colours,
                       int panelIndex)
    : plat::Clip(std::string(kPatternPanels.at(static_cast<std::size_t>(panelIndex)).object), 1),
      platform_(platform),
      player_(player),
      compas_(compas),
      colours_(colours),
      panelIndex_(panelIndex) {
  const PatternPanel& panel = kPatternPanels.at(static_cast<std::size_t>(panelIndex));
  setWidth(kPanelWidth);
  // Room for three rows, 50 + 3 * 84 + 10 = 312, whatever the palo's pattern count; more than six
  // patterns would run out below.
  setHeight(kTitleHeight + 3 * kRowHeight + 10);
  setFill(0x1E1410E6);
  setArt("pattern_panel");

  auto title = std::make_unique<plat::TextField>("titulo");
  title->setText(std::string("Loops · ") + std::string(panel.title));
  title->setFontSize(26);
  title->setX(16);
  title->setY(10);
  title->setWidth(kPanelWidth - 32);
  title->setHeight(36);
  title->setMouseEnabled(false);
  addChild(std::move(title));

  for (int n = 1; n <= panel.patterns; ++n) {
    // Fills row by row: n = 4 gives column 3 % 2 = 1 and row 3 / 2 = 1, so x = 258 and y = 134.
    const double x = 10 + ((n - 1) % 2) * kColumnWidth;
    const double y = kTitleHeight + ((n - 1) / 2) * kRowHeight;

    auto button = std::make_unique<plat::Button>("patron" + std::to_string(n), "Loop " + std::to_string(n));
    button->setX(x);
    button->setY(y);
    button->setWidth(kButtonWidth);
    button->setHeight(kButtonHeight);
    button->setFill(0x8A3B1FFF);
    button->setArt("menu_entry");
    patron_.at(static_cast<std::size_t>(n)) = &addChild(std::move(button));

    auto icon = std::make_unique<plat::Clip>("Loop" + std::to_string(n), 1);
    icon->setX(x + kButtonWidth + 10);
    icon->setY(y + (kButtonHeight - kIconSize) / 2);
    icon->setWidth(kIconSize);
    icon->setHeight(kIconSize);
    icon->setFill(0xF2B233FF);
    icon->setArt("loop_icon");
    icon->setMouseEnabled(false);
    loop_.at(static_cast<std::size_t>(n)) = &addChild(std::move(icon));
  }

  // Has to follow the loop above, since it recolours the icons that loop creates.
  quitarcolores();
  for (int n = 1; n <= panel.patterns; ++n) {
    patron(n)->on(plat::MouseEventType::Press, [this, n](plat::MouseEvent&) { accionpatron(n); });
  }
}

int LoopsPanel::patternCount() const { return kPatternPanels.at(static_cast<std::size_t>(panelIndex_)).patterns; }

// Resets all icons because the panel does not remember which one was marked.
void LoopsPanel::quitarcolores() {
  for (int n = 1; n <= patternCount(); ++n) Loop(n)->setColorTransform(colours_.quitarcolor);
}

// Plays whatever the player holds, so the pattern must be loaded first.
void LoopsPanel::darlealplay() {
  compas_.moviestop->setVisible(true);
  compas_.movieplay->setVisible(false);
  player_.playAnew();
}

void LoopsPanel::accionpatron(int n) {
  const PatternRow* row = patternRow(panelIndex_, n);
  // Without a row for this number, the current loop, its highlight and the play state stay as they
  // are.
  if (row == nullptr) return;
  player_.load({row->loopCode, row->minimum, row->maximum, row->baseTempo, row->firstLoop, double(row->knobX)});
  quitarcolores();
  // Comes after quitarcolores, which would otherwise wipe the new mark too.
  Loop(n)->setColorTransform(colours_.ponercolor);
  darlealplay();
}

}  // namespace velzora
