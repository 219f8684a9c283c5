#pragma once
// The rhythmic patterns of the eleven loop panels, as plain data: the asset
// tool reads this header to know which loops to synthesize, the app to load
// a pattern into the player. Plain data headers only, on purpose.

#include <array>
#include <cstddef>
#include <string_view>

#include "loopplayer/loop_code.h"
#include "loopplayer/palo_table.h"

namespace velzora {

struct PatternPanel {
  std::string_view object;     // root object name of the panel clip
  std::string_view className;  // the drawn symbol the panel stands for
  std::string_view title;      // palo shown on the panel
  int patterns;                // buttons patron1..patronN
  PaloIndex palo;              // whose loops button opens it
};

inline constexpr int kPatternPanelCount = 11;
inline constexpr int kMaxPatternsPerPanel = 6;

// Panel indices, in the order of kPatternPanels.
enum PatternPanelIndex : int {
  kPanelAlegrias,
  kPanelBuleriasAlGolpe,
  kPanelBuleriasDeJerez,
  kPanelBuleriasEn12,
  kPanelFandangos,
  kPanelRumba,
  kPanelSeguiriya,
  kPanelSevillanas,
  kPanelSolea,
  kPanelTangos,
  kPanelTientos,
};

inline constexpr std::array<PatternPanel, kPatternPanelCount> kPatternPanels{{
    {"Loopsalegrias", "loopsalegrias_161", "Alegrías", 6, PaloIndex::Alegrias},
    {"Loopsbuleriasalgolpe", "loopsbuleriasalgolpe_157", "Bulerías al golpe", 4, PaloIndex::BuleriasAlGolpe},
    {"Loopsbuleriasdejerez", "loopsbuleriasdejerez_138", "Bulerías de Jerez", 5, PaloIndex::BuleriasDeJerez},
    {"Loopsbuleriasen12", "loopsbuleriasen12_160", "Bulerías al 12", 4, PaloIndex::BuleriasAl12},
    {"Loopsfandangos", "loopsfandangos_150", "Fandangos", 4, PaloIndex::Fandangos},
    {"Loopsrumba", "loopsrumba_155", "Rumba", 3, PaloIndex::Rumba},
    {"Loopsseguiriya", "loopsseguiriya_158", "Seguiriya", 3, PaloIndex::Seguiriya},
    {"Loopssevillanas", "loopssevillanas_147", "Sevillanas", 1, PaloIndex::Sevillanas},
    {"Loopssolea", "loopssolea_154", "Soleá", 3, PaloIndex::Solea},
    {"Loopstangos", "loopstangos_149", "Tangos", 5, PaloIndex::Tangos},
    {"Loopstientos", "loopstientos_159", "Tientos", 3, PaloIndex::Tientos},
}};

// One pattern button: what a press writes into the player.
struct PatternRow {
  int panel;                   // PatternPanelIndex
  int number;                  // N of patronN / accionpatronN / LoopN
  LoopCode loopCode;           // into palo
  int minimum;                 // into velocidadminima
  int maximum;                 // into velocidadmaxima (below minimum for one row)
  int baseTempo;               // into velocidadinicial and velocidadactual
  std::string_view firstLoop;  // asset into _mp3
  int knobX;                   // preset of the speed knob, 0..150
  int tempoAtPreset;           // what the knob mapping gives at knobX
};

inline constexpr int kPatternCount = 41;

inline constexpr std::array<PatternRow, kPatternCount> kPatternRows{{
    {kPanelAlegrias, 1, LoopCode{111}, 110, 170, 140, "AudioAlegrias1140", 75, 140},
    {kPanelAlegrias, 2, LoopCode{12}, 120, 160, 140, "AudioAlegrias2140", 75, 140},
    {kPanelAlegrias, 3, LoopCode{13}, 105, 165, 140, "AudioAlegrias3145", 75, 135},
    {kPanelAlegrias, 4, LoopCode{14}, 130, 180, 153, "AudioAlegrias4153", 75, 155},
    {kPanelAlegrias, 5, LoopCode{15}, 145, 185, 165, "AudioAlegrias5165", 65, 162},
    {kPanelAlegrias, 6, LoopCode{16}, 160, 200, 180, "AudioAlegrias6180", 70, 179},
    {kPanelBuleriasAlGolpe, 1, LoopCode{44}, 200, 160, 180, "AudioBuleriasalgolpe1180", 75, 180},
    {kPanelBuleriasAlGolpe, 2, LoopCode{42}, 190, 230, 210, "AudioBuleriasalgolpe2210", 75, 210},
    {kPanelBuleriasAlGolpe, 3, LoopCode{43}, 180, 210, 197, "AudioBuleriasalgolpe4197", 84, 197},
    {kPanelBuleriasAlGolpe, 4, LoopCode{41}, 160, 190, 178, "AudioBuleriasalgolpe3178", 76, 175},
    {kPanelBuleriasDeJerez, 1, LoopCode{231}, 180, 250, 220, "AudioBuleriasJerez1220", 85, 220},
    {kPanelBuleriasDeJerez, 2, LoopCode{233}, 190, 230, 210, "AudioBuleriasJerez3210", 75, 210},
    {kPanelBuleriasDeJerez, 3, LoopCode{234}, 210, 250, 240, "AudioBuleriasJerez4240", 75, 230},
    {kPanelBuleriasDeJerez, 4, LoopCode{235}, 210, 270, 250, "AudioBuleriasJerez6250", 90, 246},
    {kPanelBuleriasDeJerez, 5, LoopCode{236}, 180, 240, 210, "AudioBuleriasJerez5210", 75, 210},
    {kPanelBuleriasEn12, 1, LoopCode{2}, 160, 260, 200, "Audiobuleriasen120200", 60, 200},
    {kPanelBuleriasEn12, 2, LoopCode{211}, 180, 250, 220, "Audiobuleriasen121220", 65, 210},
    {kPanelBuleriasEn12, 3, LoopCode{212}, 160, 240, 190, "Audiobuleriasen122190", 65, 195},
    {kPanelBuleriasEn12, 4, LoopCode{213}, 230, 260, 250, "Audiobuleriasen123250", 98, 250},
    {kPanelFandangos, 1, LoopCode{31}, 110, 170, 140, "AudioFandangos2140", 75, 140},
    {kPanelFandangos, 2, LoopCode{32}, 120, 170, 155, "AudioFandangos3155", 75, 145},
    {kPanelFandangos, 3, LoopCode{33}, 120, 160, 140, "AudioFandangos4140", 75, 140},
    {kPanelFandangos, 4, LoopCode{34}, 135, 175, 155, "AudioFandangos5155", 75, 155},
    {kPanelRumba, 1, LoopCode{81}, 180, 230, 190, "AudioRumba1190", 30, 190},
    {kPanelRumba, 2, LoopCode{82}, 150, 190, 170, "AudioRumba2170", 75, 170},
    {kPanelRumba, 3, LoopCode{83}, 170, 230, 200, "AudioRumba3200", 75, 200},
    {kPanelSeguiriya, 1, LoopCode{51}, 200, 230, 214, "AudioSeguiriya1214", 75, 215},
    {kPanelSeguiriya, 2, LoopCode{52}, 150, 190, 170, "AudioSeguiriya2170", 75, 170},
    {kPanelSeguiriya, 3, LoopCode{53}, 230, 290, 257, "AudioSeguiriya3257", 75, 260},
    {kPanelSevillanas, 1, LoopCode{71}, 120, 180, 140, "AudioSevillanas140", 57, 143},
    {kPanelSolea, 1, LoopCode{100}, 60, 90, 70, "AudioSolea70", 50, 70},
    {kPanelSolea, 2, LoopCode{102}, 90, 150, 100, "AudioSolea2100", 25, 100},
    {kPanelSolea, 3, LoopCode{13}, 90, 170, 130, "AudioAlegrias3130", 38, 110},
    {kPanelTangos, 1, LoopCode{91}, 120, 200, 160, "AudioTangos1160", 75, 160},
    {kPanelTangos, 2, LoopCode{92}, 120, 160, 140, "AudioTangos2140", 75, 140},
    {kPanelTangos, 3, LoopCode{95}, 140, 180, 160, "AudioTangos5160", 75, 160},
    {kPanelTangos, 4, LoopCode{94}, 145, 185, 165, "AudioTangos4165", 75, 165},
    {kPanelTangos, 5, LoopCode{93}, 165, 185, 175, "AudioTangos3175", 75, 175},
    {kPanelTientos, 1, LoopCode{61}, 60, 100, 70, "AudioTientos2070", 38, 70},
    {kPanelTientos, 2, LoopCode{62}, 55, 75, 65, "AudioTientos3065", 75, 65},
    {kPanelTientos, 3, LoopCode{63}, 80, 100, 94, "AudioTientos4094", 110, 95},
}};

// The panel the loops button opens for `loopCode`: that of the palo whose
// code or patterns it is; -1 for a palo without a panel or a code of none.
constexpr int patternFamilyPanel(LoopCode loopCode) {
  const PaloEntry* palo = paloOfCode(loopCode);
  if (!palo) return -1;
  for (int panel = 0; panel < kPatternPanelCount; ++panel)
    if (paloEntry(kPatternPanels[static_cast<std::size_t>(panel)].palo).loopCode == palo->loopCode) return panel;
  return -1;
}

// The row of pattern `number` (1-based) of `panel`, or nullptr.
constexpr const PatternRow* patternRow(int panel, int number) {
  for (const auto& row : kPatternRows) {
    if (row.panel == panel && row.number == number) return &row;
  }
  return nullptr;
}

}  // namespace velzora
