#include "karaoke/beat_grid.h"

#include <cmath>

namespace velzora::karaoke {

GridStep placeOnGrid(double p, double beatMs, int endBeat, std::int64_t yagregado) {
  GridStep step;
  step.yagregado = yagregado;
  if (p > double(endBeat) * beatMs) {
    step.ends = true;
    step.beat = 12;
    return step;
  }
  // The division may land a hair off a multiple of B; k x B <= p < (k + 1) x B decides.
  double k = std::floor(p / beatMs);
  if (k * beatMs > p) k -= 1;
  if ((k + 1) * beatMs <= p) k += 1;
  if (k < 1 || k * beatMs == p) return step;

  const long window = long(k);
  if (window == 1) {
    step.firstMaskY = kRestY;
    return step;
  }
  step.beat = int((window - 2) % 12) + 1;
  const int compas = int((window - 2) / 12) + 1;
  if (step.beat == 1 && compas >= 2 && std::size_t(compas) < kLineOffset.size()) step.firstMaskY = kLineOffset[std::size_t(compas)] + yagregado - kRestY;
  if (step.beat == 12 && compas <= kLastScrollingCompas) step.yagregado -= kScrollPerFrame;
  return step;
}

}  // namespace velzora::karaoke
