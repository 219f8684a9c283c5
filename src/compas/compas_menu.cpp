#include "compas/compas_menu.h"

#include <memory>

#include "compas/compas_layout.h"
#include "compas/compas_player.h"
#include "services/side_menu_margin.h"

namespace velzora {
namespace {

constexpr double kBodyWidth = 260;

}  // namespace

Menu::Menu(CompasPlayer& player, plat::EventLoop& loop, const std::string& version)
    : plat::Clip("instanciamenu", 1), player_(player), version_(version) {
  setWidth(kBodyWidth);
  setHeight(plat::kStageHeight);
  setFill(0x2B2B3BF0);
  setArt("side_menu");
  marginWindow_ = addSideMenuMargin(*this, kMenuOpenRestX, kMenuClosedX);
  // The markers peep out at the right edge of the metronome and clock entries.
  nubemetronomo = &addChild(std::make_unique<Nube>("nubemetronomo", 30, 80));
  nubemetronomo->setX(225);
  nubemetronomo->setY(150);
  nubemetronomo->setFill(0xFFD700FF);
  nubemetronomo->setArt("menu_marker");
  nubereloj = &addChild(std::make_unique<Nube>("nubereloj", 30, 80));
  nubereloj->setX(225);
  nubereloj->setY(250);
  nubereloj->setFill(0xFFD700FF);
  nubereloj->setArt("menu_marker");

  // The credits card, between the entries and the volume fader, ends where
  // the entries end; its words stand centred on it, clear of its rim.
  bexta = &addChild(std::make_unique<plat::Clip>("bexta", 1));
  bexta->setX(0);
  bexta->setY(680);
  bexta->setWidth(220);
  bexta->setHeight(140);
  bexta->setFill(0x000000CC);
  bexta->setArt("credits_panel");
  auto& credits = bexta->addChild(std::make_unique<plat::TextField>("creditos"));
  credits.setX(14);
  credits.setY(18);
  credits.setWidth(192);
  credits.setHeight(104);
  credits.setFontSize(22);
  credits.setAlign(plat::TextAlign::Center);
  credits.setMouseEnabled(false);
  credits.setText("Velzora\nRitmo flamenco\npara practicar");

  textoversion = &addChild(std::make_unique<plat::TextField>("textoversion"));
  // The version and the credits button stand below the volume fader that
  // shows while the menu is open.
  textoversion->setX(20);
  textoversion->setY(980);
  textoversion->setWidth(220);
  textoversion->setHeight(40);
  textoversion->setFontSize(22);
  textoversion->setMouseEnabled(false);

  copyright = &addChild(std::make_unique<plat::Button>("copyright", "©"));
  copyright->setArt("tab_button");
  copyright->setX(0);
  copyright->setY(1040);
  copyright->setWidth(220);
  copyright->setHeight(70);

  // The first frame's script.
  loop.onFrame([this] { siempremenu(); });
  bexta->setVisible(false);
  copyright->setDoubleClickEnabled(true);
  copyright->on(plat::MouseEventType::DoubleClick, [this](plat::MouseEvent&) { mostrarverdad(); });
}

void Menu::siempremenu() {
  // The version is read at the first start-up step, after the menu exists;
  // it never changes, so copying it every frame writes it once in effect.
  textoversion->setText(version_);
  nubemetronomo->setVisible(player_.metronomoactivado);
  nubereloj->setVisible(player_.metronomoactivado || player_.palosactivados);
}

void Menu::mostrarverdad() { bexta->setVisible(true); }

}  // namespace velzora
