/*
 * Dispatches a recipe on its variant type, passing the seed to every generator except silence,
 * which is simply frameCount() zeros.
 */
#include "render.h"

namespace assetgen {

std::vector<float> render(const Recipe& recipe, std::uint64_t seed) {
  struct {
    std::uint64_t seed;
    std::vector<float> operator()(const RhythmLoop& r) const { return renderLoop(r, seed); }
    std::vector<float> operator()(const DanceClip& c) const { return renderClip(c, seed); }
    std::vector<float> operator()(const Silence& s) const { return std::vector<float>(std::size_t(frameCount(s))); }
    std::vector<float> operator()(const KaraokeStem& s) const { return renderKaraokeStem(s, seed); }
  } draw{seed};
  // A recipe type that no overload above accepts stops the build here.
  return std::visit(draw, recipe);
}

}  // namespace assetgen
