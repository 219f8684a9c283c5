#pragma once
// The karaoke's songs: titles, the lyric sheet (one sung line a compás) and
// the chord chart of each player, which all of its songs follow. The app
// draws them; the asset tool sings the same lines on the same beats and plays
// the same chords, so sheet and stems agree.
//
// A lyric line is written in syllables: '-' joins the syllables of a word,
// ' ' parts words. Syllable n of a line is sung on beat n + 1 of its compás;
// the last one is held to beat 10, and beats 11 and 12 are for breathing.
// A chord line lists changes as <beat><chord>, e.g. "1E 7B7".

#include <array>
#include <span>
#include <string_view>

namespace velzora::karaoke {

struct Song {
  std::string_view title;
  std::string_view subtitle;
  std::span<const std::string_view> lines;  // compás 1, 2, ...
};

namespace songdata {

inline constexpr std::array<std::string_view, 11> kBahiaLines{
    "Sa-le la lu-na en la ba-hí-a",   "y el a-gua se vuel-ve pla-ta",  "los bar-cos duer-men tran-qui-los",
    "y can-ta la ma-re-a",            "mi com-pás me lle-va el vien-to", "so-bre las to-rres del puer-to",
    "a-le-grí-a de Cá-diz",           "que no se que-da quie-ta",      "pal-mas cla-ras en la pla-ya",
    "sal en el pe-lo y en la ca-ra",  "¡ay, que vi-va la ma-ña-na!",
};
inline constexpr std::array<std::string_view, 11> kFaroLines{
    "En-cien-de el fa-ro su luz",     "pa-ra los que van por mar",   "yo en-cien-do mi can-tar",
    "pa-ra que vuel-vas tú",          "Ca-le-ta de los pes-ca-do-res", "re-des lle-nas de co-lo-res",
    "el sol se a-so-ma a mi-rar",     "có-mo bai-la la ciu-dad",     "mue-ve los bra-zos al ai-re",
    "que la no-che lle-ga tar-de",    "y el dí-a no se a-ca-ba",
};
inline constexpr std::array<std::string_view, 11> kLunaresLines{
    "Te pu-sis-te tu ves-ti-do",      "de lu-na-res en-car-na-dos",  "y se pa-ra-ron los re-lo-jes",
    "al ver-te pa-sar",               "las ca-lles se vuel-ven flo-res", "cuan-do tu pa-so re-sue-na",
    "la gui-ta-rra te bus-ca",        "y el can-te te sue-ña",       "vuel-ta y vuel-ta tu fal-da",
    "co-mo o-la de la pla-ya",        "que no de-ja de sal-tar",
};
inline constexpr std::array<std::string_view, 11> kRomeroLines{
    "Tra-i-go ro-me-ro y sal",        "pa-ra cu-rar-te las pe-nas",  "es-ta tie-rra mo-re-na",
    "no hay pe-na que pue-da du-rar", "can-ta el ga-llo en el es-te-ro", "y el sol le res-pon-de",
    "se a-bren to-das las ven-ta-nas", "de la ca-lle an-cha",         "ma-re-a lle-na, ma-re-a",
    "que me tra-es a mi ni-ña",       "con el ai-re de le-van-te",
};
inline constexpr std::array<std::string_view, 9> kPiedraLines{
    "La pie-dra de mi ca-mi-no",      "sa-be de mis pa-sos so-los",  "que an-dan sin en-con-trar-te",
    "de no-che le pre-gun-to al po-zo", "dón-de se guar-da tu nom-bre", "y el a-gua no me con-tes-ta",
    "ten-go la so-le-dad por ca-sa",  "y por ven-ta-na la lu-na",    "¡ay, qué lar-ga es-ta no-che!",
};
inline constexpr std::array<std::string_view, 9> kCenizaLines{
    "Ce-ni-za de o-li-vo vie-jo",     "me que-da de tu que-rer",     "la lum-bre ya no ca-lien-ta",
    "mi ma-re ba-rre la puer-ta",     "y no ba-rre mi do-lor",       "que en-tra con el ai-re frí-o",
    "por el o-li-var te fuis-te",     "por el o-li-var vol-ve-rás",  "cuan-do se ca-lle la tie-rra",
};
// One line of chords a compás, shared by all songs of a player.
inline constexpr std::array<std::string_view, 11> kAlegriasChart{
    "1E 7B7", "1B7 7E", "1E 7A", "1B7 10E", "1E 7E7", "1A 7B7",
    "1E 7C#m", "1F#m 4B7 10E", "1E 7B7", "1B7 7E", "1A 4B7 7E",
};
// Soleá por arriba: the cadence falls to E over F and G.
inline constexpr std::array<std::string_view, 9> kSoleaChart{
    "1E 3F 7E", "1Am 7E", "1Dm 4Am 7E", "1E 3F 7G 10F", "1C 7F", "1F 4E", "1Am 7E", "1Dm 7F", "1G 4F 7E",
};

}  // namespace songdata

inline constexpr std::array<Song, 4> kAlegriasSongs{{
    {"La bahía de plata", "Alegrías en Mi", songdata::kBahiaLines},
    {"El faro de la Caleta", "Alegrías en Mi", songdata::kFaroLines},
    {"Vestido de lunares", "Alegrías en Mi", songdata::kLunaresLines},
    {"Romero y sal", "Alegrías en Mi", songdata::kRomeroLines},
}};

inline constexpr std::array<Song, 2> kSoleaSongs{{
    {"La piedra del camino", "Soleá por arriba", songdata::kPiedraLines},
    {"Ceniza de olivo", "Soleá por arriba", songdata::kCenizaLines},
}};

// A player's songs with what they share: the chord chart, the beat grid
// (beat k starts at k x beatMs; two lead-in beats, then compases of twelve;
// the song ends past endBeat beats) and the prefix of the stems' names.
struct Songbook {
  std::span<const Song> songs;
  std::span<const std::string_view> chart;
  double beatMs;
  int endBeat;
  std::string_view stemPrefix;
};

inline constexpr Songbook kAlegriasBook{kAlegriasSongs, songdata::kAlegriasChart, 461, 133, "alka"};
inline constexpr Songbook kSoleaBook{kSoleaSongs, songdata::kSoleaChart, 857, 110, "soka"};

}  // namespace velzora::karaoke
