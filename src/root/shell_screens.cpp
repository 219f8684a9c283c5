#include "root/shell_screens.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace velzora {

namespace {

plat::Button* placeButton(plat::Container& stage, std::size_t depth, std::string name, std::string label,
                          plat::Rect at, std::uint32_t fill) {
  auto button = std::make_unique<plat::Button>(std::move(name), std::move(label));
  button->setX(at.x);
  button->setY(at.y);
  button->setWidth(at.width);
  button->setHeight(at.height);
  button->setFill(fill);
  button->setArt("menu_entry");
  return &stage.addChildAt(std::move(button), depth);
}

constexpr std::uint32_t kEntryColour = 0x8A1C1CFF;

// The side menu's entries, one under the other below the compás player's
// opener, above its credits and the volume fader that shows while it is open;
// as wide as the compás player's side menu's, so that every label is set at
// one size. The loops hint lies beneath them while the menu is open.
constexpr double kMenuEntryTop = 180;
constexpr double kMenuEntryStep = 100;
constexpr double kMenuEntryHeight = 88;
constexpr double kMenuEntryWidth = 340;

}  // namespace

void ShellScreens::buildShellScreens() {
  plat::Container& stage = parts_.platform.stage.root();
  buildHomeObjects(stage);
  buildSideMenuObjects(stage);
  buildOnlineObjects(stage);
}

std::size_t ShellScreens::danceBuilderDepth() const {
  const plat::DisplayObject* lowestOverlay = parts_.loopPatterns.fader;
  return lowestOverlay->parent()->getChildIndex(lowestOverlay);
}

void ShellScreens::buildHomeObjects(plat::Container& stage) {
  // The cover lies under the compás player, which stands on it. The dance
  // builder lies under the cover, hidden and out of reach while the compás
  // player shows: its content at the bottom (danceBuilderDepth()), over it
  // the solo-compás panel, then its side menu and the tutorial.
  auto cover = std::make_unique<plat::Clip>("tapatablao", 1);
  cover->setWidth(640);
  cover->setHeight(1136);
  cover->setFill(0x14100CFF);
  cover->setArt("backdrop");
  tapatablao = &stage.addChildAt(std::move(cover), 0);
  // The solo-compás panel is made with the compás player's loop panels.
  stage.setChildIndex(parts_.loopPatterns.fader, 0);

  // The dance builder's own title and menu opener lie under the cover too.
  auto title = std::make_unique<plat::TextField>("titulotablao");
  title->setX(160);
  title->setY(30);
  title->setWidth(320);
  title->setHeight(60);
  title->setFontSize(40);
  title->setMouseEnabled(false);
  titulotablao = &stage.addChildAt(std::move(title), 0);
  auto opener = std::make_unique<plat::Button>("botonmenu2");
  opener->setArt("menu_opener");
  opener->setX(10);
  opener->setY(20);
  opener->setWidth(70);
  opener->setHeight(70);
  opener->setFill(kEntryColour);
  botonmenu2 = &stage.addChildAt(std::move(opener), 0);

  // Under the compás player's side menu, which slides over it.
  logo = &stage.addChildAt(std::make_unique<plat::Clip>("logo", 1),
                           stage.getChildIndex(parts_.compasSideMenu.botonquitarmenu));
  logo->setX(250);
  logo->setY(1070);
  logo->setWidth(140);
  logo->setHeight(50);
  logo->setFill(0xC8A04AFF);
  logo->setArt("logo");
  logo->setMouseEnabled(false);  // a mark of the mode, never a control
  auto& logoText = logo->addChild(std::make_unique<plat::TextField>("textologo"));
  logoText.setText("Velzora");
  logoText.setFontSize(28);
  logoText.setWidth(140);
  logoText.setHeight(50);
  logoText.setMouseEnabled(false);
  logoText.setAlign(plat::TextAlign::Center);
}

void ShellScreens::buildSideMenuObjects(plat::Container& stage) {
  const auto underCover = [&] { return stage.getChildIndex(tapatablao); };
  // The closer lies under the menu and takes a tap anywhere else while open.
  botonquitarmenu2 =
      placeButton(stage, underCover(), "botonquitarmenu2", "", {-1500, 0, 640, 1136}, 0x00000060);
  botonquitarmenu2->setArt("shade");
  instanciamenuVantal = &stage.addChildAt(
      std::make_unique<MenuVantal>(std::string(parts_.platform.device.appVersion())), underCover());

  struct Entry {
    plat::Button** field;
    const char* name;
    const char* label;
  };
  const Entry entries[] = {
      {&BotonSoloCompas, "BotonSoloCompas", "Solo compás"}, {&BotonReproductor, "BotonReproductor", "Mi baile"},
      {&BotonKaraoke, "BotonKaraoke", "Karaoke"},           {&BotonTutorial, "BotonTutorial", "Tutorial"},
      {&BotonHome, "BotonHome", "Inicio"},                  {&BotonVelzora, "BotonVelzora", "Compás"},
  };
  double y = kMenuEntryTop;
  for (const Entry& entry : entries) {
    // Off-stage until the menu first opens.
    *entry.field = placeButton(stage, underCover(), entry.name, entry.label,
                               {MenuVantal::kParkedX, y, kMenuEntryWidth, kMenuEntryHeight}, kEntryColour);
    y += kMenuEntryStep;
  }

  tutoriales = &stage.addChildAt(std::make_unique<Tutorial_78>(), underCover());
  tutoriales->setVisible(false);

  // Over either mode.
  homemovieclip = &stage.addChild(std::make_unique<HomeScreen>(HomeScreen::Entries{
      .compas = [this] { iravelzora(); },
      .solea = [this] { irapalosolea(); },
      .alegrias = [this] { irapaloalegrias(); },
  }));
}

void ShellScreens::buildOnlineObjects(plat::Container& stage) {
  visorconexion = &stage.addChild(std::make_unique<VisorOnline>());
  gooffline = placeButton(stage, stage.numChildren(), "gooffline", "Offline", {470, 20, 100, 44}, 0x3A4A5AFF);
  gooffline->setArt("tab_button");

  const std::string& language = parts_.platform.device.languageCode();
  aviso01 = &stage.addChild(std::make_unique<AvisoEncuentraMasLoops_191>(language, [this] { quitaraviso(); }));
  aviso01->setVisible(false);
  aviso04online = &stage.addChild(std::make_unique<AvisoOffline_77>(language));
  aviso04online->setVisible(false);
  avisoalmacen = &stage.addChild(std::make_unique<AvisoAlmacen>(language));
}

}  // namespace velzora
