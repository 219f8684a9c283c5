#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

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

// What the text adds to the screen: the contrast of each pixel it drew
// against the same pixel without it, weakest first.
std::vector<double> drawnContrasts(const plat::OffscreenStage& withText, const plat::OffscreenStage& without,
                                   const plat::Rect& r) {
  std::vector<double> ratios;
  const int x0 = std::max(0, int(r.x)), y0 = std::max(0, int(r.y));
  const int x1 = std::min(withText.width(), int(std::ceil(r.x + r.width)));
  const int y1 = std::min(withText.height(), int(std::ceil(r.y + r.height)));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (difference(withText.pixel(x, y), without.pixel(x, y)) >= 48)
        ratios.push_back(contrast(withText.pixel(x, y), without.pixel(x, y)));
  std::sort(ratios.begin(), ratios.end());
  return ratios;
}

void check(const plat::DisplayObject& object, const std::string& path, const plat::OffscreenStage& withText,
           const plat::OffscreenStage& without) {
  const std::string here = path + "/" + object.name();
  std::string text;
  if (const auto* field = dynamic_cast<const plat::TextField*>(&object)) text = field->text();
  if (const auto* button = dynamic_cast<const plat::Button*>(&object)) text = button->label();
  if (!text.empty() && shown(object) && !unavailable(object)) {
    const std::vector<double> ratios = drawnContrasts(withText, without, object.globalContentRect());
    // Fewer pixels than a letter's worth: covered, or off the stage. The
    // edges of letters blend into what lies under them; their strokes
    // (the stronger part of the pixels) carry the contrast.
    if (ratios.size() >= 20) {
      const double strokes = ratios[ratios.size() * 6 / 10];
      EXPECT_GE(strokes, 4.5) << here << " \"" << text << "\": contrast " << strokes << ":1 (4.5:1 needed)";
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
    const DrawnWithAndWithoutText drawn(root);
    ASSERT_TRUE(drawn.ready());
    check(root, "", drawn.withText, drawn.without);
  }
}

}  // namespace
}  // namespace velzora::drawn_screens
