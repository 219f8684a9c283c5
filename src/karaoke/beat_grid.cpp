#include "karaoke/beat_grid.h"

#include <cmath>

namespace velzora::karaoke {

GridStep placeOnGrid(double p, double beatMs, int endBeat, double yagregado, double frameMs) {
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
    step.firstMaskY = double(kRestY);
    return step;
  }
  step.beat = int((window - 2) % 12) + 1;
  const int compas = int((window - 2) / 12) + 1;
  if (step.beat == 1 && compas >= 2 && std::size_t(compas) < kLineOffset.size())
    step.firstMaskY = double(kLineOffset[std::size_t(compas)]) + yagregado - double(kRestY);
  // Kept to a millionth of a pixel: 2 px a frame at 30 frames a second
  // stays 2 exactly, with no rounding error adding up over a song.
  if (step.beat == 12 && compas <= kLastScrollingCompas)
    step.yagregado -= std::round(kScrollPxPerSecond * frameMs * 1000) / 1e6;
  return step;
}

}  // namespace velzora::karaoke
