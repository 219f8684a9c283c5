// The shell's own objects of the main screen: the dance builder's lists,
// panels and controls, the displays both modes share, the splash and the
// launch messages.

#include <cstdint>
#include <memory>
#include <string>

#include "root/app_root.h"
#include "root/shell.h"
#include "services/palette.h"
#include "services/placer.h"
#include "styles/style_list_table.h"

namespace velzora {
namespace {

constexpr std::uint32_t kAlegriasColour = 0x2f5d8aFF;
constexpr std::uint32_t kSoleaColour = 0x7a3434FF;
constexpr std::uint32_t kPanelColour = 0x1d2430F4;

// The track tabs stand in a row over the style lists.
constexpr double kTabsX = 20;
constexpr double kTabsY = 140;
constexpr double kTabStep = 124;
// Style lists scroll behind a window of four rows and a little, from y 209.
constexpr double kStyleListX = 20;
constexpr double kStyleListY = 209;
constexpr plat::Rect kStyleWindow{20, 209, 600, 252};
constexpr double kPreviewParkedX = 5000;

}  // namespace

void Shell::buildDanceBuilderObjects() {
  plat::Container& stage = root().platform.stage.root();
  Placer place(stage, root().danceBuilderDepth());

  // The clips named after three tracks lie under those tracks' tabs.
  const auto tabAt = [](styles::TrackTab track) {
    return plat::Rect{kTabsX + kTabStep * double(track), kTabsY, TrackTabClip::kWidth, TrackTabClip::kHeight};
  };
  cante = place.decoration("cante", tabAt(styles::TrackTab::Cante), kIconColour);
  Guitarra = place.decoration("Guitarra", tabAt(styles::TrackTab::Guitarra), kIconColour);
  Baile = place.decoration("Baile", tabAt(styles::TrackTab::Baile), kIconColour);
  for (TrackTabClip*& tab : root().tabs) {
    const auto track = styles::TrackTab(&tab - root().tabs.data());
    tab = place.add(std::make_unique<TrackTabClip>(root(), track), tabAt(track), 0);
  }

  // In the order of their masks; the lists scroll behind their windows.
  StyleList* Shell::* const lists[] = {&Shell::AlegriasCante, &Shell::AlegriasGuitarra, &Shell::AlegriasCompas,
                                       &Shell::AlegriasBaile,  &Shell::SoleaCante,       &Shell::SoleaGuitarra,
                                       &Shell::SoleaBaile,     &Shell::SoleaCompas};
  for (std::size_t n = 0; n < styles::kStyleLists.size(); ++n) {
    const styles::StyleListSpec& spec = styles::kStyleLists[n];
    auto list = std::make_unique<StyleList>(root(), spec);
    const plat::Rect at{kStyleListX, kStyleListY, list->width(), list->height()};
    this->*lists[n] = place.add(std::move(list), at, spec.palo == 0 ? kSoleaColour : kAlegriasColour);
  }
  for (int n = 1; n <= 8; ++n) Mascara[std::size_t(n)] = place.clip("Mascara" + std::to_string(n), kStyleWindow, 0xFFFFFFFF);

  root().probando2 = place.add(std::make_unique<MenuTema>(root()), {kPreviewParkedX, 620, MenuTema::kWidth, MenuTema::kHeight}, 0);

  root().buildDanceListObjects(place);

  InfoCantes = place.add(std::make_unique<InfoCantesPanel>(root()), {40, 200, 560, 700}, 0x1d2430FF);
  MiBaile = place.add(std::make_unique<MisBailes>(MisBailesUses{root().platform.loop, *this, *this, *this, root()}), MisBailes::kBounds, 0);
  root().buildKaraokeObjects(place, KaraokeUses{root().platform, loadingDisplay, *this, root(), *this});
  // The menu opener stays in reach over the my-dances panel's cover, whose
  // side menu slides over it; the karaoke pages lie over the opener.
  stage.setChildIndex(root().botonmenu2, stage.getChildIndex(MiBaile));
}

void Shell::buildSharedDisplays() {
  plat::Container& stage = root().platform.stage.root();
  Placer place(stage, stage.numChildren());
  // The volume track starts at stage x 256, where its taps are measured from.
  // Shown while a side menu is open: it lies on the menu's body, between the
  // entries and the version.
  fader2 = place.add(std::make_unique<FaderVolumen_208>(root()), {FaderVolumen_208::kTrackStageX, 905, 300, 70},
                     0x3a3a3aE0);
  fader2->setArt("volume_fader");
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
