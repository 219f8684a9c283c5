#include "loopplayer/loop_speed_table.h"

#include <algorithm>
#include <set>

#include "services/numbered_name.h"

namespace velzora {
namespace {

std::vector<int> every(int from, int to, int step) {
  std::vector<int> tempos;
  for (int t = from; t <= to; t += step) tempos.push_back(t);
  return tempos;
}

// Names are the prefix, the tempo in three digits and the suffix (the
// instrument digit, where the name carries one). Without boundaries given,
// they lie at the midpoints.
LoopLadder ladder(const std::string& prefix, const std::vector<int>& tempos, const std::string& suffix,
                  std::vector<double> boundaries = {}) {
  LoopLadder l;
  for (int t : tempos) l.rungs.push_back({numberedName(prefix, t, 3) + suffix, t});
  if (boundaries.empty())
    for (std::size_t i = 1; i < tempos.size(); ++i) boundaries.push_back((tempos[i - 1] + tempos[i]) / 2.0);
  l.boundaries = std::move(boundaries);
  return l;
}

LoopSpeedEntry byInstrument(int palo, const std::string& prefix, const std::vector<int>& tempos) {
  return {palo, LadderKey::Instrument,
          {ladder(prefix, tempos, "1"), ladder(prefix, tempos, "2"), ladder(prefix, tempos, "3"),
           ladder(prefix, tempos, "4")}};
}

LoopSpeedEntry pattern(int palo, const std::string& prefix, const std::vector<int>& tempos,
                       std::vector<double> boundaries) {
  return {palo, LadderKey::Single, {ladder(prefix, tempos, "", std::move(boundaries))}};
}

std::vector<LoopSpeedEntry> buildTable() {
  std::vector<LoopSpeedEntry> t;
  // Soleá has no palmas-y-cajón recordings; its palmas carry the digit 1.
  t.push_back({0,
               LadderKey::Instrument,
               {std::nullopt, ladder("AudioSolea1", {60, 70, 80, 90, 100}, "1"),
                ladder("AudioSolea1", {60, 70, 80, 90, 100}, "3"),
                ladder("AudioSolea1", {60, 70, 80, 90, 100}, "4")}});
  t.push_back(byInstrument(1, "AudioAlegrias1", every(100, 180, 20)));
  t.push_back(byInstrument(3, "AudioFandangos1", {120, 140, 160}));
  t.push_back(byInstrument(4, "AudioJaleos1", every(160, 240, 20)));
  t.push_back(byInstrument(5, "AudioSeguiriya1", every(120, 240, 20)));
  {
    // Only the nudillos were recorded at 90 as well.
    LoopSpeedEntry tientos = byInstrument(6, "AudioTientos1", {60, 70, 80, 100});
    tientos.ladders[3] = ladder("AudioTientos1", {60, 70, 80, 90, 100}, "4");
    t.push_back(tientos);
  }
  t.push_back(byInstrument(7, "AudioSevillanas1", every(120, 200, 20)));
  t.push_back(byInstrument(8, "AudioRumba1", every(160, 240, 20)));
  t.push_back(byInstrument(9, "AudioTangos1", every(100, 180, 20)));
  t.push_back(byInstrument(10, "AudioTanguillos1", {120, 140, 160}));
  t.push_back(byInstrument(11, "AudioZapateado1", {120, 140, 160}));
  t.push_back(byInstrument(21, "AudioBulerias1", every(140, 260, 20)));
  t.push_back(byInstrument(23, "AudioBulerias3", every(160, 260, 20)));
  {
    // Pattern 1 of the Bulerías al 12 panel: its own loop with palmas y
    // cajón, the base Bulerías loops with the other instruments.
    LoopSpeedEntry buleriasen12 = byInstrument(2, "AudioBulerias1", every(160, 260, 20));
    buleriasen12.ladders[0] = ladder("Audiobuleriasen120", every(160, 260, 20), "");
    t.push_back(buleriasen12);
  }
  t.push_back({20,
               LadderKey::Accent,
               {ladder("AudioMetronomo1", every(60, 260, 10), ""), ladder("AudioMetronomo2", every(60, 260, 10), ""),
                ladder("AudioMetronomo3", every(60, 260, 10), ""),
                ladder("AudioMetronomo4", every(60, 260, 10), "")}});

  t.push_back(pattern(111, "AudioAlegrias1", {120, 140, 160}, {130, 150}));
  t.push_back(pattern(12, "AudioAlegrias2", {120, 140, 160}, {130, 150}));
  t.push_back(pattern(13, "AudioAlegrias3", {130, 145}, {140}));
  t.push_back(pattern(31, "AudioFandangos2", {120, 140, 160}, {130, 150}));
  t.push_back(pattern(32, "AudioFandangos3", {133, 155}, {142}));
  t.push_back(pattern(44, "AudioBuleriasalgolpe1", {160, 180, 200}, {170, 190}));
  t.push_back(pattern(53, "AudioSeguiriya3", {240, 257, 280}, {249, 270}));
  t.push_back(pattern(61, "AudioTientos2", {60, 70, 80, 100}, {65, 75, 90}));
  t.push_back(pattern(71, "AudioSevillanas", {120, 140, 160, 180}, {130, 150, 170}));
  t.push_back(pattern(81, "AudioRumba1", {190, 220}, {205}));
  t.push_back(pattern(91, "AudioTangos1", every(120, 200, 10), {125, 135, 145, 155, 165, 175, 185, 195}));
  t.push_back(pattern(92, "AudioTangos2", {120, 140, 160}, {130, 150}));
  t.push_back(pattern(211, "Audiobuleriasen121", every(180, 250, 10), {185, 195, 205, 215, 225, 235, 245}));
  t.push_back(pattern(212, "Audiobuleriasen122", {160, 190, 210, 240}, {175, 200, 225}));
  t.push_back(pattern(231, "AudioBuleriasJerez1", every(180, 250, 10), {185, 195, 205, 215, 225, 235, 245}));
  t.push_back(pattern(234, "AudioBuleriasJerez4", {220, 240}, {225}));
  t.push_back(pattern(235, "AudioBuleriasJerez6", {230, 250}, {240}));
  return t;
}

}  // namespace

const std::vector<LoopSpeedEntry>& loopSpeedTable() {
  static const std::vector<LoopSpeedEntry> table = buildTable();
  return table;
}

const LoopSpeedEntry* loopSpeedEntry(int palo) {
  const auto& table = loopSpeedTable();
  const auto found = std::find_if(table.begin(), table.end(), [palo](const LoopSpeedEntry& e) { return e.palo == palo; });
  return found == table.end() ? nullptr : &*found;
}

const LoopRung& rungFor(const LoopLadder& ladder, double bpm) {
  std::size_t rung = 0;
  while (rung < ladder.boundaries.size() && bpm >= ladder.boundaries[rung]) ++rung;
  return ladder.rungs[rung];
}

std::vector<LoopRung> loopSpeedSamples() {
  std::vector<LoopRung> samples;
  std::set<std::string> seen;
  for (const auto& entry : loopSpeedTable())
    for (const auto& l : entry.ladders)
      if (l)
        for (const auto& rung : l->rungs)
          if (seen.insert(rung.sample).second) samples.push_back(rung);
  return samples;
}

}  // namespace velzora
