#pragma once
// A karaoke stem: the palmas, the cante or the guitarra of one song, all
// three on one time line (beat k at k x B from the first sample), running a
// few beats past the song's end so the app ends the song on time.

#include <cstdint>
#include <vector>

#include "karaoke/karaoke_sheet.h"
#include "karaoke/karaoke_songs.h"

namespace assetgen {

struct KaraokeStem {
  const velzora::karaoke::Songbook* book = nullptr;
  int song = 1;  // from 1
  velzora::karaoke::Stem stem = velzora::karaoke::Stem::Palmas;
};

inline constexpr int kStemBeatsPastEnd = 3;
// Every stem is silent this long from its first frame.
inline constexpr double kSilentOpeningMs = 20.0;

std::int64_t karaokeStemFrames(const KaraokeStem& stem);
// The frame on which beat `index` of the song starts.
std::int64_t karaokeBeatFrame(const velzora::karaoke::Songbook& book, long index);

std::vector<float> renderKaraokeStem(const KaraokeStem& stem, std::uint64_t seed);

}  // namespace assetgen
