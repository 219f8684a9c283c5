#include "styles/track_tabs.h"

#include <array>
#include <memory>
#include <string>

#include "styles/style_browser.h"

namespace velzora {
namespace {

struct TabLook {
  std::string_view clip;
  std::string_view button;
  std::string_view label;
  void (StyleBrowser::*handler)();
};

// By track, in the order of styles::TrackTab.
constexpr std::array<TabLook, 4> kTabs{{
    {"Compas_17", "BotonCompas", "Compás", &StyleBrowser::mostrarcompas},
    {"Cante_18", "BotonCante", "Cante", &StyleBrowser::mostrarcante},
    {"guitarra_19", "BotonGuitarra", "Guitarra", &StyleBrowser::mostrarguitarra},
    {"baile_20", "BotonBaile", "Baile", &StyleBrowser::mostrarbaile},
}};

}  // namespace

TrackTabClip::TrackTabClip(StyleBrowser& browser, plat::EventLoop& loop, styles::TrackTab track)
    : plat::Clip(std::string(kTabs[std::size_t(track)].clip), 1), track_(track) {
  const TabLook& look = kTabs[std::size_t(track)];
  auto tabButton = std::make_unique<plat::Button>(std::string(look.button), std::string(look.label));
  tabButton->setArt("track_tab");
  button = &addChild(std::move(tabButton), {0, 0, kWidth, kHeight});
  button->on(plat::MouseEventType::Click, [&browser, handler = look.handler](plat::MouseEvent&) { (browser.*handler)(); });
  loop.onFrame([this, &browser] { markChosen(browser); });
}

// The tab of the list that shows stands out; the tabs keep no state of
// their own, they read the lists.
void TrackTabClip::markChosen(StyleBrowser& browser) {
  const StyleList* list = browser.styleList(browser.tabsPalo(), track_);
  button->setArt(list && list->visible() ? "track_tab_chosen" : "track_tab");
}

}  // namespace velzora
