// The three stems of a karaoke song, played from its sheet: the palmas in
// the palo's compás, the guitarra strumming the player's chord chart, and the
// cante singing each lyric line, one syllable a beat, on the chart's harmony.

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>
#include <string>

#include "envelope.h"
#include "guitar.h"
#include "karaoke_stem.h"
#include "percussion.h"
#include "render.h"
#include "track.h"
#include "voice.h"

namespace assetgen {

namespace karaoke = velzora::karaoke;

namespace {

// The three peaks together stay just under full scale; the voice leads.
constexpr float kPalmasPeak = 0.3f;
constexpr float kGuitarraPeak = 0.34f;
constexpr float kCantePeak = 0.34f;
// Claps and strums are brief: a gentle saturation gives them body so they
// hold their own beside a held voice.
constexpr float kPalmasDrive = 4.0f;
constexpr float kGuitarraDrive = 3.0f;
// The voice takes a few ms to speak; the cante starts that much before its beat.
constexpr double kAheadMs = 5.0;

void saturate(Track& track, float drive) {
  track.normalize(1.0f);
  for (float& s : track.samples()) s = std::tanh(drive * s);
}

bool isSolea(const karaoke::Songbook& book) { return &book == &karaoke::kSoleaBook; }

bool accented(int beat) { return beat == 3 || beat == 6 || beat == 8 || beat == 10 || beat == 12; }

int compases(const karaoke::Songbook& book) { return int(book.chart.size()); }

// Each beat of each compás, in order, with the song's beat index.
template <class Visit>
void eachBeat(const karaoke::Songbook& book, Visit visit) {
  for (int compas = 1; compas <= compases(book); ++compas)
    for (int beat = 1; beat <= karaoke::kBeatsPerCompas; ++beat) {
      const long index = karaoke::beatIndex(compas, beat);
      if (index >= book.endBeat) return;
      visit(compas, beat, index);
    }
}

// The hands are never quite on the grid.
std::int64_t humanized(std::int64_t at, Rng& rng, double spreadMs) {
  return std::max<std::int64_t>(0, at + std::int64_t(msToFrames(std::fabs(rng.around(0.0, spreadMs)))));
}

void addPalmas(Track& track, const karaoke::Songbook& book, Rng& rng) {
  const bool slow = isSolea(book);
  // The last lead-in beat counts the singer in, a soft off-beat before it;
  // the first frames stay silent, as a reset of the player starts there.
  track.add(palmaSorda(rng), (karaokeBeatFrame(book, karaoke::kLeadInBeats - 2) + karaokeBeatFrame(book, karaoke::kLeadInBeats - 1)) / 2,
            0.35f);
  track.add(palma(rng), karaokeBeatFrame(book, karaoke::kLeadInBeats - 1), 0.8f);
  eachBeat(book, [&](int, int beat, long index) {
    const std::int64_t at = karaokeBeatFrame(book, index);
    const std::int64_t offbeat = (at + karaokeBeatFrame(book, index + 1)) / 2;
    track.add(palma(rng, accented(beat) ? 1.05 : 0.9), humanized(at, rng, 3), accented(beat) ? 1.0f : 0.45f);
    // The slow palo fills every beat's half; the quick one only between accents.
    if (slow || !accented(beat)) track.add(palmaSorda(rng), humanized(offbeat, rng, 4), 0.35f);
  });
  track.add(palma(rng, 1.1), karaokeBeatFrame(book, book.endBeat), 1.0f);
}

// Open first-position voicings, low string first.
const std::vector<int>& voicing(const std::string& chord) {
  static const std::map<std::string, std::vector<int>> kVoicings{
      {"E", {40, 47, 52, 56, 59, 64}},  {"E7", {40, 47, 50, 56, 59, 64}},  {"A", {45, 52, 57, 61, 64}},
      {"A7", {45, 52, 55, 61, 64}},     {"B7", {47, 51, 57, 59, 66}},      {"C#m", {49, 56, 61, 64, 68}},
      {"F#m", {42, 49, 54, 57, 61, 66}}, {"D", {50, 57, 62, 66}},          {"Am", {45, 52, 57, 60, 64}},
      {"Dm", {50, 57, 62, 65}},         {"F", {41, 48, 53, 57, 60, 65}},  {"G", {43, 47, 50, 55, 59, 67}},
      {"C", {48, 52, 55, 60, 64}},
  };
  const auto found = kVoicings.find(chord);
  if (found == kVoicings.end()) throw std::invalid_argument("no voicing for chord " + chord);
  return found->second;
}

const std::string& chordAt(const std::vector<karaoke::ChordChange>& changes, int beat) {
  const karaoke::ChordChange* sounding = &changes.front();
  for (const auto& change : changes)
    if (change.beat <= beat) sounding = &change;
  return sounding->name;
}

void addGuitarra(Track& track, const karaoke::Songbook& book, int song, Rng& rng) {
  // Each song has its own hand: which weak beats it strums and how it rolls the rasgueo.
  const int feel = song % 3;
  const auto firstChord = karaoke::chordsOf(book.chart.front()).front().name;
  strum(track, voicing(firstChord), karaokeBeatFrame(book, 1), {.spreadMs = 14.0, .gain = 0.6f, .ringSeconds = 2.0},
        rng);
  eachBeat(book, [&](int compas, int beat, long index) {
    const auto changes = karaoke::chordsOf(book.chart[std::size_t(compas - 1)]);
    const std::vector<int>& chord = voicing(chordAt(changes, beat));
    const std::int64_t at = karaokeBeatFrame(book, index);
    const std::int64_t offbeat = (at + karaokeBeatFrame(book, index + 1)) / 2;
    if (accented(beat)) {
      const bool rasgueo = beat == 10 && compas % 2 == 0;
      const int strokes = rasgueo ? 3 + feel % 2 : 1;
      for (int s = 0; s < strokes; ++s) {
        const Strum how{.spreadMs = rasgueo ? 5.0 : 10.0, .down = true, .gain = 1.0f, .brightness = 0.75,
                        .ringSeconds = 1.6};
        strum(track, chord, at + (offbeat - at) * s / strokes, how, rng);
      }
    } else if ((beat + feel) % 2 == 0 || feel == 2) {
      strum(track, std::span(chord).last(4), at, {.spreadMs = 8.0, .down = false, .gain = 0.45f, .ringSeconds = 1.0},
            rng);
    } else {
      track.add(pluck(midiToHz(chord.front()), 1.4, 0.5, rng), at, 0.35f);
    }
  });
  const auto lastChanges = karaoke::chordsOf(book.chart.back());
  strum(track, voicing(lastChanges.back().name), karaokeBeatFrame(book, book.endBeat),
        {.spreadMs = 16.0, .gain = 1.0f, .brightness = 0.8, .ringSeconds = 3.0}, rng);
}

// The nucleus of a syllable: its first strong vowel (a, e, o), else its first.
Vowel vowelOf(const std::string& syllable) {
  std::vector<Vowel> found;
  for (std::size_t i = 0; i < syllable.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(syllable[i]);
    unsigned char letter = c;
    if (c == 0xC3 && i + 1 < syllable.size()) {
      static const std::map<unsigned char, unsigned char> kAccented{
          {0xA1, 'a'}, {0xA9, 'e'}, {0xAD, 'i'}, {0xB3, 'o'}, {0xBA, 'u'}, {0xBC, 'u'}};
      const auto plain = kAccented.find(static_cast<unsigned char>(syllable[++i]));
      if (plain == kAccented.end()) continue;
      letter = plain->second;
    }
    switch (std::tolower(letter)) {
      case 'a': found.push_back(Vowel::A); break;
      case 'e': found.push_back(Vowel::E); break;
      case 'o': found.push_back(Vowel::O); break;
      case 'i': case 'y': found.push_back(Vowel::I); break;
      case 'u': found.push_back(Vowel::U); break;
      default: break;
    }
  }
  if (found.empty()) return Vowel::A;
  for (Vowel v : found)
    if (v == Vowel::A || v == Vowel::E || v == Vowel::O) return v;
  return found.front();
}

// The singer's scale around E4: E major for Alegrías, E Phrygian for Soleá.
std::vector<int> scaleOf(const karaoke::Songbook& book) {
  if (isSolea(book)) return {59, 60, 62, 64, 65, 67, 69, 71, 72, 74, 76};
  return {59, 61, 63, 64, 66, 68, 69, 71, 73, 75, 76};
}

bool inChord(int note, const std::vector<int>& chord) {
  return std::any_of(chord.begin(), chord.end(), [note](int n) { return (n - note) % 12 == 0; });
}

// A line rises to its peak and falls back, each syllable drawn to a tone of
// the chord under it; a held last syllable turns around its note.
void addCante(Track& track, const karaoke::Songbook& book, int song, Rng& rng) {
  const std::vector<int> scale = scaleOf(book);
  const double beatSeconds = book.beatMs / 1000.0;
  const auto& lines = book.songs[std::size_t(song - 1)].lines;
  for (int compas = 1; compas <= int(lines.size()); ++compas) {
    const auto syllables = karaoke::syllablesOf(lines[std::size_t(compas - 1)]);
    const auto changes = karaoke::chordsOf(book.chart[std::size_t(compas - 1)]);
    const int base = 2 + (compas + song) % 3;
    const int peak = 3 + int(rng.next() % 3);
    for (std::size_t i = 0; i < syllables.size(); ++i) {
      const karaoke::Syllable& s = syllables[i];
      const double arc = std::sin(std::numbers::pi * (double(i) + 0.5) / double(syllables.size()));
      std::size_t degree = std::min(scale.size() - 1, std::size_t(base + int(std::lround(peak * arc))));
      const std::vector<int>& chord = voicing(chordAt(changes, s.beat));
      while (degree > 0 && !inChord(scale[degree], chord)) --degree;
      const int note = scale[degree];
      const int beats = s.lastBeat - s.beat + 1;
      // A syllable sounds to the next one's beat, which the next starts
      // afresh; the line's last one is let go just before its breath.
      const double overlap = i + 1 < syllables.size() ? 0.0 : -0.1 * beatSeconds;
      std::vector<SungNote> notes;
      if (beats <= 1) {
        notes.push_back({double(note), beatSeconds + overlap});
      } else {
        // The melisma: up a step, back, and down onto the note.
        const int above = scale[std::min(scale.size() - 1, degree + 1)];
        notes.push_back({double(note), beatSeconds});
        notes.push_back({double(above), 0.5 * beatSeconds});
        notes.push_back({double(note), double(beats) * beatSeconds - 1.5 * beatSeconds + overlap});
      }
      const Vowel vowel = vowelOf(s.text);
      // Started a little ahead of its beat, so the vowel speaks on it.
      const std::int64_t at = karaokeBeatFrame(book, karaoke::beatIndex(compas, s.beat)) - std::int64_t(msToFrames(kAheadMs));
      track.add(singPhrase(notes, vowel, vowel, rng), at, i == 0 ? 0.85f : 1.0f);
    }
  }
}

}  // namespace

std::int64_t karaokeBeatFrame(const karaoke::Songbook& book, long index) {
  return std::llround(double(index) * book.beatMs * kSampleRate / 1000.0);
}

std::int64_t karaokeStemFrames(const KaraokeStem& stem) {
  return karaokeBeatFrame(*stem.book, stem.book->endBeat + kStemBeatsPastEnd);
}

std::vector<float> renderKaraokeStem(const KaraokeStem& stem, std::uint64_t seed) {
  Track track(karaokeStemFrames(stem), false);
  Rng rng(seed);
  switch (stem.stem) {
    case karaoke::Stem::Palmas:
      addPalmas(track, *stem.book, rng);
      saturate(track, kPalmasDrive);
      track.normalize(kPalmasPeak);
      break;
    case karaoke::Stem::Cante:
      addCante(track, *stem.book, stem.song, rng);
      track.normalize(kCantePeak);
      break;
    case karaoke::Stem::Guitarra:
      addGuitarra(track, *stem.book, stem.song, rng);
      saturate(track, kGuitarraDrive);
      track.normalize(kGuitarraPeak);
      break;
  }
  std::vector<float> samples = track.release();
  fadeOutTail(samples, 200);
  // Nothing sounds in the first milliseconds, where every reset starts a stem.
  std::fill(samples.begin(), samples.begin() + std::ptrdiff_t(std::min(samples.size(), msToFrames(kSilentOpeningMs))), 0.0f);
  return samples;
}

}  // namespace assetgen
