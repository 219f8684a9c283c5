/*
 * Turns one list spec into rows of buttons and passes their taps on to the browser. The
 * constructor first fixes each row's top and request field, then maps every field to its clip
 * address, and last builds the buttons, whose handlers carry only the row's key. A tap finds its
 * row again by that key, and the row's data goes to the browser. On each frame the whole list
 * follows a drag if there is one, and is then held between its clamps.
 */
#include "styles/style_list.h"

#include <memory>
#include <stdexcept>

#include "clips/clip_sources.h"
#include "styles/style_browser.h"

namespace velzora {
namespace {

// A row: the preview button, then the label button with the title over it;
// the mini player comes to stand at the right of the label.
constexpr double kListWidth = 600;
constexpr double kRowHeight = 56;
constexpr double kPreviewWidth = 70;
constexpr double kLabelX = 78;
constexpr double kLabelWidth = 248;
constexpr double kTitleInset = 12;
constexpr double kTitleSize = 20;

}  // namespace

StyleList::StyleList(StyleBrowser& browser, plat::Platform& platform, const ListDrags& drags,
                     const styles::StyleListSpec& spec)
    : plat::Clip(std::string(spec.instance), 1),
      browser_(browser),
      stage_(platform.stage.root()),
      drags_(drags),
      spec_(spec) {
  setWidth(kListWidth);
  setHeight(styles::kRowPitch * double(spec.rows.size()));
  setArt("style_list");

  for (std::size_t place = 0; place < spec.rows.size(); ++place) {
    const styles::StyleRow& data = spec.rows[place];
    // Key 0 of AlegriasCompas with offset 1 gives "urlalegrias1". The row keeps the address of its
    // table entry, so the table must outlive the list.
    rows_.push_back({&data, styles::kRowPitch * double(place),
                     std::string(spec.request) + std::to_string(data.key + spec.requestOffset)});
  }

  platform.loop.onFrame([this] { onEnterFrame(); });
  // Building a request fetches nothing; a preview's stream loads it.
  for (const Row& r : rows_)
    requests_[r.requestField] = clips::clipFileUrl(platform.settings.audioBaseUrl, r.data->file);
  for (const Row& r : rows_) buildRow(r);
}

void StyleList::buildRow(const Row& r) {
  const std::string key = std::to_string(r.data->key);
  auto label = std::make_unique<plat::Button>("botonestilo" + key);
  label->setArt("row_label");
  label->setDoubleClickEnabled(true);
  plat::Button& labelButton = addChild(std::move(label), {kLabelX, r.top, kLabelWidth, kRowHeight});
  // Passes no key: it adds whatever the browser holds as selected, so it relies on the Click
  // handler below having selected this row.
  labelButton.on(plat::MouseEventType::DoubleClick, [this](plat::MouseEvent&) { agregarlistado(); });
  labelButton.on(plat::MouseEventType::Click, [this, k = r.data->key](plat::MouseEvent&) { ira2estilo(k); });

  auto title = std::make_unique<plat::TextField>("tituloestilo" + key);
  title->setText(std::string(r.data->title));
  title->setFontSize(kTitleSize);
  // The title lies over the label button and would otherwise take the taps meant for it.
  title->setMouseEnabled(false);
  // Room for a title of two lines, a shorter one set in the middle.
  title->setAlign(plat::TextAlign::Center);
  // 52 of the row's 56, which leaves 2 above and 2 below.
  const double titleHeight = kRowHeight - 4;
  addChild(std::move(title), {kLabelX + kTitleInset, r.top + (kRowHeight - titleHeight) / 2, kLabelWidth - 2 * kTitleInset,
                              titleHeight});

  auto preview = std::make_unique<plat::Button>("boton2estilo" + key, "▶");
  preview->setArt("play_tile");
  plat::Button& previewButton = addChild(std::move(preview), {0, r.top, kPreviewWidth, kRowHeight});
  previewButton.on(plat::MouseEventType::Click, [this, k = r.data->key](plat::MouseEvent&) { iraestilo(k); });
}

const std::string& StyleList::request(std::string_view field) const {
  static const std::string none;
  const auto found = requests_.find(field);
  return found == requests_.end() ? none : found->second;
}

const StyleList::Row& StyleList::row(int key) const {
  for (const Row& r : rows_)
    if (r.data->key == key) return r;
  // Keys come from the tables, so an unknown one is a programming error.
  throw std::out_of_range(std::string(spec_.instance) + " has no row " + std::to_string(key));
}

double StyleList::rowTop(int key) const { return row(key).top; }

void StyleList::iraestilo(int key) {
  const Row& r = row(key);
  // With the list at y 209, the row at top 120 gives 330. The at() finds its entry because the
  // constructor stored one for every row.
  browser_.previewRow(*this, r.top + 1 + y(), *r.data, requests_.at(r.requestField));
}

void StyleList::ira2estilo(int key) { browser_.selectRow(*row(key).data); }

void StyleList::agregarlistado() { browser_.addSelection(); }

void StyleList::onEnterFrame() {
  if (drags_.dragged(spec_.drag)) {
    setY(stage_.mouseY() - drags_.grabOffset());
    browser_.probando2->setVisible(false);
  }
  // The clamps come after the drag and run without one too: a pointer at 400 with a grab offset of
  // 150 asks for 250 and gets 209.
  if (y() >= styles::kUpperClamp) setY(styles::kUpperClamp);
  if (y() <= spec_.lowerClamp) setY(spec_.lowerClamp);
}

}  // namespace velzora
