#pragma once
// Loudness as ITU-R BS.1770 measures it: K-weighted mean square over 400 ms
// blocks (75 % overlap), gated at -70 LUFS and 10 LU under the ungated
// mean, in LUFS of one channel. And the true peak: the highest level the
// signal reaches between its samples too, read four times per sample.

#include <vector>

namespace assetgen {

// -inf for silence. `wraps`: the sound is a loop, measured as heard round its end.
double integratedLoudness(const std::vector<float>& samples, bool wraps = false);

// Linear, at least the highest sample's magnitude.
double truePeak(const std::vector<float>& samples);

}  // namespace assetgen
