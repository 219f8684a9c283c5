// Checks the built sound assets as flamenco:
//   velzora_assetcheck <asset dir> [--each]
// Prints a table per palo and per kind of dance clip, with --each also a
// line per loop and per clip; exits 1 when any is wrong.
#include <cstdio>
#include <exception>
#include <string_view>
#include <variant>

#include "catalog.h"
#include "decoded_assets.h"
#include "report.h"

// Exit status 2 means the check itself could not run, from wrong arguments or an exception caught
// here, so a caller can tell that from 1, which means faults were found.
int main(int argc, char** argv) {
  const bool each = argc == 3 && std::string_view(argv[2]) == "--each";
  if (argc != 2 && !each) {
    std::fprintf(stderr, "usage: %s <asset dir> [--each]\n", argv[0]);
    return 2;
  }
  try {
    const auto assets = assetgen::allAssets();
    // These hold pointers into `assets`, which is const and outlives them.
    std::vector<const assetgen::Asset*> loops, clips, stems;
    for (const auto& a : assets) {
      if (std::holds_alternative<assetgen::RhythmLoop>(a.recipe)) loops.push_back(&a);
      if (std::holds_alternative<assetgen::DanceClip>(a.recipe)) clips.push_back(&a);
      if (std::holds_alternative<assetgen::KaraokeStem>(a.recipe)) stems.push_back(&a);
    }
    // The result vectors get their full size before the work starts, so that a call writes to a
    // slot of its own and none of them reallocates meanwhile.
    std::vector<assetcheck::LoopMeasure> loopMeasures(loops.size());
    std::vector<assetcheck::ClipMeasure> clipMeasures(clips.size());
    std::vector<assetcheck::KaraokeMeasure> stemMeasures(stems.size());
    // One index range covers loops, then clips, then stems. With 10 loops and 4 clips, index 3 is
    // loop 3, 11 is clip 1 and 14 is stem 0.
    assetcheck::onAllCores(loops.size() + clips.size() + stems.size(), [&](std::size_t i) {
      if (i >= loops.size() + clips.size()) {
        const auto& a = *stems[i - loops.size() - clips.size()];
        stemMeasures[i - loops.size() - clips.size()] = assetcheck::measureKaraokeStem(
            a.name, std::get<assetgen::KaraokeStem>(a.recipe), assetcheck::decodeAsset(argv[1], a.name));
        return;
      }
      if (i < loops.size()) {
        const auto& a = *loops[i];
        loopMeasures[i] =
            assetcheck::measureLoop(a.name, std::get<assetgen::RhythmLoop>(a.recipe), assetcheck::decodeAsset(argv[1], a.name));
      } else {
        const auto& a = *clips[i - loops.size()];
        clipMeasures[i - loops.size()] =
            assetcheck::measureClip(a.name, std::get<assetgen::DanceClip>(a.recipe), assetcheck::decodeAsset(argv[1], a.name));
      }
    });
    // The count is cut to 0 or 1 because many systems keep just the low eight bits of an exit
    // status, where 256 faults would read as success.
    return assetcheck::report(loopMeasures, clipMeasures, stemMeasures, each) == 0 ? 0 : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "assetcheck: %s\n", e.what());
    return 2;
  }
}
