#include "guitar.h"

#include <cmath>

#include "envelope.h"

namespace assetgen {

double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

std::vector<float> pluck(double hz, double seconds, double brightness, Rng& rng) {
  // The loop filter (a two-point average) delays half a sample; a first-order
  // allpass takes up the fraction left so the string is in tune.
  const double period = double(kSampleRate) / hz - 0.5;
  const std::size_t length = std::size_t(period);
  const double fraction = period - double(length);
  const double allpass = (1.0 - fraction) / (1.0 + fraction);
  // Low strings ring longer than high ones.
  const double t60 = 1.2 + 3.0 * std::exp(-hz / 250.0);
  const double loss = std::pow(10.0, -3.0 / (t60 * hz));

  std::vector<double> line(length);
  double smooth = 0.0;
  for (double& s : line) {
    smooth += brightness * (rng.bipolar() - smooth);
    s = smooth;
  }
  // Plucking a fifth of the way along damps the harmonics that have a node there.
  const std::size_t pickAt = std::max<std::size_t>(1, length / 5);
  std::vector<double> excitation(line);
  for (std::size_t i = pickAt; i < length; ++i) line[i] = excitation[i] - excitation[i - pickAt];
  // The string rests at zero: an offset left in the line would ring on as long as the note.
  double offset = 0;
  for (double s : line) offset += s / double(length);
  for (double& s : line) s -= offset;

  std::vector<float> out(std::size_t(seconds * kSampleRate));
  std::size_t pos = 0;
  double previous = 0.0, apIn = 0.0, apOut = 0.0;
  for (float& o : out) {
    const double current = line[pos];
    const double averaged = loss * 0.5 * (current + previous);
    previous = current;
    apOut = allpass * averaged + apIn - allpass * apOut;
    apIn = averaged;
    line[pos] = apOut;
    o = float(current);
    pos = (pos + 1) % length;
  }
  const std::size_t attack = std::min(out.size(), msToFrames(0.4));
  for (std::size_t i = 0; i < attack; ++i) out[i] *= float(i) / float(attack);
  fadeOutTail(out, 60);
  return out;
}

void strum(Track& track, std::span<const int> notes, std::int64_t at, const Strum& how, Rng& rng) {
  for (std::size_t k = 0; k < notes.size(); ++k) {
    const std::size_t string = how.down ? k : notes.size() - 1 - k;
    const double delayMs = double(k) * how.spreadMs * rng.around(1.0, 0.2);
    const auto note = pluck(midiToHz(notes[string]), how.ringSeconds, how.brightness * rng.around(1.0, 0.1), rng);
    // Later strings of a strum are caught a little lighter.
    const float gain = how.gain * float(rng.around(1.0, 0.12)) * (1.0f - 0.05f * float(k));
    track.add(note, at + std::int64_t(msToFrames(delayMs)), gain * 0.3f);
  }
}

}  // namespace assetgen
