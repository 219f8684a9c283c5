#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "drawn_screens.h"
#include "platform/sdl/offscreen_stage.h"

namespace velzora::drawn_screens {
namespace {

// WCAG's relative luminance of an sRGB colour, 0xRRGGBB.. (alpha ignored).
double luminance(std::uint32_t rgba) {
  const auto linear = [](std::uint32_t c) {
    const double v = double(c & 0xFF) / 255;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(rgba >> 24) + 0.7152 * linear(rgba >> 16) + 0.0722 * linear(rgba >> 8);
}

double contrast(std::uint32_t a, std::uint32_t b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// `over` laid on the opaque `under` with over's alpha.
std::uint32_t blend(std::uint32_t over, std::uint32_t under) {
  const double a = double(over & 0xFF) / 255;
  std::uint32_t out = 0xFF;
  for (int shift : {24, 16, 8}) {
    const double v = double((over >> shift) & 0xFF) * a + double((under >> shift) & 0xFF) * (1 - a);
    out |= std::uint32_t(std::lround(v)) << shift;
  }
  return out;
}

// The text colour as drawn: through every colour transform above it.
std::uint32_t shownColour(const plat::DisplayObject& object, std::uint32_t rgba) {
  double c[4] = {double(rgba >> 24), double((rgba >> 16) & 0xFF), double((rgba >> 8) & 0xFF), double(rgba & 0xFF)};
  for (const plat::DisplayObject* o = &object; o; o = o->parent()) {
    const plat::ColorTransform t = o->colorTransform();
    c[0] = c[0] * t.redMultiplier + t.redOffset;
    c[1] = c[1] * t.greenMultiplier + t.greenOffset;
    c[2] = c[2] * t.blueMultiplier + t.blueOffset;
    c[3] = c[3] * t.alphaMultiplier + t.alphaOffset;
  }
  std::uint32_t out = 0;
  for (int i = 0; i < 4; ++i) out = (out << 8) | std::uint32_t(std::clamp(std::lround(c[i]), 0L, 255L));
  return out;
}

bool shown(const plat::DisplayObject& object) {
  for (const plat::DisplayObject* o = &object; o; o = o->parent())
    if (!o->visible() || o->isMask()) return false;
  return true;
}

// Items in the unavailable colour state are inactive controls, which the
// contrast rule leaves out.
bool unavailable(const plat::DisplayObject& object) {
  double alpha = 1;
  for (const plat::DisplayObject* o = &object; o; o = o->parent()) alpha *= o->colorTransform().alphaMultiplier;
  return alpha <= 0.5;
}

int difference(std::uint32_t a, std::uint32_t b) {
  int d = 0;
  for (int shift : {24, 16, 8}) d += std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF));
  return d;
}

struct Verdict {
  int glyphPixels = 0;
  int readable = 0;
  double worst = 21;
};

// Compares the text's colour with what lies under each pixel the text drew.
Verdict judge(const plat::OffscreenStage& withText, const plat::OffscreenStage& without, const plat::Rect& r,
              std::uint32_t colour) {
  Verdict v;
  const int x0 = std::max(0, int(r.x)), y0 = std::max(0, int(r.y));
  const int x1 = std::min(withText.width(), int(std::ceil(r.x + r.width)));
  const int y1 = std::min(withText.height(), int(std::ceil(r.y + r.height)));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const std::uint32_t under = without.pixel(x, y);
      if (difference(withText.pixel(x, y), under) < 48) continue;
      ++v.glyphPixels;
      const double ratio = contrast(blend(colour, under), under);
      v.worst = std::min(v.worst, ratio);
      if (ratio >= 4.5) ++v.readable;
    }
  return v;
}

void check(const plat::DisplayObject& object, const std::string& path, const plat::OffscreenStage& withText,
           const plat::OffscreenStage& without) {
  const std::string here = path + "/" + object.name();
  if (awaitingArtwork(object)) return;
  std::uint32_t colour = 0;
  std::string text;
  if (const auto* field = dynamic_cast<const plat::TextField*>(&object)) {
    colour = field->textColor();
    text = field->text();
  } else if (const auto* button = dynamic_cast<const plat::Button*>(&object)) {
    colour = plat::SceneRenderer::kLabelColour;
    text = button->label();
  }
  if (!text.empty() && shown(object) && !unavailable(object)) {
    const Verdict v = judge(withText, without, object.globalContentRect(), shownColour(object, colour));
    // Fewer pixels than a letter's worth: covered, or off the stage.
    if (v.glyphPixels >= 20) {
      EXPECT_GE(double(v.readable) / v.glyphPixels, 0.9)
          << here << " \"" << text << "\": contrast down to " << v.worst << ":1 (4.5:1 needed)";
    }
  }
  if (const auto* container = dynamic_cast<const plat::Container*>(&object))
    for (std::size_t i = 0; i < container->numChildren(); ++i) check(*container->childAt(i), here, withText, without);
}

// Every text on the main screens reads at WCAG AA (4.5:1) against what is
// drawn under it.
TEST(Contrast, TextsOnTheMainScreensStandOutFromWhatLiesUnderThem) {
  for (const Screen& screen : screens()) {
    SCOPED_TRACE(screen.name);
    screens_test::ScreensApp s;
    screen.reach(s);
    const plat::Container& root = s.driver.platform().stage.root();
    plat::OffscreenStage withText(int(plat::kStageWidth), int(plat::kStageHeight));
    plat::OffscreenStage without(int(plat::kStageWidth), int(plat::kStageHeight));
    ASSERT_TRUE(withText.ready() && without.ready());
    withText.draw(root);
    without.draw(root, /*withText=*/false);
    check(root, "", withText, without);
  }
}

}  // namespace
}  // namespace velzora::drawn_screens
