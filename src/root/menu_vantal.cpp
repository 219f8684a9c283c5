/*
 * Builds the side-menu clip in its closed place, with the version, a credits button and a credits
 * panel that starts hidden. The clip does not move itself: ShellScreens slides its x frame by
 * frame, using the constants of this class.
 */
#include "root/menu_vantal.h"

#include <memory>
#include <utility>

#include "services/side_menu_margin.h"

namespace velzora {

MenuVantal::MenuVantal(std::string version) : plat::Clip("instanciamenuVantal", 1) {
  setX(kClosedX);
  setWidth(300);
  setHeight(1136);
  setFill(0x2B211AF8);
  setArt("side_menu");
  // Kept in a member because the clip owns the returned object; dropping the pointer would destroy
  // it at once.
  marginWindow_ = addSideMenuMargin(*this, kOpenRestX, kClosedX);

  auto& versionText = addChild(std::make_unique<plat::TextField>("textoversion"));
  versionText.setText(std::move(version));
  versionText.setFontSize(18);
  versionText.setX(20);
  versionText.setY(1040);
  versionText.setWidth(120);
  versionText.setHeight(30);
  textoversion = &versionText;

  auto& credits = addChild(std::make_unique<plat::Button>("copyright", "©"));
  credits.setX(200);
  credits.setY(1030);
  credits.setWidth(60);
  credits.setHeight(60);
  credits.setDoubleClickEnabled(true);
  credits.on(plat::MouseEventType::DoubleClick, [this](plat::MouseEvent&) { mostrarverdad(); });
  credits.setArt("tab_button");
  copyright = &credits;

  auto& panel = addChild(std::make_unique<plat::Clip>("bexta", 1));
  // Below the entries, above the volume fader that shows while the menu is open.
  panel.setX(20);
  // The panel spans y 775 to 890, and the names inside keep a margin of 10: 10 + 95 + 10 = 115.
  panel.setY(775);
  panel.setWidth(260);
  panel.setHeight(115);
  panel.setFill(0x000000E0);
  panel.setArt("credits_panel");
  auto& names = panel.addChild(std::make_unique<plat::TextField>("creditos"));
  names.setText("Velzora\nRitmo flamenco para practicar");
  names.setFontSize(18);
  names.setX(10);
  names.setY(10);
  names.setWidth(240);
  names.setHeight(95);
  panel.setVisible(false);
  bexta = &panel;
}

// Once shown, the credits stay for the rest of the run.
void MenuVantal::mostrarverdad() { bexta->setVisible(true); }

}  // namespace velzora
