#pragma once
// The app's composition root: it creates the parts in start-up order and
// hands each the parts it uses.

#include "clips/clip_catalogue.h"
#include "compas/compas_player.h"
#include "compas/compas_side_menu.h"
#include "compas/loop_patterns.h"
#include "dancelist/dance_list.h"
#include "karaoke/karaoke.h"
#include "karaoke/karaoke_player.h"
#include "loopplayer/loop_choice.h"
#include "loopplayer/loop_player.h"
#include "platform/platform.h"
#include "root/shell.h"
#include "root/shell_screens.h"
#include "saveddances/saved_dances.h"
#include "styles/style_browser.h"

namespace velzora {

class AppRoot final : public plat::App {
 public:
  explicit AppRoot(plat::Platform& platform);

  plat::Platform& platform;
  Shell shell;
  ShellScreens shellScreens;
  LoopPlayer loopPlayer;
  LoopChoice loopChoice;
  CompasPlayer compasPlayer;
  LoopPatterns loopPatterns;
  CompasSideMenu compasSideMenu;
  ClipCatalogue clipCatalogue;
  DanceList danceList;
  StyleBrowser styleBrowser;
  SavedDances savedDances;
  Karaoke karaoke;
};

}  // namespace velzora
