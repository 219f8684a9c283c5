/*
 * Turns the measures of loops, dance clips and karaoke stems into printed tables and one list of
 * fault lines, whose length is the result. Loops are judged first, one by one and against each
 * other through an index by loop code and instrument, and folded into rows per palo and then per
 * instrument. Clips follow, grouped by kind, and then the stems. Each stage appends to the same
 * list, which is printed last. Minima start at 1e9 and some maxima at -1e9, and the number
 * formatter shows such untouched values as a dash.
 */
#include "report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <span>
#include <string>

#include "compas/pattern_table.h"
#include "key_measure.h"
#include "loop_styles.h"

namespace assetcheck {
namespace {

using assetgen::Instrument;

// Whether the palo list plays `code`: a palo's own rhythm, which no other
// palo of its meter may share.
bool isPaloCode(int code) {
  return std::any_of(velzora::kPaloTable.begin(), velzora::kPaloTable.end(),
                     [code](const velzora::PaloEntry& palo) { return velzora::number(palo.loopCode) == code; });
}

// The worst value of each measure among a palo's loops. Tempo, tick and wrap errors are maxima and
// start at 0; accents and distances are minima and start at 1e9, which prints as a dash if no loop
// supplies one.
struct Row {
  int loops = 0, failing = 0;
  double tempo = 0, accent = 1e9, accentA = 1e9, offTick = 0, wrap = 0;
  double pattern = 1e9, meter = 1e9;
};

// Compares loops with each other by code. It keeps pointers into the vector given to the
// constructor, so that vector must outlive it and must not be resized meanwhile.
class Judge {
 public:
  // try_emplace keeps the first loop of a code and instrument, so later ones with the same pair
  // take no part in the comparisons. Negative codes, which the report groups as the metronome, are
  // left out.
  explicit Judge(const std::vector<LoopMeasure>& loops) {
    for (const auto& m : loops)
      if (m.loop.feel.loopCode >= 0) byCode_[m.loop.feel.loopCode].try_emplace(m.loop.instrument, &m);
  }

  // How many pulses two codes strike otherwise on one instrument both are
  // played on; with none in common, on the nearest pair of instruments.
  int strokesApartOf(int a, int b) const {
    const auto ia = byCode_.find(a), ib = byCode_.find(b);
    // A code without any measured loop is infinitely far rather than equal, so it cannot cause a
    // fault.
    if (ia == byCode_.end() || ib == byCode_.end()) return kFar;
    int common = kFar, any = kFar;
    for (const auto& [instrument, ma] : ia->second)
      for (const auto& [other, mb] : ib->second) {
        const int apart = strokesApart(*ma, *mb);
        // A negative result means patterns of different lengths. It must be dropped here, or it
        // would win the minimum.
        if (apart < 0) continue;
        any = std::min(any, apart);
        if (instrument == other) common = std::min(common, apart);
      }
    // A shared instrument outranks a closer pair on different ones: if palmas against palmas
    // differ by 3 pulses and palmas against cajón by 1, the answer is 3.
    return common < kFar ? common : any;
  }

  // A pattern's fewest pulses struck otherwise than its panel's base palo
  // and its siblings.
  int patternApart(int code) const {
    int nearest = kFar;
    for (const auto& palo : velzora::kPaloTable) {
      const auto of = [code](const velzora::LoopRecording& loop) { return velzora::number(loop.code) == code; };
      // A panel counts if it lists the code among its loops and the code is not the panel's own
      // base. A code that no panel lists this way ends at kFar.
      if (palo.loopCode == velzora::LoopCode{code} || std::none_of(palo.loops.begin(), palo.loops.end(), of)) continue;
      for (const auto& other : palo.loops)
        if (!of(other)) nearest = std::min(nearest, strokesApartOf(code, velzora::number(other.code)));
    }
    return nearest;
  }

  // Stands for "nothing to compare with". It has to exceed any real pulse count, because the
  // minima above start from it.
  static constexpr int kFar = 1 << 20;

  // A palo's nearest other palo of its meter, on the same instrument.
  double meterDistance(int code) const {
    if (!isPaloCode(code)) return 1e9;
    double nearest = 1e9;
    for (const auto& palo : velzora::kPaloTable) {
      const int other = velzora::number(palo.loopCode);
      // Other codes of the same palo are skipped too, since variants of one palo may sound alike.
      if (other == code || assetgen::paloOfCode(other) == assetgen::paloOfCode(code)) continue;
      const auto ia = byCode_.find(code), ib = byCode_.find(other);
      if (ia == byCode_.end() || ib == byCode_.end()) continue;
      for (const auto& [instrument, ma] : ia->second) {
        const auto same = ib->second.find(instrument);
        if (same == ib->second.end()) continue;
        const double d = rhythmDistanceDb(*ma, *same->second);
        // There is no explicit test of the meter: loops whose profiles have another number of
        // slots come back negative and drop out here.
        if (d >= 0) nearest = std::min(nearest, d);
      }
    }
    return nearest;
  }

 private:
  // Loop code, then instrument, to the loop measured for that pair; the loops are not owned.
  std::map<int, std::map<Instrument, const LoopMeasure*>> byCode_;
};

// Formats one number, with a dash for infinities and for anything from 1e8 up in size, which
// catches the 1e9 starting values. `format` must take exactly one double.
std::string shown(double value, const char* format) {
  if (value >= 1e8 || value <= -1e8 || std::isinf(value)) return "-";
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// The text is also the key that groups loops in the instrument table, so two instruments given the
// same name would be merged there.
const char* instrumentName(Instrument instrument) {
  switch (instrument) {
    case Instrument::Metronome:
      return "metrónomo";
    case Instrument::Palmas:
      return "palmas";
    case Instrument::PalmasSordas:
      return "palmas sordas";
    case Instrument::Cajon:
      return "cajón";
    case Instrument::PalmasYCajon:
      return "palmas y cajón";
    case Instrument::Nudillos:
      return "nudillos";
    case Instrument::GuitarYPalmas:
      return "guitarra y palmas";
  }
  return "?";
}

// The clip tables are grouped by this text, so the names have to stay distinct.
const char* kindName(assetgen::TrackKind kind) {
  switch (kind) {
    case assetgen::TrackKind::Compas:
      return "compás";
    case assetgen::TrackKind::Guitarra:
      return "guitarra";
    case assetgen::TrackKind::Cante:
      return "cante";
    case assetgen::TrackKind::CanteConGuitarra:
      return "cante con guitarra";
    case assetgen::TrackKind::Escobilla:
      return "escobilla";
  }
  return "?";
}

std::string keyName(int tonic, assetgen::Mode mode) {
  return std::string(assetgen::pitchClassName(tonic)) + " " + modeName(mode);
}

// The spread of loudness and the highest true peak of a group of sounds.
struct Levels {
  // Counts all sounds added, including those whose loudness is not finite.
  int count = 0;
  double quietest = 1e9, loudest = -1e9, peak = 0;
  void add(double lufs, double truePeak) {
    ++count;
    // Silence can measure as minus infinity, which would make the spread infinite, so such a value
    // touches neither end of the range. Its peak still counts.
    if (std::isfinite(lufs)) quietest = std::min(quietest, lufs), loudest = std::max(loudest, lufs);
    peak = std::max(peak, truePeak);
  }
  double spread() const { return count && loudest > -1e9 ? loudest - quietest : 0; }
  // Halfway between the extremes, not the average: sounds at -20, -20 and -18 LUFS have their
  // middle at -19.
  double middle() const { return 0.5 * (loudest + quietest); }
};

// How far the take's own key falls behind the best one; 0 when it is the best.
double keyShortfall(const KeyMeasure& heard, const assetgen::Key& key) {
  // `fit` is the best score and `fits` holds the scores by key. If the best is 0.82 and the take's
  // own key scores 0.75, the shortfall is 0.07, within kKeySlack.
  return heard.fit - heard.fits[std::size_t(fitIndex(tonicPitchClass(key), key.mode))];
}

// Linear peak to decibels, so 1.0 gives 0.0 and 0.5 gives -6.0. The floor of 1e-9 makes digital
// silence -180.0 instead of the logarithm of zero.
std::string peakDb(double linear) { return shown(20 * std::log10(std::max(linear, 1e-9)), "%.1f"); }


// The first mean and spread are taken against the clock ticks, the "heard" pair from the onsets
// found without the clock. The header's column widths are repeated in the row formats, so change
// both together.
void printEach(const std::vector<LoopMeasure>& loops, const std::vector<ClipMeasure>& clips) {
  auto key = [](const KeyMeasure& k) { return k.heard ? keyName(k.tonic, k.mode) + " " + shown(k.fit, "%.2f") : std::string("-"); };
  std::printf("%-16s %-20s %7s %7s %6s %6s %6s %6s %6s  %-16s %s\n", "loop", "instrument", "LUFS", "TP dB", "mean",
              "spread", "heard", "spread", "alike", "key fit", "pulses from count 1");
  for (const auto& m : loops)
    std::printf("%-16s %-20s %7s %7s %6s %6s %6s %6s %6s  %-16s %s\n", m.name.c_str(), instrumentName(m.loop.instrument),
                shown(m.lufs, "%.1f").c_str(), peakDb(m.truePeak).c_str(), shown(m.meanOffTickMs, "%+.1f").c_str(),
                shown(m.spreadMs, "%.1f").c_str(), shown(m.heardMeanMs, "%+.1f").c_str(),
                shown(m.heardSpreadMs, "%.1f").c_str(), shown(m.strokeLikeness, "%.2f").c_str(), key(m.key).c_str(),
                m.strokePattern.c_str());
  std::printf("\n%-16s %-20s %7s %7s %7s  %s\n", "clip", "kind", "bpm", "LUFS", "TP dB", "key fit");
  for (const auto& c : clips)
    std::printf("%-16s %-20s %7s %7s %7s  %s\n", c.name.c_str(), kindName(c.clip.track), shown(c.bpm, "%.1f").c_str(),
                shown(c.lufs, "%.1f").c_str(), peakDb(c.truePeak).c_str(), key(c.key).c_str());
  std::printf("\n");
}

}  // namespace

// Returns the number of fault lines, not of distinct assets: a loop's reasons are joined into one
// line, a clip or stem can add a line per failed check, and loudness faults may name a whole
// instrument or kind.
int report(const std::vector<LoopMeasure>& loops, const std::vector<ClipMeasure>& clips,
           const std::vector<KaraokeMeasure>& stems, bool each) {
  if (each) printEach(loops, clips);
  // Built from all loops before the first is judged, because a loop's verdict depends on loops
  // that come later in the vector.
  const Judge judge(loops);
  double leastSpread = 1e9, mostSpread = 0, worstMean = 0, worstAgreement = 0, mostAlike = 0;
  double worstDrift = 0, worstHalfSecond = 0;
  std::map<std::string, Row> rows;
  std::vector<std::string> faults;
  // Distances belong to a code, not a loop, so they are worked out once and reused by the other
  // loops of that code.
  std::map<int, double> patternOf, meterOf;
  for (const auto& m : loops) {
    const int code = m.loop.feel.loopCode;
    const std::string palo = code >= 0 ? std::string(m.loop.feel.palo) : "Metrónomo";
    Row& row = rows[palo];
    ++row.loops;
    // Collects the reasons this loop fails, each starting with a space so that they join up after
    // the colon. Still empty at the end means the loop passed.
    std::string why;
    if (!m.wholeLength) why += " length";
    if (m.tempoError > kTempoShare) why += " tempo " + shown(100 * m.tempoError, "%.3f%%");
    // Both margins must reach the limit: accents that stand out by 5 dB unweighted but 2 dB
    // A-weighted still fail.
    if (m.hasAccents && (m.accentMarginDb < kAccentDb || m.accentMarginADb < kAccentDb))
      why += " accents " + shown(m.accentMarginDb, "%.1f") + "/" + shown(m.accentMarginADb, "%.1f") + " dB";
    if (m.worstOffTickMs > kOffTickMs) why += " off its tick by " + shown(m.worstOffTickMs, "%.1f") + " ms";
    if (std::fabs(m.meanOffTickMs) > kMeanOffTickMs) why += " strokes " + shown(m.meanOffTickMs, "%+.1f") + " ms off their ticks";
    // Checks the two ways of timing against each other. Means of +1.2 and -0.1 ms are each within
    // kMeanOffTickMs, yet they lie 1.3 ms apart and fail.
    if (std::fabs(m.meanOffTickMs - m.heardMeanMs) > kOnsetAgreementMs || m.heardShare < kHeardShare)
      why += " heard onsets at " + shown(m.heardMeanMs, "%+.1f") + " ms, " + shown(100 * m.heardShare, "%.0f") +
             "% of the strokes heard";
    worstAgreement = std::max(worstAgreement, std::fabs(m.meanOffTickMs - m.heardMeanMs));
    if (m.wrapJump > kWrapSteps) why += " click at the wrap";
    worstMean = std::max(worstMean, std::fabs(m.meanOffTickMs));
    // The metronome keeps one click on the grid; hands vary both.
    if (m.loop.instrument != Instrument::Metronome) {
      leastSpread = std::min(leastSpread, m.spreadMs);
      mostSpread = std::max(mostSpread, m.spreadMs);
      mostAlike = std::max(mostAlike, m.strokeLikeness);
      // The scatter is bounded on both sides: 1.5 ms is as wrong as 9 ms.
      if (m.spreadMs < kLeastSpreadMs || m.spreadMs > kMostSpreadMs)
        why += " hands scatter " + shown(m.spreadMs, "%.1f") + " ms round their ticks";
      if (m.strokeLikeness > kStrokeLikeness) why += " successive strokes alike, " + shown(m.strokeLikeness, "%.2f");
    }
    // The peak is linear, so 1.0 is full scale, and reaching it exactly already fails.
    if (m.truePeak >= 1.0) why += " true peak " + shown(m.truePeak, "%.3f");
    worstDrift = std::max(worstDrift, std::fabs(m.drift.mean));
    worstHalfSecond = std::max(worstHalfSecond, m.drift.worstHalfSecond);
    // Stretches that lean opposite ways can cancel in the mean, so the worst half second is tested
    // as well.
    if (std::fabs(m.drift.mean) > kDrift || m.drift.worstHalfSecond > kHalfSecondDrift)
      why += " drifts, mean " + shown(m.drift.mean, "%.4f") + ", a half second's " + shown(m.drift.worstHalfSecond, "%.4f");
    // A best key other than the loop's own is no fault by itself; it becomes one when the own key
    // fits worse by more than the slack.
    if (m.key.heard && keyShortfall(m.key, m.loop.key) > kKeySlack)
      why += " heard in " + keyName(m.key.tonic, m.key.mode) + ", its key is " +
             keyName(tonicPitchClass(m.loop.key), m.loop.key.mode);

    if (m.loop.instrument == Instrument::Nudillos && m.centreHz > kKnockCentreHz)
      why += " knocks centred at " + shown(m.centreHz, "%.0f") + " Hz";
    if (code >= 0) {
      if (!patternOf.contains(code)) {
        const int apart = judge.patternApart(code);
        // kFar is about a million, too small for shown() to turn into a dash, so it is replaced by
        // 1e9 here. That value also passes the limit below.
        patternOf[code] = apart == Judge::kFar ? 1e9 : apart;
      }
      if (!meterOf.contains(code)) meterOf[code] = judge.meterDistance(code);
      // Codes with nothing to be compared with hold 1e9 and pass both tests. With a minimum of 2
      // pulses, a pattern that differs by 1 fails.
      if (patternOf[code] < kDistinctPulses)
        why += " strikes only " + shown(patternOf[code], "%.0f") + " pulses otherwise than a pattern of its panel";
      if (meterOf[code] < kDistinctDb) why += " like another palo, " + shown(meterOf[code], "%.1f") + " dB";
      row.pattern = std::min(row.pattern, patternOf[code]);
      row.meter = std::min(row.meter, meterOf[code]);
    }
    row.tempo = std::max(row.tempo, m.tempoError);
    // A loop without accents leaves its margins at 0, which would otherwise become the palo's
    // minimum.
    if (m.hasAccents) {
      row.accent = std::min(row.accent, m.accentMarginDb);
      row.accentA = std::min(row.accentA, m.accentMarginADb);
    }
    row.offTick = std::max(row.offTick, m.worstOffTickMs);
    row.wrap = std::max(row.wrap, m.wrapJump);
    if (!why.empty()) {
      // Counts loops, however many reasons each has.
      ++row.failing;
      faults.push_back(m.name + " (" + std::string(m.loop.feel.way) + "):" + why);
    }
  }

  std::printf("%-24s %5s %8s %8s %8s %8s %6s %8s %8s  %s\n", "palo", "loops", "tempo%", "accent", "A-wtd", "tick ms",
              "wrap", "pattern", "palos", "verdict");
  for (const auto& [palo, row] : rows)
    std::printf("%-24s %5d %8s %8s %8s %8s %6s %8s %8s  %s\n", palo.c_str(), row.loops,
                shown(100 * row.tempo, "%.4f").c_str(), shown(row.accent, "%.1f").c_str(),
                shown(row.accentA, "%.1f").c_str(), shown(row.offTick, "%.1f").c_str(), shown(row.wrap, "%.2f").c_str(),
                shown(row.pattern, "%.0f").c_str(), shown(row.meter, "%.1f").c_str(),
                row.failing == 0 ? "right" : (std::to_string(row.failing) + " wrong").c_str());
  std::printf("(accent: quietest accent over loudest plain count, dB; pattern: fewest pulses struck otherwise than its"
              " panel's; palos: nearest rhythm, dB;"
              " needs accent >= %.0f, tick <= %.0f ms, tempo <= %.1f%%, patterns >= %d pulses struck otherwise,"
              " palos >= %.0f dB apart)\n",
              kAccentDb, kOffTickMs, 100 * kTempoShare, kDistinctPulses, kDistinctDb);

  std::printf("(hands: the count strokes scatter round their ticks by %.1f to %.1f ms, needs %.0f to %.0f; on average"
              " at worst %.1f ms off them, needs <= %.0f; the onsets heard without the clock agree to %.1f ms, needs"
              " <= %.0f; successive strokes alike at most %.2f, needs <= %.2f; the metronome keeps one click on the"
              " grid)\n",
              leastSpread, mostSpread, kLeastSpreadMs, kMostSpreadMs, worstMean, kMeanOffTickMs, worstAgreement,
              kOnsetAgreementMs, mostAlike, kStrokeLikeness);

  // Totals for one instrument. `centre` is a running sum until the table divides it by `loops`,
  // which is at least 1 because an entry is created by a loop.
  struct Sound {
    int loops = 0;
    double centre = 0, accentA = 1e9;
    Levels levels;
    double alike = 0;
  };
  std::map<std::string, Sound> sounds;
  for (const auto& m : loops) {
    Sound& sound = sounds[instrumentName(m.loop.instrument)];
    ++sound.loops;
    sound.centre += m.centreHz;
    sound.levels.add(m.lufs, m.truePeak);
    sound.alike = std::max(sound.alike, m.strokeLikeness);
    if (m.hasAccents) sound.accentA = std::min(sound.accentA, m.accentMarginADb);
  }
  // Each instrument's loops round their middle, and the instruments round each other.
  double quietestInstrument = 1e9, loudestInstrument = -1e9;
  for (const auto& [name, sound] : sounds) {
    // The palmas sordas stay out of the comparison between instruments, but the spread test below
    // still applies to them.
    if (name != instrumentName(Instrument::PalmasSordas)) {
      quietestInstrument = std::min(quietestInstrument, sound.levels.middle());
      loudestInstrument = std::max(loudestInstrument, sound.levels.middle());
    }
    // Lying within kLoopLu of the middle is the same as a total spread of at most twice that:
    // -21.0 to -17.5 LUFS spans 3.5 and fails the limit of 3.0.
    if (sound.levels.spread() > 2 * kLoopLu)
      faults.push_back(name + " loops: loudness from " + shown(sound.levels.quietest, "%.1f") + " to " +
                       shown(sound.levels.loudest, "%.1f") + " LUFS");
  }
  if (loudestInstrument - quietestInstrument > kInstrumentsLu)
    faults.push_back("instruments " + shown(loudestInstrument - quietestInstrument, "%.1f") + " LU apart");
  std::printf("\n%-24s %5s %10s %8s %10s %10s %8s %7s\n", "instrument", "loops", "centre Hz", "A-wtd", "LUFS from", "to",
              "TP dBFS", "alike");
  for (const auto& [name, sound] : sounds)
    std::printf("%-24s %5d %10s %8s %10s %10s %8s %7s\n", name.c_str(), sound.loops,
                shown(sound.centre / sound.loops, "%.0f").c_str(), shown(sound.accentA, "%.1f").c_str(),
                shown(sound.levels.quietest, "%.1f").c_str(), shown(sound.levels.loudest, "%.1f").c_str(),
                peakDb(sound.levels.peak).c_str(), shown(sound.alike, "%.2f").c_str());

  // Per kind, the number of clips and the largest distance from a whole number of compases.
  std::map<std::string, std::pair<int, double>> byKind;
  std::map<std::string, int> wrongByKind;
  std::map<std::string, Levels> levelsByKind;
  std::map<std::string, std::map<std::string, int>> keysByKind;
  double worstKey = 0;
  for (const auto& c : clips) {
    const std::string kind = kindName(c.clip.track);
    levelsByKind[kind].add(c.lufs, c.truePeak);
    // Clips in which no key was heard are neither tallied nor judged by key.
    if (c.key.heard) {
      ++keysByKind[kind][keyName(c.key.tonic, c.key.mode)];
      if (keyShortfall(c.key, c.clip.key) > kKeySlack)
        faults.push_back(c.name + ": heard in " + keyName(c.key.tonic, c.key.mode) + ", its key is " +
                         keyName(tonicPitchClass(c.clip.key), c.clip.key.mode));
      worstKey = std::max(worstKey, keyShortfall(c.key, c.clip.key));

    }
    if (c.truePeak >= 1.0) faults.push_back(c.name + ": true peak " + shown(c.truePeak, "%.3f"));
    worstDrift = std::max(worstDrift, std::fabs(c.drift.mean));
    worstHalfSecond = std::max(worstHalfSecond, c.drift.worstHalfSecond);
    if (std::fabs(c.drift.mean) > kDrift || c.drift.worstHalfSecond > kHalfSecondDrift)
      faults.push_back(c.name + ": drifts, mean " + shown(c.drift.mean, "%.4f") + ", a half second's " +
                       shown(c.drift.worstHalfSecond, "%.4f"));
    const double whole = std::round(c.compases), off = std::fabs(c.compases - whole);
    auto& [count, worst] = byKind[kindName(c.clip.track)];
    ++count;
    worst = std::max(worst, off);
    // 7.96 compases round to 8 and miss by 0.04, which passes; 7.8 misses by 0.2 and fails. The
    // test for at least one is needed because 0.05 lies close to zero, itself a whole number.
    if (whole < 1 || off > kCompasSlack) {
      ++wrongByKind[kindName(c.clip.track)];
      faults.push_back(c.name + ": " + shown(c.compases, "%.2f") + " compases at " + shown(c.bpm, "%.1f") +
                       " bpm in its hand-over time");
    }
  }
  std::printf("\n%-24s %9s %9s %9s %9s %9s\n", "subida", "level", "opening", "first", "last", "compases");
  for (const auto& c : clips) {
    // A positive end tempo marks a subida; the other clips skip the table and both tempo checks.
    if (c.clip.endBpm <= 0) continue;
    std::printf("%-24s %9s %9s %9s %9s %9s\n", c.name.c_str(), shown(c.clip.bpm, "%.1f").c_str(),
                shown(c.openingBpm, "%.1f").c_str(), shown(c.firstBpm, "%.1f").c_str(), shown(c.lastBpm, "%.1f").c_str(),
                shown(c.compases, "%.2f").c_str());
    // The rise is relative to the first compás: from 100 bpm the last must reach 110.
    if (c.lastBpm < (1 + kSubidaRise) * c.firstBpm)
      faults.push_back(c.name + ": a subida from " + shown(c.firstBpm, "%.1f") + " to " + shown(c.lastBpm, "%.1f") + " bpm");
    // The opening may miss on either side: at a level of 120 bpm the margin is 9.6, so 110.4 to
    // 129.6 passes.
    if (std::fabs(c.openingBpm - c.clip.bpm) > kSubidaStart * c.clip.bpm)
      faults.push_back(c.name + ": a subida opening at " + shown(c.openingBpm, "%.1f") + " bpm, its level " +
                       shown(c.clip.bpm, "%.0f"));
  }
  std::printf("(subidas: tempo heard over the first three beats, the first compás and the last; needs a rise >= %.0f%%"
              " and an opening within %.0f%% of the level)\n",
              100 * kSubidaRise, 100 * kSubidaStart);

  std::printf("\n%-24s %5s %12s  %s\n", "dance clips", "clips", "worst part", "verdict");
  for (const auto& [kind, entry] : byKind)
    std::printf("%-24s %5d %12s  %s\n", kind.c_str(), entry.first, shown(entry.second, "%.3f").c_str(),
                wrongByKind[kind] == 0 ? "whole compases" : (std::to_string(wrongByKind[kind]) + " wrong").c_str());

  double quietestKind = 1e9, loudestKind = -1e9;
  // Kinds are compared by their middles, so one stray clip shifts its kind by half its excess.
  // Unlike the instruments, no kind is exempt.
  for (const auto& [kind, levels] : levelsByKind) {
    quietestKind = std::min(quietestKind, levels.middle());
    loudestKind = std::max(loudestKind, levels.middle());
    if (levels.spread() > 2 * kClipLu)
      faults.push_back(kind + " clips: loudness from " + shown(levels.quietest, "%.1f") + " to " +
                       shown(levels.loudest, "%.1f") + " LUFS");
  }
  if (loudestKind - quietestKind > kKindsLu)
    faults.push_back("dance clip kinds " + shown(loudestKind - quietestKind, "%.1f") + " LU apart");
  std::printf("\n%-24s %5s %10s %10s %8s  %s\n", "dance clips", "clips", "LUFS from", "to", "TP dBFS", "keys heard");
  for (const auto& [kind, levels] : levelsByKind) {
    std::string keys;
    // Looking up a kind in which no key was heard adds an empty tally, so its column stays blank.
    for (const auto& [key, count] : keysByKind[kind]) keys += key + " x" + std::to_string(count) + "  ";
    std::printf("%-24s %5d %10s %10s %8s  %s\n", kind.c_str(), levels.count, shown(levels.quietest, "%.1f").c_str(),
                shown(levels.loudest, "%.1f").c_str(), peakDb(levels.peak).c_str(), keys.c_str());
  }

  std::printf("(loudness BS.1770; needs each instrument's loops within %.1f LU of their middle, the instruments"
              " within %.0f LU but the palmas sordas: %.1f; each kind's clips within %.1f LU, the kinds within %.0f LU: %.1f;"
              " every true peak under 0 dBFS)\n",
              kLoopLu, kInstrumentsLu, loudestInstrument - quietestInstrument, kClipLu, kKindsLu,
              loudestKind - quietestKind);
  std::printf("(drift: the furthest any loop's or clip's mean lies from zero: %.4f, needs <= %g; any half second's:"
              " %.4f, needs <= %g)\n",
              worstDrift, kDrift, worstHalfSecond, kHalfSecondDrift);
  std::printf("(keys: the one whose harmony and resting chord best fit each take's chroma; a take's own key"
              " fits at worst %.2f under the best, needs <= %.2f)\n",
              worstKey, kKeySlack);

  std::printf("\n%-24s %9s %9s %9s %9s\n", "karaoke stem", "onset ms", "mean ms", "breath dB", "opening");
  for (const auto& k : stems) {
    // Syllable and breath checks apply to the cante stem alone; the others show dashes there but
    // are still held to the opening peak.
    const bool cante = k.stem.stem == velzora::karaoke::Stem::Cante;
    std::printf("%-24s %9s %9s %9s %9s\n", k.name.c_str(), cante ? shown(k.worstOnsetMs, "%.1f").c_str() : "-",
                cante ? shown(k.meanOnsetMs, "%+.1f").c_str() : "-", cante ? shown(k.breathDb, "%.1f").c_str() : "-",
                shown(k.openingPeak, "%.4f").c_str());
    if (cante && k.worstOnsetMs > kSyllableOnsetMs)
      faults.push_back(k.name + ": a syllable starts " + shown(k.worstOnsetMs, "%.1f") + " ms off its beat");
    // The level is relative to the singing, so more negative is quieter: -35 dB passes and -20 dB
    // fails.
    if (cante && k.breathDb > kBreathDb)
      faults.push_back(k.name + ": still singing in a breath, " + shown(k.breathDb, "%.1f") + " dB");
    // A linear peak: the limit of 0.001 is -60 dB relative to full scale.
    if (k.openingPeak > kOpeningPeak)
      faults.push_back(k.name + ": sounds in its first milliseconds, peak " + shown(k.openingPeak, "%.4f"));
  }
  std::printf("(cante: syllable onsets, the steepest rise of the voice near each beat, needs <= %.0f ms; breath: the"
              " loudest beats 11-12 under the line's singing, needs <= %.0f dB; opening: the first 5 ms' peak, needs"
              " <= %g)\n",
              kSyllableOnsetMs, kBreathDb, kOpeningPeak);

  if (!faults.empty()) std::printf("\n%zu wrong:\n", faults.size());
  for (const auto& f : faults) std::printf("  %s\n", f.c_str());
  // Zero means that all checks passed; the caller turns anything else into a failing exit status.
  return int(faults.size());
}

}  // namespace assetcheck
