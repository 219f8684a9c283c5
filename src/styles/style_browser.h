#pragma once
// The style browser's part of the root: the track tabs, the preview sound
// that the style lists prepare and the mini player plays, and which of the
// eight lists show.

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "platform/sound.h"
#include "styles/info_cantes.h"
#include "styles/menu_tema.h"
#include "styles/style_list.h"
#include "styles/track_tabs.h"

namespace velzora {

class AppRoot;

struct StyleBrowser {
  // The tabs, by track in the order of styles::TrackTab.
  std::array<TrackTabClip*, 4> tabs{};
  // The preview: its sound, its mini player and its plays (an add sets them to 1).
  std::shared_ptr<plat::Sound> _mp3_tablao;
  MenuTema* probando2 = nullptr;
  int repetiraudioinsidemenutema = 0;

  // The tabs' clicks: show the track's list of the current palo, hide the
  // other tracks' lists of both palos and park the mini player; the cante
  // tab also stops all sound.
  void mostrarcompas();
  void mostrarcante();
  void mostrarguitarra();
  void mostrarbaile();

  // The eight lists, in the order of their masks.
  std::array<StyleList*, 8> styleLists();
  // The list of a palo's track; null for a palo other than 0 and 1.
  StyleList* styleList(int palo, styles::TrackTab track);
  // Shows the compás list of the current palo, alone.
  void showPaloCompasList();

  // A preview: the new preview sound, streamed from `request` online, else
  // the embedded twin. The previous preview's download ends here.
  void prepararpreview(const std::string& request, std::string_view embedded);
  // The preview's stream has failed: it can play nothing.
  bool previewFailed() const;
  // Both play the preview from its start, once, on the shared channel.
  void playonline();
  void playapp();
  // A dance is playing or waiting for its first file, or its first slot is
  // still armed: it reads the channel the preview would take.
  bool danceUnderWay();

 private:
  AppRoot& root();
  const AppRoot& root() const;
  void mostrarpista(styles::TrackTab track);
  void playpreview();
};

}  // namespace velzora
