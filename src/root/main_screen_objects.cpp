// The shell's own objects of the main screen: the dance builder's lists,
// panels and controls, the displays both modes share, the splash and the
// launch messages.

#include <memory>
#include <string>

#include "root/shell.h"
#include "root/shell_screens.h"
#include "services/palette.h"
#include "services/placer.h"

namespace velzora {

void Shell::buildDanceBuilderObjects() {
  plat::Container& stage = parts_.platform.stage.root();
  Placer place(stage, parts_.shellScreens.danceBuilderDepth());

  parts_.styleBrowser.buildStyleBrowserObjects(place);
  parts_.danceList.buildDanceListObjects(
      place, {parts_.compasSideMenu.botonmenu, parts_.clipCatalogue.botonspeed, parts_.clipCatalogue.botonguitarra,
              parts_.styleBrowser.probando2});

  parts_.styleBrowser.buildClipInfoPanel(place);
  parts_.savedDances.buildSavedDancesPanel(place);
  parts_.karaoke.buildKaraokeObjects(
      place, KaraokeUses{parts_.platform, loadingDisplay, *this, parts_.danceList, *this, screen,
                         [this](TablaoPalo palo) { parts_.styleBrowser.showCompasListAlone(palo); }});
  // The menu opener stays in reach over the my-dances panel's cover, whose
  // side menu slides over it; the karaoke pages lie over the opener.
  stage.setChildIndex(parts_.shellScreens.botonmenu2, stage.getChildIndex(parts_.savedDances.MiBaile));
}

void Shell::buildSharedDisplays() {
  plat::Container& stage = parts_.platform.stage.root();
  Placer place(stage, stage.numChildren());
  // The volume fader shows while a side menu is open: it lies on the menu's
  // body, between the entries and the version.
  parts_.danceList.buildVolumeFader(place);
  loadingDisplay.build(place);
  splash = place.clip("splash", {0, 0, plat::kStageWidth, plat::kStageHeight}, 0x120c0aFF);
  splash->setArt("splash");
  caption(*splash, "Velzora", 48);
  // The name sits in the middle of the splash's rosette.
  auto* name = splash->child<plat::TextField>("rotulo");
  name->setY(405);
  name->setAlign(plat::TextAlign::Center);
}

void Shell::buildLaunchMessages() {
  plat::Container& stage = parts_.platform.stage.root();
  const std::string& language = parts_.platform.device.languageCode();
  const auto onDismiss = [this] { continueToMainScreen(); };
  Mensaje01 = &stage.addChild(std::make_unique<Mensaje01_1>(language, onDismiss));
  Mensaje03 = &stage.addChild(std::make_unique<Mensaje03_5>(language, onDismiss));
  Mensaje04 = &stage.addChild(std::make_unique<Mensaje04_4>(language, onDismiss));
}

}  // namespace velzora
