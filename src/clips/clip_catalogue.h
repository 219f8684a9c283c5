#pragma once
// The dance clip catalogue: the file request of every streamed take, the
// resolver that gives every slot of the dance list a sound and a hand-over
// time, and the tempo and guitar buttons.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/streamed_sound.h"

namespace velzora {

class AppRoot;

struct ClipCatalogue {
  // The address that each catalogue field requests, by the field's name
  // ("urlespera", "urlalca01145no", ...). Built at start-up, then only read.
  std::map<std::string, std::string, std::less<>> catalogue;

  // Creates the tempo and guitar buttons, under the compás player's cover.
  void buildClipButtons();
  // Start-up builds the catalogue in two steps: the pause and the Alegrías
  // files first, the Soleá files next. Nothing is fetched.
  void buildClipCatalogueAlegrias();
  void buildClipCatalogueSolea();

  // Before each play of the dance list: folds two to four plays of a
  // one-compás clip into its longer take, then gives every slot with a clip
  // a new sound (streamed online, embedded offline) for the current tempo
  // level and guitar setting, and its hand-over time. A slot whose id is no
  // clip is emptied.
  void acomodaraudios();
  // Cancels the downloads that the resolver started and that are still
  // under way, so that a stopped or replaced dance loads nothing more and
  // its late events act on nothing. Other streams in the slots' sound
  // fields (a karaoke song's stems) go on.
  void cancelClipDownloads();

 private:
  AppRoot& root();
  void addCatalogueRows(std::size_t first, std::size_t last);
  void foldRepeats(int slot);
  void resolveSlot(int slot, bool online);

  std::vector<std::weak_ptr<plat::StreamedSound>> clipStreams_;
};

}  // namespace velzora
