#pragma once
// The parts that the shell and its screens reach. The shell runs start-up,
// wires the main screen and switches between the modes, so it opens and
// closes the other parts' objects; the two halves of it reach each other
// here too.

#include "clips/clip_catalogue.h"
#include "compas/compas_player.h"
#include "compas/compas_side_menu.h"
#include "compas/loop_patterns.h"
#include "dancelist/dance_list.h"
#include "karaoke/karaoke.h"
#include "karaoke/karaoke_player.h"
#include "loopplayer/loop_player.h"
#include "platform/platform.h"
#include "saveddances/saved_dances.h"
#include "styles/style_browser.h"

namespace velzora {

struct Shell;
struct ShellScreens;

struct ShellParts {
  plat::Platform& platform;
  Shell& shell;
  ShellScreens& shellScreens;
  LoopPlayer& loopPlayer;
  CompasPlayer& compasPlayer;
  LoopPatterns& loopPatterns;
  CompasSideMenu& compasSideMenu;
  ClipCatalogue& clipCatalogue;
  DanceList& danceList;
  StyleBrowser& styleBrowser;
  SavedDances& savedDances;
  Karaoke& karaoke;
};

}  // namespace velzora
