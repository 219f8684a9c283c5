#pragma once
// The style browser: the track tabs, the eight style lists behind their
// windows, the preview that the lists prepare and the mini player plays,
// and the clip information panel. It is given the parts it uses.

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "platform/display.h"
#include "platform/platform.h"
#include "platform/sound.h"
#include "services/all_sound.h"
#include "services/dance_builder_palo.h"
#include "services/list_drags.h"
#include "services/online_state.h"
#include "services/placer.h"
#include "services/screen_state.h"
#include "styles/info_cantes.h"
#include "styles/menu_tema.h"
#include "styles/style_list.h"
#include "styles/track_tabs.h"

namespace velzora {

struct DanceList;

// What the style browser uses of the parts around it.
struct StyleBrowserUses {
  plat::Platform& platform;
  AllSound& sound;
  const OnlineState& online;
  const DanceBuilderPalo& builderPalo;
  const ListDrags& drags;
  ScreenState& screenState;
  // Takes the selection and the adds; its idle state and its first slot tell
  // whether a dance holds the channel the preview plays on.
  DanceList& danceList;
};

struct StyleBrowser {
  explicit StyleBrowser(const StyleBrowserUses& uses) : uses_(uses) {}

  // ---- Objects of the main screen, built from the dance builder's depth ---
  // The tabs' clips, the tabs, the lists and their windows, the mini player.
  void buildStyleBrowserObjects(Placer& place);
  // The clip information panel, over the dance list.
  void buildClipInfoPanel(Placer& place);

  // The clips named after three of the tracks, under those tracks' tabs.
  plat::Clip* cante = nullptr;
  plat::Clip* Guitarra = nullptr;
  plat::Clip* Baile = nullptr;
  // The tabs, by track in the order of styles::TrackTab.
  std::array<TrackTabClip*, 4> tabs{};
  // The style lists and their windows (Mascara[1..8], index 0 unused).
  StyleList* AlegriasCante = nullptr;
  StyleList* AlegriasGuitarra = nullptr;
  StyleList* AlegriasCompas = nullptr;
  StyleList* AlegriasBaile = nullptr;
  StyleList* SoleaCante = nullptr;
  StyleList* SoleaGuitarra = nullptr;
  StyleList* SoleaBaile = nullptr;
  StyleList* SoleaCompas = nullptr;
  std::array<plat::Clip*, 9> Mascara{};
  InfoCantesPanel* InfoCantes = nullptr;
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
  StyleList* styleList(TablaoPalo palo, styles::TrackTab track);
  // The style list a drag number stands for (5..12); null for another.
  StyleList* draggedStyleList(int drag);
  // The palo whose lists the tabs show: Soleá for 0, else Alegrías.
  TablaoPalo tabsPalo() const {
    return uses_.builderPalo.palocantes == TablaoPalo::Solea ? TablaoPalo::Solea : TablaoPalo::Alegrias;
  }

  // Entering the dance builder: every list hidden, then the palo's first
  // track shown (the cante of Soleá, the compás of Alegrías).
  void hideStyleLists();
  void showFirstList(TablaoPalo palo);
  // The main screen's first look: the lists in their windows, all hidden but
  // Soleá's baile and compás lists, and the information panel closed.
  void setUpStyleLists();
  // Shows the compás list of the current palo, or of `palo`, alone.
  void showPaloCompasList() { showCompasListAlone(tabsPalo()); }
  void showCompasListAlone(TablaoPalo palo);
  void closeClipInfo() { InfoCantes->setVisible(false); }
  void openClipInfo() { InfoCantes->setVisible(true); }

  // A row's preview and selection: the mini player stands beside the row
  // (`miniY`) or leaves; the dance list takes the row's clip as its selection.
  void previewRow(StyleList& list, double miniY, const styles::StyleRow& row, const std::string& request);
  void selectRow(const styles::StyleRow& row);
  void addSelection();

  // At start-up, before any row is previewed: a preview sound to play.
  void setPreviewStartValue();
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
  void mostrarpista(styles::TrackTab track);
  void playpreview();

  StyleBrowserUses uses_;
};

}  // namespace velzora
