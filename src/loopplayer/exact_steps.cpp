#include "loopplayer/exact_steps.h"

#include <cmath>

namespace velzora {

ExactRun exactRunFrom(double base, double step) {
  ExactRun run{base, 0, 0};
  if (!(base >= 1) || !(step > 0) || !std::isfinite(base)) return run;
  int exponent = 0;
  std::frexp(base, &exponent);  // base in [2^(exponent-1), 2^exponent)
  const double top = std::ldexp(1.0, exponent);
  const double ulp = std::ldexp(1.0, exponent - 53);
  const double inUlps = step / ulp;  // exact: a power-of-two scale
  if (!(inUlps < 0x1p52)) return run;
  if (inUlps - std::floor(inUlps) == 0.5) return run;
  const double d = std::nearbyint(inUlps) * ulp;
  if (!(d > 0)) return run;
  // The last k whose sum still lies below the power of two.
  auto steps = static_cast<std::int64_t>(std::floor((top - base) / d));
  while (steps > 0 && base + static_cast<double>(steps) * d >= top) --steps;
  run.d = d;
  run.steps = steps;
  return run;
}

}  // namespace velzora
