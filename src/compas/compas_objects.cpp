// The compás player's objects on the main screen, bottom to top.

#include <memory>
#include <string>
#include <string_view>

#include "compas/compas_layout.h"
#include "compas/compas_player.h"
#include "compas/compas_side_menu.h"

namespace velzora {
namespace {

using Box = plat::Rect;

// The container takes ownership of the new object, so the pointer returned here and by the two
// helpers below is a plain view, valid as long as the object stays in its parent.
plat::Button* addButton(plat::Container& stage, std::string_view name, std::string_view label, Box box,
                        std::uint32_t fill) {
  auto& button = stage.addChild(std::make_unique<plat::Button>(std::string(name), std::string(label)), box);
  button.setFill(fill);
  return &button;
}

plat::TextField* addText(plat::Container& parent, std::string_view name, std::string_view text, Box box,
                         double fontSize) {
  auto& field = parent.addChild(std::make_unique<plat::TextField>(std::string(name)), box);
  field.setText(std::string(text));
  field.setFontSize(fontSize);
  field.setMouseEnabled(false);
  return &field;
}

// A drawn picture laid over a control; taps go through it to the control.
plat::Clip* addPicture(plat::Container& stage, std::string_view name, std::string_view text, Box box,
                       std::uint32_t fill) {
  auto& clip = stage.addChild(std::make_unique<plat::Clip>(std::string(name), 1), box);
  clip.setFill(fill);
  clip.setMouseEnabled(false);
  // An empty text adds no field at all. Otherwise the field is inset by 10 at each side and 8 at
  // top and bottom: on a list entry of 300 by 45 it measures 280 by 29.
  if (!text.empty()) addText(clip, "texto", text, {10, 8, box.width - 20, box.height - 16}, 28)->setAlign(plat::TextAlign::Center);
  return &clip;
}

// Entry i of the palo list stands at y 120 + 49 * i, so i = 3 gives 267. The step exceeds the
// entry height of 45 by 4, which is the gap between entries.
constexpr double kListTop = 120;
constexpr double kListStep = 49;
constexpr double kEntryWidth = 300;
constexpr double kEntryHeight = 45;
constexpr double kSubmenuTop = 200;
constexpr double kSubmenuStep = 80;
constexpr std::uint32_t kEntryFill = 0x7A2E1FFF;
constexpr std::uint32_t kNoFill = 0;

constexpr double kInstrumentTop = 750;
// Wide enough that the longest caption, "Palmas y cajón", keeps off the tile's rim.
constexpr double kInstrumentWidth = 146;
constexpr double kInstrumentHeight = 112;
// Each tile starts 156 after the one before: the tile width of 146 plus a gap of 10. A change of
// width needs new values here.
constexpr std::array<double, 4> kInstrumentX{13, 169, 325, 481};  // palmas, cajón, nudillos, palmas y cajón

// Accents count from 1, so slot 0 is only a filler. The step of 155 is the side of 135 plus a gap
// of 20.
constexpr std::array<double, 5> kAccentX{0, 20, 175, 330, 485};
constexpr double kAccentSide = 135;

// The entries come to y 150, 250, 350 and 450. Menu sets its metronome and clock markers at y 150
// and 250 in its own body, so the first two entries and the markers have to move together.
constexpr double kMenuEntryTop = 150;
constexpr double kMenuEntryStep = 100;

}  // namespace

// The backdrop comes first so that the bar and the entries are drawn over it. The palo list is
// built in its shown place and the submenu off-stage; from then on both are shown and hidden by
// moving x, not by visibility.
void CompasPlayer::buildPaloList(plat::Container& stage) {
  NubeNegra = &stage.addChild(std::make_unique<Nube>("NubeNegra", 520, 750));
  NubeNegra->setX(kNubeOverList);
  NubeNegra->setY(105);
  barramenupalo = addPicture(stage, "barramenupalo", "", {0, 0, plat::kStageWidth, 100}, 0x3A1F14FF);
  barramenupalo->setArt("top_bar");
  Titulo = addText(stage, "Titulo", "Palos", {150, 25, 310, 50}, 34);
  BotonPalo = addButton(stage, "BotonPalo", "Palos", {20, 20, 120, 60}, 0xA0522DFF);
  BotonPalo->setArt("tab_button");

  // Each entry is a pair in one box: a button without a caption that takes the press, and over it
  // a picture with the text that lets taps through. Slot i of both arrays belongs to entry i of
  // the table, which the show, hide and lookup code relies on.
  for (std::size_t i = 0; i < kPaloListEntries.size(); ++i) {
    const PaloListEntry& entry = kPaloListEntries[i];
    const Box box{kPaloListShownX, kListTop + kListStep * double(i), kEntryWidth, kEntryHeight};
    listButtons_[i] = addButton(stage, entry.buttonName, "", box, kEntryFill);
    listButtons_[i]->setArt("menu_entry");
    listLabels_[i] = addPicture(stage, entry.labelName, entry.text, box, kNoFill);
  }
  for (std::size_t i = 0; i < kBuleriasEntries.size(); ++i) {
    const PaloListEntry& entry = kBuleriasEntries[i];
    const double y = kSubmenuTop + kSubmenuStep * double(i);
    buleriasButtons_[i] = addButton(stage, entry.buttonName, "", {kBuleriasParkedX, y, 340, 64}, kEntryFill);
    buleriasButtons_[i]->setArt("menu_entry");
    buleriasLabels_[i] = addPicture(stage, entry.labelName, entry.text, {kBuleriasParkedX, y, 340, 64}, kNoFill);
  }
}

namespace {

// The object of the palo list or the Bulerías submenu whose entry has `name`
// in `field`; the objects stand in the order of the entries.
template <class Object>
Object* entryObject(std::string_view name, std::string_view PaloListEntry::*field,
                    const std::array<Object*, CompasPlayer::kPaloListSize>& list,
                    const std::array<Object*, CompasPlayer::kBuleriasSize>& bulerias) {
  // The palo list is searched before the submenu, so a name found in both would give the palo
  // list's object.
  for (std::size_t i = 0; i < list.size(); ++i)
    if (kPaloListEntries[i].*field == name) return list[i];
  for (std::size_t i = 0; i < bulerias.size(); ++i)
    if (kBuleriasEntries[i].*field == name) return bulerias[i];
  // A name in neither table gives null. backLeadsHome reads the x of the button it asks for at
  // once, so that button's name must stay in the tables.
  return nullptr;
}

}  // namespace

plat::Button* CompasPlayer::paloListButton(std::string_view name) const {
  return entryObject(name, &PaloListEntry::buttonName, listButtons_, buleriasButtons_);
}

plat::Clip* CompasPlayer::paloListLabel(std::string_view name) const {
  return entryObject(name, &PaloListEntry::labelName, listLabels_, buleriasLabels_);
}

void CompasPlayer::buildAccompaniment(plat::Container& stage) {
  auto buttonBox = [](std::size_t i) { return Box{kInstrumentX[i], kInstrumentTop, kInstrumentWidth, kInstrumentHeight}; };
  // The icon is centred across its tile: (146 - 80) / 2 = 33, so the first icon stands at x 46. It
  // ends 78 below the tile's top, and the caption starts at 82.
  auto iconBox = [](std::size_t i) { return Box{kInstrumentX[i] + (kInstrumentWidth - 80) / 2, kInstrumentTop + 8, 80, 70}; };
  auto captionBox = [](std::size_t i) { return Box{kInstrumentX[i], kInstrumentTop + 82, kInstrumentWidth, 28}; };
  constexpr std::uint32_t kButtonFill = 0x4A2A1AFF;

  // Under the palmas y cajón tile: what stands in its place while the palo offers no palmas y cajón.
  FondoPalmasyCajon = addPicture(stage, "FondoPalmasyCajon", "", buttonBox(3), kButtonFill);
  FondoPalmasyCajon->setArt("instrument_tile_unavailable");
  FondoPalmasyCajon->setMouseEnabled(false);
  BotonPalmas = addButton(stage, "BotonPalmas", "", buttonBox(0), kButtonFill);
  BotonCajon = addButton(stage, "BotonCajon", "", buttonBox(1), kButtonFill);
  BotonNudillos = addButton(stage, "BotonNudillos", "", buttonBox(2), kButtonFill);
  BotonPalmasyCajon = addButton(stage, "BotonPalmasyCajon", "", buttonBox(3), kButtonFill);
  for (plat::Button* button : {BotonPalmas, BotonCajon, BotonNudillos, BotonPalmasyCajon})
    button->setArt("instrument_button");

  // The palmas icon's colour transform as placed is the source of the colour states.
  IconoPalmass = addPicture(stage, "IconoPalmass", "", iconBox(0), 0xE8B04BFF);
  IconoPalmass->setColorTransform(plat::ColorTransform{});
  IconoCajons = addPicture(stage, "IconoCajons", "", iconBox(1), 0xC0703AFF);
  // Shares the cajón tile's box with IconoCajons and lies over it. elegirinstrumento gives both
  // the same colour from the Cajon flag, so the tile shows the right state with either picture.
  IconoPalmass2 = addPicture(stage, "IconoPalmass2", "", iconBox(1), 0xE8B04BFF);
  IconoNudilloss = addPicture(stage, "IconoNudilloss", "", iconBox(2), 0x9C8B7AFF);
  IconoPalmasyCajons = addPicture(stage, "IconoPalmasyCajons", "", iconBox(3), 0xD4883FFF);
  IconoPalmass->setArt("icon_palmas");
  IconoPalmass2->setArt("icon_palmas");
  IconoCajons->setArt("icon_cajon");
  IconoNudilloss->setArt("icon_nudillos");
  IconoPalmasyCajons->setArt("icon_palmas_cajon");

  // The array's numbers do not follow the tiles: 1 is the first tile, 2 the third and 3 the
  // fourth. The second tile's caption has a field of its own, which cargarpalo rewrites for Soleá.
  textovelzora[1] = addText(stage, "textovelzora1", "Palmas", captionBox(0), 20);
  textocajon = addText(stage, "textocajon", "Cajón", captionBox(1), 20);
  textovelzora[2] = addText(stage, "textovelzora2", "Nudillos", captionBox(2), 20);
  textovelzora[3] = addText(stage, "textovelzora3", "Palmas y cajón", captionBox(3), 18);
  for (plat::TextField* caption : {textovelzora[1], textocajon, textovelzora[2], textovelzora[3]})
    caption->setAlign(plat::TextAlign::Center);
}

// The accents are built parked below at y 1500; mostrarmetronomo brings them up to y 400 and
// ocultarmetronomo sends them back. The number n is both the slot in the arrays and the text on
// the marker.
void CompasPlayer::buildAccents(plat::Container& stage) {
  for (int n = 1; n <= 4; ++n) {
    const Box box{kAccentX[std::size_t(n)], kAccentsParkedY, kAccentSide, kAccentSide};
    const std::string number = std::to_string(n);
    BotonAcento[std::size_t(n)] = addButton(stage, "BotonAcento" + number, "", box, 0x4A2A1AFF);
    BotonAcento[std::size_t(n)]->setArt("accent_button");
    Imagen2Acento[std::size_t(n)] = addPicture(stage, "Imagen2Acento" + number, number, box, 0xE8B04BFF);
    Imagen2Acento[std::size_t(n)]->setArt("accent_marker");
  }
  // This heading is not parked with the accents: it stands at y 540, just under their shown bottom
  // edge of 535, and showStartLooks hides it by visibility.
  TextoAcento2 = addPicture(stage, "TextoAcento2", "Acentos", {20, 540, 600, 36}, kNoFill);
}

void CompasPlayer::buildPlayerControls(plat::Container& stage) {
  movieplay = &stage.addChild(std::make_unique<Play>(*this));
  moviestop = &stage.addChild(std::make_unique<Stop>(*this));
  // Play and Stop share one spot, so showing one goes with hiding the other. Other methods read a
  // visible movieplay as "stopped", which makes its visibility state and not just looks. The casts
  // give the list a single element type.
  for (plat::Clip* control : {static_cast<plat::Clip*>(movieplay), static_cast<plat::Clip*>(moviestop)}) {
    control->setX(60);
    control->setY(580);
  }
  Relojitode12 = &stage.addChild(std::make_unique<Reloj12>(*this));
  Relojitode3 = &stage.addChild(std::make_unique<Reloj3>(*this));
  Relojitode4 = &stage.addChild(std::make_unique<Reloj4>(*this));
  Relojitode5 = &stage.addChild(std::make_unique<Reloj5>(*this));
  for (BeatClock* clock : std::array<BeatClock*, 4>{Relojitode12, Relojitode3, Relojitode4, Relojitode5}) {
    // Only x is off-stage here; y is already the shown one. mostrarreloj moves one clock to x 240,
    // and ocultarreloj parks all four again.
    clock->setX(kClocksParkedX);
    clock->setY(kClockShownY);
  }
  // The clocks must exist by now, as their pointers are handed over. They go in the order 12, 4,
  // 5, 3, which differs from the order they are built in above.
  player_.followWith({Relojitode12, Relojitode4, Relojitode5, Relojitode3});
  // Added last of what buildCompasObjects makes, so this panel lies over the lists, tiles and
  // clocks when it shows.
  maspalos = &stage.addChild(std::make_unique<MasPalos_190>(*this, platform_.loop));
}

// Nothing is put on the stage yet. The buttons and the menu body exist only after
// buildCompasSideMenu, and mostrarmetronomo and mostrarreloj use botonquitarmenu without a check,
// so it has to run before them.
CompasSideMenu::CompasSideMenu(plat::Platform& platform, CompasPlayer& compas, const CompasSurroundings& around)
    : platform_(platform), compas_(compas), around_(around) {}

void CompasSideMenu::buildCompasSideMenu() {
  plat::Container& stage = platform_.stage.root();
  // Below the top bar, whose right end holds the online indicator and switch.
  menu1 = addPicture(stage, "menu1", "", {525, 105, 100, 70}, 0x5A3A22FF);
  menu1->setArt("menu_tab");
  botonmenu = addButton(stage, "botonmenu", "Menú", {530, 110, 90, 60}, 0xA0522DFF);
  botonmenu->setArt("tab_button");
  // As large as the stage, but it starts off-stage to the left. It is added before the menu body
  // and the entries, so they lie over it and still take their own taps.
  botonquitarmenu = addButton(stage, "botonquitarmenu", "", {kCloserStartX, 0, plat::kStageWidth, plat::kStageHeight},
                              0x00000055);
  botonquitarmenu->setArt("shade");
  // Menu keeps a reference to the version string and reads it every frame. The text may therefore
  // be filled in later, but the string must outlive the menu.
  instanciamenu = &stage.addChild(std::make_unique<Menu>(compas_, platform_.loop, around_.version));
  instanciamenu->setX(kMenuClosedX);
  const std::array<std::pair<plat::Button* CompasSideMenu::*, std::string_view>, 4> entries{{
      {&CompasSideMenu::BotonMetronomo, "Metrónomo"},
      {&CompasSideMenu::BotonReloj, "Reloj"},
      {&CompasSideMenu::Botonmaspalos, "Más palos"},
      {&CompasSideMenu::BotonHome1, "Inicio"},
  }};
  // Runs parallel to the table above: position i names the button whose field and caption stand at
  // position i there, so both must be reordered together.
  const std::array<std::string_view, 4> names{"BotonMetronomo", "BotonReloj", "Botonmaspalos", "BotonHome1"};
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Box box{kMenuEntriesParkedX, kMenuEntryTop + kMenuEntryStep * double(i), 340, 80};
    this->*entries[i].first = addButton(stage, names[i], entries[i].second, box, 0x7A2E1FFF);
    (this->*entries[i].first)->setArt("menu_entry");
  }
}

}  // namespace velzora
