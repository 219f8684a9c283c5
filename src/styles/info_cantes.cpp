/*
 * Builds the panel's text fields and back button, then refreshes the texts by polling. The
 * selection is kept as a reference, so each frame reads its current value and no caller has to
 * announce a change.
 */
#include "styles/info_cantes.h"

#include <memory>
#include <string>
#include <string_view>

#include "styles/clip_info.h"

namespace velzora {
namespace {

constexpr double kWidth = 560;
constexpr double kHeight = 700;
constexpr double kInset = 24;

struct FieldLook {
  // Index 0 is a placeholder that keeps the rows in step with infocante. The last field ends at
  // 270 + 340 = 610, where the back button starts (700 - 90).
  double y, height, fontSize;
};
// Title, performers, length, key and capo, then the verse or explanation.
constexpr std::array<FieldLook, 6> kFieldLooks{{
    {0, 0, 0}, {80, 40, 28}, {130, 32, 22}, {170, 32, 22}, {210, 32, 22}, {270, 340, 22}}};

}  // namespace

InfoCantesPanel::InfoCantesPanel(const std::string& selection, plat::EventLoop& loop)
    : plat::Clip("InfoCantes", 1), selection_(selection) {
  setWidth(kWidth);
  setHeight(kHeight);
  setArt("info_panel");
  auto heading = std::make_unique<plat::TextField>("titulocante01");
  heading->setText("Información");
  heading->setFontSize(20);
  heading->setTextColor(0xd98c1fFF);
  heading->setMouseEnabled(false);
  titulocante01 = &addChild(std::move(heading), {kInset, 24, kWidth - 2 * kInset, 32});
  for (std::size_t n = 1; n < infocante.size(); ++n) {
    auto field = std::make_unique<plat::TextField>("infocante0" + std::to_string(n));
    field->setFontSize(kFieldLooks[n].fontSize);
    field->setMouseEnabled(false);
    infocante[n] = &addChild(std::move(field), {kInset, kFieldLooks[n].y, kWidth - 2 * kInset, kFieldLooks[n].height});
  }
  auto back = std::make_unique<plat::Button>("BotonVolver", "Volver");
  back->setArt("tab_button");
  // Centred: 560 / 2 - 90 = 190, which leaves 190 on either side of the 180 wide button.
  BotonVolver = &addChild(std::move(back), {kWidth / 2 - 90, kHeight - 90, 180, 64});

  BotonVolver->on(plat::MouseEventType::Press, [this](plat::MouseEvent&) { volver(); });
  loop.onFrame([this] { siempreinfo(); });
}

void InfoCantesPanel::volver() { setVisible(false); }

void InfoCantesPanel::siempreinfo() {
  const styles::ClipInfoRecord* record = styles::findClipInfo(selection_);
  for (std::size_t n = 1; n < infocante.size(); ++n) {
    // Fields count from 0 and text fields from 1, so infocante[1] shows fields[0], the title.
    const std::string_view text = record ? record->fields[n - 1] : std::string_view{};
    // Runs every frame, so a text is set only when it differs.
    if (infocante[n]->text() != text) infocante[n]->setText(std::string(text));
  }
}

}  // namespace velzora
