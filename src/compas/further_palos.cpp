#include "compas/further_palos.h"

#include <memory>
#include <string_view>

#include "compas/compas_player.h"
#include "loopplayer/palo_table.h"
#include "services/numbered_name.h"

namespace velzora {
namespace {

struct FurtherPalo {
  std::string_view name;
  PaloIndex basePalo;  // whose handler the press runs too
};

// In alphabetical order, as the buttons stand.
constexpr std::array<FurtherPalo, MasPalos_190::kNames> kFurtherPalos{{
    {"Abandolao", PaloIndex::BuleriasAlGolpe},
    {"Alborea", PaloIndex::BuleriasAl12},
    {"Bamberas", PaloIndex::Alegrias},
    {"Cabales", PaloIndex::Seguiriya},
    {"Caña", PaloIndex::Alegrias},
    {"Cantiñas", PaloIndex::Alegrias},
    {"Caracoles", PaloIndex::Alegrias},
    {"Colombiana", PaloIndex::Rumba},
    {"Farruca", PaloIndex::Tientos},
    {"Garrotín", PaloIndex::Tientos},
    {"Mariana", PaloIndex::Tientos},
    {"Martinete", PaloIndex::Seguiriya},
    {"Mirabrás", PaloIndex::Alegrias},
    {"Polo", PaloIndex::Alegrias},
    {"Romance", PaloIndex::Alegrias},
    {"Solea x Bulería", PaloIndex::Alegrias},
    {"Taranto", PaloIndex::Tientos},
    {"Zambra", PaloIndex::Tientos},
}};

// The base palo's title shows until this delay has passed.
constexpr double kRenameDelayMs = 10;

// Three columns of six, read down the left column first, from below the side
// menu's opener down to where the loops hint may stand.
constexpr int kRows = 6;
constexpr double kRowTop = 180;
constexpr double kRowStep = 60;
constexpr double kColumnWidth = 193;
constexpr std::array<double, 3> kColumnX{20, 223, 426};

}  // namespace

MasPalos_190::MasPalos_190(CompasPlayer& player, plat::EventLoop& loop)
    : plat::Clip("maspalos", 1), player_(player), loop_(loop) {
  for (int n = 1; n <= kNames; ++n) {
    const FurtherPalo& palo = kFurtherPalos[std::size_t(n - 1)];
    auto& button = addChild(std::make_unique<plat::Button>(numberedName("boton", n), std::string(palo.name)));
    button.setX(kColumnX[std::size_t((n - 1) / kRows)]);
    button.setY(kRowTop + kRowStep * ((n - 1) % kRows));
    button.setWidth(kColumnWidth);
    button.setHeight(kRowStep - 6);
    button.setFill(0x5A3A22FF);
    button.setArt("menu_entry");
    button.on(plat::MouseEventType::Press, [this, n](plat::MouseEvent&) { maspalos(n); });
    button.on(plat::MouseEventType::Press, [&player, base = palo.basePalo](plat::MouseEvent&) { player.cargarpalo(paloEntry(base)); });
    boton[std::size_t(n)] = &button;
  }
}

void MasPalos_190::maspalos(int n) {
  setVisible(false);
  renombre = std::string(kFurtherPalos[std::size_t(n - 1)].name);
  loop_.after(kRenameDelayMs, [this] { renombrar(); });
}

void MasPalos_190::renombrar() { player_.Titulo->setText(renombre); }

}  // namespace velzora
