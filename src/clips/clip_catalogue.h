#pragma once
// The dance clip catalogue: the file request of every streamed take, the
// sound and hand-over time of each clip for the tempo level and guitar
// setting, and the tempo and guitar buttons that set them.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/platform.h"
#include "platform/sound.h"
#include "platform/streamed_sound.h"
#include "services/all_sound.h"

namespace velzora {

struct ClipCatalogue {
  ClipCatalogue(plat::Platform& platform, AllSound& allSound);

  // The address that each catalogue field requests, by the field's name
  // ("urlespera", "urlalca01145no", ...). Built at start-up, then only read.
  std::map<std::string, std::string, std::less<>> catalogue;

  // The dance list's tempo level (1..3) and guitar switch (1 = cante with
  // guitar), and the buttons that change them.
  int tempo = 0;
  int guitar = 0;
  plat::Clip* botonspeed = nullptr;
  plat::Clip* botonguitarra = nullptr;

  // What start-up gives: tempo level 1, cante with guitar.
  void setSettingStartValues();

  // Creates the tempo and guitar buttons at `depth` of the stage, under the
  // compás player's cover.
  void buildClipButtons(std::size_t depth);
  // Start-up builds the catalogue in two steps: the pause and the Alegrías
  // files first, the Soleá files next. Nothing is fetched.
  void buildClipCatalogueAlegrias();
  void buildClipCatalogueSolea();

  // The sound of a clip for the current tempo level and guitar setting and
  // its hand-over time: a new stream online, the embedded take offline.
  // Nothing for an id that is no clip.
  struct ClipSound {
    std::shared_ptr<plat::Sound> sound;
    int handOverMs = 0;
  };
  std::optional<ClipSound> clipSound(const std::string& clipId, bool online);
  // Cancels the downloads that clipSound started and that are still under
  // way, so that a stopped or replaced dance loads nothing more and its late
  // events act on nothing. Other streams (a karaoke song's stems) go on.
  void cancelClipDownloads();

 private:
  void addCatalogueRows(std::size_t first, std::size_t last);

  plat::Platform& platform_;
  AllSound& allSound_;
  std::vector<std::weak_ptr<plat::StreamedSound>> clipStreams_;
};

}  // namespace velzora
