#pragma once
// The dance clips' takes and hand-over times, as recorded: every value is the
// measured length of its take, so none is computed from another.
// Plain data, readable without the app (the asset generator includes it).

#include <array>
#include <string_view>

namespace velzora::clips {

enum class Track { Cante, Compas, Guitarra };

// A clip with one take per tempo level; a cante clip may also have a take
// without guitar, which hands over at the same times.
struct TempoClip {
  std::string_view id;
  Track track;
  bool guitarless;
  std::array<int, 3> ms;  // hand-over at tempo levels 1, 2, 3
};

// The bpm that the take names carry at tempo levels 1, 2, 3.
inline constexpr std::array<int, 3> kAlegriasBpm{130, 145, 160};
inline constexpr std::array<int, 3> kSoleaBpm{60, 70, 80};

// The Bulería that closes the Alegrías: its cantes and its guitar and compás
// clips (their longer takes too) play at these tempos, whatever bpm their
// names carry.
inline constexpr std::array<std::string_view, 9> kAlegriasBulerias{"alca10", "alca11", "alca12", "algu06", "algu07",
                                                                   "algu10", "algu11", "alco04", "alco05"};
inline constexpr std::array<int, 3> kBuleriasBpm{170, 200, 240};

constexpr bool isAlegriasBulerias(std::string_view id) {
  for (std::string_view b : kAlegriasBulerias)
    if (id.substr(0, b.size()) == b) return true;
  return false;
}

inline constexpr std::array<TempoClip, 35> kAlegriasClips{{
    {"alca00", Track::Cante, true, {22153, 19862, 18000}},
    {"alca01", Track::Cante, true, {60923, 54620, 49500}},
    {"alca02", Track::Cante, true, {60923, 54620, 49500}},
    {"alca03", Track::Cante, true, {60923, 54620, 49500}},
    {"alca04", Track::Cante, true, {60923, 54620, 49500}},
    {"alca10", Track::Cante, true, {33882, 28800, 24000}},
    {"alca11", Track::Cante, true, {50823, 43200, 36000}},
    {"alca12", Track::Cante, true, {42352, 36000, 30000}},
    {"algu01", Track::Guitarra, false, {33230, 29793, 27000}},
    {"algu03", Track::Guitarra, false, {11076, 9931, 9000}},
    {"algu04", Track::Guitarra, false, {5538, 4965, 4500}},
    {"algu04x02", Track::Guitarra, false, {11076, 9931, 9000}},
    {"algu04x03", Track::Guitarra, false, {16615, 14896, 13500}},
    {"algu04x04", Track::Guitarra, false, {22153, 19862, 18000}},
    {"algu05", Track::Guitarra, false, {9847, 8442, 7847}},
    {"algu06", Track::Guitarra, false, {4235, 3600, 3000}},
    {"algu07", Track::Guitarra, false, {8470, 7200, 6000}},
    {"algu09", Track::Guitarra, false, {5538, 4965, 4500}},
    {"algu10", Track::Guitarra, false, {4235, 3600, 3000}},
    {"algu11", Track::Guitarra, false, {4235, 3600, 3000}},
    {"algu11x02", Track::Guitarra, false, {8470, 7200, 6000}},
    {"algu11x03", Track::Guitarra, false, {12705, 10800, 9000}},
    {"algu11x04", Track::Guitarra, false, {16941, 14400, 12000}},
    {"alco01", Track::Compas, false, {5538, 4965, 4500}},
    {"alco02", Track::Compas, false, {5538, 4965, 4500}},
    {"alco02x02", Track::Compas, false, {11076, 9931, 9000}},
    {"alco02x03", Track::Compas, false, {16615, 14896, 13500}},
    {"alco02x04", Track::Compas, false, {22153, 19862, 18000}},
    {"alco03", Track::Compas, false, {9793, 8755, 7666}},
    {"alco04", Track::Compas, false, {4235, 3600, 3000}},
    {"alco05", Track::Compas, false, {4235, 3600, 3000}},
    {"alco05x02", Track::Compas, false, {8470, 7200, 6000}},
    {"alco05x03", Track::Compas, false, {12705, 10800, 9000}},
    {"alco05x04", Track::Compas, false, {16941, 14400, 12000}},
    {"alco06", Track::Compas, false, {6563, 5800, 5158}},
}};

// soca23 was never recorded without guitar.
inline constexpr std::array<TempoClip, 34> kSoleaClips{{
    {"soca00", Track::Cante, true, {36000, 30800, 27000}},
    {"soca01", Track::Cante, true, {107999, 92635, 81000}},
    {"soca02", Track::Cante, true, {108000, 92587, 81000}},
    {"soca10", Track::Cante, true, {22150, 20456, 19198}},
    {"soca11", Track::Cante, true, {38765, 36123, 33607}},
    {"soca12", Track::Cante, true, {49841, 46324, 43209}},
    {"soca13", Track::Cante, true, {38765, 36004, 33607}},
    {"soca14", Track::Cante, true, {38765, 35970, 33568}},
    {"soca21", Track::Cante, true, {25411, 22827, 21560}},
    {"soca22", Track::Cante, true, {42352, 38455, 35859}},
    {"soca23", Track::Cante, false, {26351, 22180, 19639}},
    {"sogu01", Track::Guitarra, false, {36000, 30868, 27000}},
    {"sogu02", Track::Guitarra, false, {12000, 10304, 9042}},
    {"sogu03", Track::Guitarra, false, {48000, 41182, 35999}},
    {"sogu04", Track::Guitarra, false, {24000, 20679, 18000}},
    {"sogu05", Track::Guitarra, false, {23963, 20585, 18000}},
    {"sogu06", Track::Guitarra, false, {48000, 41173, 36002}},
    {"sogu07", Track::Guitarra, false, {5996, 5599, 5367}},
    {"sogu11", Track::Guitarra, false, {5537, 5102, 4801}},
    {"sogu12", Track::Guitarra, false, {44303, 41254, 38408}},
    {"sogu13", Track::Guitarra, false, {33227, 30940, 28806}},
    {"sogu14", Track::Guitarra, false, {9548, 8546, 7788}},
    {"sogu21", Track::Guitarra, false, {4235, 3800, 3588}},
    {"sogu22", Track::Guitarra, false, {4235, 3789, 3566}},
    {"sogu23", Track::Guitarra, false, {8470, 7609, 7181}},
    {"sogu24", Track::Guitarra, false, {8470, 7615, 7176}},
    {"sogu25", Track::Guitarra, false, {12000, 10285, 9000}},
    {"sogu26", Track::Guitarra, false, {5537, 5142, 4790}},
    {"sogu27", Track::Guitarra, false, {4235, 3789, 3600}},
    {"soco01", Track::Compas, false, {12000, 10272, 9000}},
    {"soco02", Track::Compas, false, {5537, 5145, 4801}},
    {"soco03", Track::Compas, false, {5537, 5156, 4801}},
    {"soco04", Track::Compas, false, {4235, 3804, 3580}},
    {"soco05", Track::Compas, false, {4235, 3800, 3580}},
}};

// The one take whose embedded form hands over at a time of its own.
struct EmbeddedTime {
  std::string_view id;
  int level;
  int ms;
};
inline constexpr EmbeddedTime kEmbeddedTimeException{"sogu26", 3, 4815};

// Clips with a single take for every tempo level and guitar setting; an
// escobilla carries its own bpm in its id.
struct TempoFreeClip {
  std::string_view id;
  int ms;
};

inline constexpr std::array<TempoFreeClip, 65> kTempoFreeClips{{
    {"espera", 1000},
    {"algu00", 78000},
    {"alesco040", 35920},
    {"alesco050", 28800},
    {"alesco060", 23987},
    {"alesco070", 20571},
    {"alesco080", 17994},
    {"alesco090", 15999},
    {"alesco100", 14400},
    {"alesco110", 13090},
    {"alesco120", 11998},
    {"alesco130", 11076},
    {"alesco140", 10285},
    {"alesco150", 9590},
    {"alesco160", 9000},
    {"alesco170", 8467},
    {"alesco180", 8000},
    {"alesco190", 7759},
    {"alesco200", 7199},
    {"alesco210", 6857},
    {"alesco220", 6546},
    {"alesco230", 6260},
    {"alesco240", 5995},
    {"soesco40pu", 18000},
    {"soesco50pu", 14400},
    {"soesco60pu", 12000},
    {"soesco70pu", 10285},
    {"soesco80pu", 9000},
    {"soesco90pu", 8000},
    {"soesco100pu", 7200},
    {"soesco110pu", 6545},
    {"soesco120pu", 6000},
    {"soesco130pu", 5537},
    {"soesco140pu", 5142},
    {"soesco150pu", 4800},
    {"soesco160pu", 4500},
    {"soesco170pu", 4235},
    {"soesco180pu", 4000},
    {"soesco190pu", 3789},
    {"soesco200pu", 3600},
    {"soesco210pu", 3428},
    {"soesco220pu", 3273},
    {"soesco230pu", 3130},
    {"soesco240pu", 3000},
    {"soesco40ra", 18000},
    {"soesco50ra", 14400},
    {"soesco60ra", 12000},
    {"soesco70ra", 10285},
    {"soesco80ra", 8999},
    {"soesco90ra", 8000},
    {"soesco100ra", 7200},
    {"soesco110ra", 6545},
    {"soesco120ra", 6000},
    {"soesco130ra", 5537},
    {"soesco140ra", 5142},
    {"soesco150ra", 4800},
    {"soesco160ra", 4500},
    {"soesco170ra", 4235},
    {"soesco180ra", 4000},
    {"soesco190ra", 3789},
    {"soesco200ra", 3600},
    {"soesco210ra", 3428},
    {"soesco220ra", 3273},
    {"soesco230ra", 3130},
    {"soesco240ra", 3000},
}};

// Two to four plays of a one-compás clip become its longer take, played once.
struct FoldRule {
  std::string_view base;
  int plays;
  std::string_view variant;
  std::string_view label;
};

inline constexpr std::array<FoldRule, 12> kFoldRules{{
    {"algu04", 2, "algu04x02", "Llamada Alegrías x 2"},
    {"algu04", 3, "algu04x03", "Llamada Alegrías x 3"},
    {"algu04", 4, "algu04x04", "Llamada Alegrías x 4"},
    {"algu11", 2, "algu11x02", "Solo Compás Bulerías x 2"},
    {"algu11", 3, "algu11x03", "Solo Compás Bulerías x 3"},
    {"algu11", 4, "algu11x04", "Solo Compás Bulerías x 4"},
    {"alco02", 2, "alco02x02", "Tapado Alegrías x 2"},
    {"alco02", 3, "alco02x03", "Tapado Alegrias x 3"},
    {"alco02", 4, "alco02x04", "Tapado Alegrías x 4"},
    {"alco05", 2, "alco05x02", "Tapado Bulerías x 2"},
    {"alco05", 3, "alco05x03", "Tapado Bulerías x 3"},
    {"alco05", 4, "alco05x04", "Tapado Bulerías x 4"},
}};

}  // namespace velzora::clips
