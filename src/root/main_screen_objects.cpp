// The shell's own objects of the main screen: the dance builder's lists,
// panels and controls, the displays both modes share, the splash and the
// launch messages.

#include <memory>
#include <string>

#include "root/app_root.h"
#include "root/shell.h"
#include "services/palette.h"
#include "services/placer.h"

namespace velzora {

void Shell::buildDanceBuilderObjects() {
  plat::Container& stage = root().platform.stage.root();
  Placer place(stage, root().danceBuilderDepth());

  root().styleBrowser.buildStyleBrowserObjects(place);
  root().danceList.buildDanceListObjects(
      place, {root().compasSideMenu.botonmenu, root().clipCatalogue.botonspeed, root().clipCatalogue.botonguitarra,
              root().styleBrowser.probando2});

  root().styleBrowser.buildClipInfoPanel(place);
  root().savedDances.buildSavedDancesPanel(place);
  root().karaoke.buildKaraokeObjects(
      place, KaraokeUses{root().platform, loadingDisplay, *this, root().danceList, *this, screen,
                         [this](TablaoPalo palo) { root().styleBrowser.showCompasListAlone(palo); }});
  // The menu opener stays in reach over the my-dances panel's cover, whose
  // side menu slides over it; the karaoke pages lie over the opener.
  stage.setChildIndex(root().botonmenu2, stage.getChildIndex(root().savedDances.MiBaile));
}

void Shell::buildSharedDisplays() {
  plat::Container& stage = root().platform.stage.root();
  Placer place(stage, stage.numChildren());
  // The volume fader shows while a side menu is open: it lies on the menu's
  // body, between the entries and the version.
  root().danceList.buildVolumeFader(place);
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
  plat::Container& stage = root().platform.stage.root();
  const std::string& language = root().platform.device.languageCode();
  const auto onDismiss = [this] { continueToMainScreen(); };
  Mensaje01 = &stage.addChild(std::make_unique<Mensaje01_1>(language, onDismiss));
  Mensaje03 = &stage.addChild(std::make_unique<Mensaje03_5>(language, onDismiss));
  Mensaje04 = &stage.addChild(std::make_unique<Mensaje04_4>(language, onDismiss));
}

}  // namespace velzora
