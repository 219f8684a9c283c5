#pragma once
// The main screens a user looks at, each reached the way a user reaches it on
// the headless app, for drawing them with the real renderer.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "clips/clip_sources.h"
#include "platform/sdl/offscreen_stage.h"
#include "root/screens_app.h"

namespace velzora::drawn_screens {

struct Screen {
  const char* name;
  std::function<void(screens_test::ScreensApp&)> reach;
};

// A drawing over the whole stage: what the stage drew before it is not seen.
inline bool curtain(const plat::DisplayObject& object) {
  const plat::Rect r = object.globalContentRect();
  return object.visible() && !object.isMask() && !object.art().empty() && r.x <= 0 && r.y <= 0 &&
         r.x + r.width >= plat::kStageWidth && r.y + r.height >= plat::kStageHeight;
}

// Shown on the stage: it and everything above it visible, no mask, and
// not under a curtain drawn after it.
inline bool shown(const plat::DisplayObject& object) {
  const plat::DisplayObject* top = &object;
  for (const plat::DisplayObject* o = &object; o; o = o->parent()) {
    if (!o->visible() || o->isMask()) return false;
    if (o->parent()) top = o;
  }
  const plat::Container* stage = top->parent();
  if (!stage) return true;
  for (std::size_t i = stage->getChildIndex(top) + 1; i < stage->numChildren(); ++i)
    if (curtain(*stage->childAt(i))) return false;
  return true;
}

inline plat::Rect overlap(const plat::Rect& a, const plat::Rect& b) {
  const double x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const double x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

// Where an object can be seen: a rectangle of it within its masks' windows.
inline plat::Rect seenArea(const plat::DisplayObject& object, plat::Rect r) {
  for (const plat::DisplayObject* o = &object; o; o = o->parent())
    if (const plat::DisplayObject* mask = o->mask()) r = overlap(r, mask->globalBounds());
  return r;
}

// Whether the object or something in it is drawn over the rectangle.
inline bool drawnOver(const plat::DisplayObject& object, const plat::Rect& r) {
  if (!object.visible() || object.isMask()) return false;
  const bool drawing = !object.art().empty() || (object.fill() & 0xFF) != 0;
  if (drawing && !overlap(seenArea(object, object.globalContentRect()), r).empty()) return true;
  if (const auto* container = dynamic_cast<const plat::Container*>(&object))
    for (std::size_t i = 0; i < container->numChildren(); ++i)
      if (drawnOver(*container->childAt(i), r)) return true;
  return false;
}

// Whether something drawn after the object, outside it, lies over the
// rectangle: the object is covered there.
inline bool coveredAt(const plat::DisplayObject& object, const plat::Rect& r) {
  for (const plat::DisplayObject* o = &object; o->parent(); o = o->parent()) {
    if (!o->visible()) return false;
    const plat::Container& parent = *o->parent();
    for (std::size_t i = parent.getChildIndex(o) + 1; i < parent.numChildren(); ++i)
      if (drawnOver(*parent.childAt(i), r)) return true;
  }
  return false;
}

// A screen drawn twice, as shown and with some of its objects hidden, so
// what those objects change on it can be read; they are shown again after.
struct DrawnWithAndWithout {
  DrawnWithAndWithout(const plat::Container& root, std::initializer_list<plat::DisplayObject*> hidden) {
    if (!ready()) return;
    whole.draw(root);
    for (plat::DisplayObject* object : hidden) object->setVisible(false);
    without.draw(root);
    for (plat::DisplayObject* object : hidden) object->setVisible(true);
  }
  bool ready() const { return whole.ready() && without.ready(); }

  plat::OffscreenStage whole{int(plat::kStageWidth), int(plat::kStageHeight)};
  plat::OffscreenStage without{int(plat::kStageWidth), int(plat::kStageHeight)};
};

// A screen drawn twice, as shown and with its texts left out, so what lies
// under each text can be read from the second.
struct DrawnWithAndWithoutText {
  explicit DrawnWithAndWithoutText(const plat::Container& root) {
    if (!ready()) return;
    withText.draw(root);
    without.draw(root, /*withText=*/false);
  }
  bool ready() const { return withText.ready() && without.ready(); }

  plat::OffscreenStage withText{int(plat::kStageWidth), int(plat::kStageHeight)};
  plat::OffscreenStage without{int(plat::kStageWidth), int(plat::kStageHeight)};
};

// The dance builder of a palo ("botonsolea" or "botonalegrias"), with its side menu open.
inline void openBuilderMenu(screens_test::ScreensApp& s, const char* palo) {
  s.tapHome(palo);
  s.driver.tap("botonmenu2");
  s.driver.runFrames(20);
}

// The clip information of a style row: its track's tab, the row's preview,
// then the mini player's info button.
inline void openClipInfo(screens_test::ScreensApp& s, const char* palo, const char* tab, const std::string& row) {
  s.tapHome(palo);
  s.driver.tap(tab);
  s.driver.runFrames(2);
  s.driver.tap(row);
  s.driver.tap("probando2/botoninfo");
  s.driver.runFrames(2);
}

// The Soleá dance builder with a few clips in its list, added as a user
// adds them: a tap then a double tap on each row's label.
inline void soleaDance(screens_test::ScreensApp& s) {
  s.tapHome("botonsolea");
  s.driver.runFrames(2);
  for (int key : {1, 2, 3}) {
    s.driver.doubleTap("SoleaCompas/botonestilo" + std::to_string(key));
    s.driver.runMs(600);
  }
}

// The Soleá dance started online from a host whose file of the first clip
// breaks off after `sentBytes` (0: fails at once), half a second on.
inline void failingSoleaDance(screens_test::ScreensApp& s, std::size_t sentBytes) {
  s.driver.setReachable(screens_test::kProbe, true);
  s.driver.runMs(3000);
  soleaDance(s);
  AppRoot& app = s.app();
  const auto first = clips::findClipSource(app.danceList.audioinfo[1], app.clipCatalogue.tempo, app.clipCatalogue.guitar, /*streamed=*/true);
  if (first && sentBytes > 0) {
    plat::FakeStreamScript script;
    script.body.assign(5 * sentBytes, 0);
    script.chunkBytes = sentBytes / 4;
    script.failAtByte = sentBytes;
    s.driver.scriptStream(clips::clipFileUrl(s.driver.platform().settings.audioBaseUrl, first->row->file), script);
  }
  s.driver.tap("botonplay");
  s.driver.runMs(500);
}

// The Soleá dance builder with eight clips added: the list stands raised,
// its lowering frame shown.
inline void raisedSoleaDance(screens_test::ScreensApp& s) {
  soleaDance(s);
  for (int key : {1, 2, 3, 1, 2}) {
    s.driver.doubleTap("SoleaCompas/botonestilo" + std::to_string(key));
    s.driver.runMs(600);
  }
  s.driver.runFrames(2);
}

inline void playSoleaDance(screens_test::ScreensApp& s) {
  soleaDance(s);
  s.driver.tap("botonplay");
  s.driver.runMs(1500);
}

// A karaoke song of the palo's player, `seconds` into it.
inline void karaokeSong(screens_test::ScreensApp& s, const char* palo, int song, double seconds) {
  openBuilderMenu(s, palo);
  s.driver.tap("BotonKaraoke");
  // The side menu slides away in a few frames.
  s.driver.runFrames(20);
  if (song == 0) return;
  AppRoot& app = s.app();
  KaraokePlayer& player = *(app.shell.palocantes == TablaoPalo::Solea ? app.karaoke.karaokesolea : app.karaoke.karaokealegrias);
  char button[32];
  std::snprintf(button, sizeof button, "botonkaraokealegrias%02d", song);
  s.driver.tap(player.name() + "/" + player.config.menu + "/" + button);
  s.driver.runFrames(2);
  s.driver.tap(player.name() + "/botonplay");
  s.driver.runMs(seconds * 1000);
}

inline void openCompasPlayer(screens_test::ScreensApp& s) {
  s.tapHome("botonvelzora");
  s.driver.runFrames(2);
}

inline const std::vector<Screen>& screens() {
  static const std::vector<Screen> all{
      {"home", [](screens_test::ScreensApp&) {}},
      {"compas-palo-list", [](screens_test::ScreensApp& s) { openCompasPlayer(s); }},
      {"compas-playing-solea",
       [](screens_test::ScreensApp& s) {
         openCompasPlayer(s);
         s.driver.tap("botonsolea");
         s.driver.tap("movieplay/botonplay");
         s.driver.tap("botonmenu");
         s.driver.runFrames(10);
         s.driver.press("BotonReloj");
         s.driver.runMs(1500);
       }},
      {"loop-patterns",
       [](screens_test::ScreensApp& s) {
         openCompasPlayer(s);
         s.driver.tap("botonsolea");
         s.driver.tap("mas/botonmas");
         s.driver.runFrames(10);
       }},
      {"compas-alegrias",
       [](screens_test::ScreensApp& s) {
         openCompasPlayer(s);
         s.driver.tap("botonalegrias");
         s.driver.runFrames(10);
       }},
      {"compas-side-menu",
       [](screens_test::ScreensApp& s) {
         openCompasPlayer(s);
         s.driver.tap("botonalegrias");
         s.driver.tap("botonmenu");
         s.driver.runFrames(20);
       }},
      {"compas-credits",
       [](screens_test::ScreensApp& s) {
         openCompasPlayer(s);
         s.driver.tap("botonmenu");
         s.driver.runFrames(20);
         s.driver.doubleTap("instanciamenu/copyright");
         s.driver.runFrames(2);
       }},
      {"dance-builder",
       [](screens_test::ScreensApp& s) {
         s.tapHome("botonsolea");
         s.driver.runFrames(10);
       }},
      {"dance-builder-side-menu",
       [](screens_test::ScreensApp& s) { openBuilderMenu(s, "botonalegrias"); }},
      {"my-dances",
       [](screens_test::ScreensApp& s) {
         s.tapHome("botonsolea");
         s.driver.tap("botonsavelistado");
         s.driver.runFrames(10);
       }},
      {"solo-compas",
       [](screens_test::ScreensApp& s) {
         openBuilderMenu(s, "botonsolea");
         s.driver.tap("BotonSoloCompas");
         s.driver.runFrames(10);
       }},
      {"offline-notice",
       [](screens_test::ScreensApp& s) {
         s.driver.setReachable(screens_test::kProbe, true);
         s.driver.runFrames(2);
         s.tapHome("botonsolea");
         s.driver.tap("gooffline");
         s.driver.runFrames(10);
       }},
      {"tutorial",
       [](screens_test::ScreensApp& s) {
         openBuilderMenu(s, "botonsolea");
         s.driver.tap("BotonTutorial");
         s.driver.runFrames(10);
       }},
      {"info-longest-explanation",
       [](screens_test::ScreensApp& s) {
         openClipInfo(s, "botonsolea", "BotonBaile", "SoleaBaile/boton2estilo1");
       }},
      {"info-falseta",
       [](screens_test::ScreensApp& s) {
         openClipInfo(s, "botonalegrias", "BotonGuitarra", "AlegriasGuitarra/boton2estilo1");
       }},
      {"info-verse",
       [](screens_test::ScreensApp& s) {
         openClipInfo(s, "botonalegrias", "BotonCante", "AlegriasCante/boton2estilo2");
       }},
      {"dance-list", [](screens_test::ScreensApp& s) { soleaDance(s); }},
      {"dance-list-raised", [](screens_test::ScreensApp& s) { raisedSoleaDance(s); }},
      {"dance-playing", [](screens_test::ScreensApp& s) { playSoleaDance(s); }},
      {"dance-after-stop",
       [](screens_test::ScreensApp& s) {
         playSoleaDance(s);
         s.driver.tap("botonplay");
         s.driver.runFrames(10);
       }},
      {"dance-after-end",
       [](screens_test::ScreensApp& s) {
         playSoleaDance(s);
         while (s.app().danceList.listadobailedesplegado) s.driver.runMs(1000);
         s.driver.runFrames(10);
       }},
      {"dance-load-error", [](screens_test::ScreensApp& s) { failingSoleaDance(s, 0); }},
      {"dance-load-error-midway", [](screens_test::ScreensApp& s) { failingSoleaDance(s, 200000); }},
      {"store-notice",
       [](screens_test::ScreensApp& s) {
         s.tapHome("botonsolea");
         s.driver.runFrames(5);
         s.app().shellScreens.avisoalmacen->mostrar(plat::StoreTrouble::unsavedOther);
         s.driver.runFrames(2);
       }},
      {"karaoke-song-menu-alegrias", [](screens_test::ScreensApp& s) { karaokeSong(s, "botonalegrias", 0, 0); }},
      {"karaoke-song-menu-solea", [](screens_test::ScreensApp& s) { karaokeSong(s, "botonsolea", 0, 0); }},
      {"karaoke-mid-song", [](screens_test::ScreensApp& s) { karaokeSong(s, "botonsolea", 1, 40); }},
      {"karaoke-mid-song-chords",
       [](screens_test::ScreensApp& s) {
         karaokeSong(s, "botonalegrias", 1, 30);
         AppRoot& app = s.app();
         s.driver.tap(app.karaoke.karaokealegrias->name() + "/botonkaraokeacordes");
         s.driver.runFrames(5);
       }},
      {"karaoke-muted",
       [](screens_test::ScreensApp& s) {
         karaokeSong(s, "botonalegrias", 2, 12);
         AppRoot& app = s.app();
         s.driver.tap(app.karaoke.karaokealegrias->name() + "/botonkaraokecante");
         s.driver.tap(app.karaoke.karaokealegrias->name() + "/botonkaraokeguitarra");
         s.driver.runFrames(5);
       }},
      {"launch-message-first", [](screens_test::ScreensApp& s) { s.launchAgain(1); }},
      {"launch-message-third", [](screens_test::ScreensApp& s) { s.launchAgain(3); }},
      {"launch-message-fifth", [](screens_test::ScreensApp& s) { s.launchAgain(5); }},
  };
  return all;
}

// Runs a check on every screen, each reached anew on an app of its own; the
// check is handed the app and its stage's root.
inline void forEachScreen(const std::function<void(screens_test::ScreensApp&, plat::Container& root)>& check) {
  for (const Screen& screen : screens()) {
    SCOPED_TRACE(screen.name);
    screens_test::ScreensApp s;
    screen.reach(s);
    check(s, s.driver.platform().stage.root());
  }
}

inline const Screen& screenNamed(const std::string& name) {
  for (const Screen& screen : screens())
    if (screen.name == name) return screen;
  ADD_FAILURE() << "no screen " << name;
  return screens().front();
}

// A screen of the list reached on an app of its own and drawn once, at
// `scale` pixels a stage unit.
struct ScreenPicture {
  explicit ScreenPicture(const std::string& name, double scale = 1, bool withText = true)
      : picture(int(plat::kStageWidth), int(plat::kStageHeight), scale) {
    screenNamed(name).reach(app);
    if (picture.ready()) picture.draw(root(), withText);
  }
  plat::Container& root() { return app.driver.platform().stage.root(); }

  screens_test::ScreensApp app;
  plat::OffscreenStage picture;
};

// Whether the object is the ancestor or lies inside it.
inline bool within(const plat::DisplayObject& object, const plat::DisplayObject& ancestor) {
  for (const plat::DisplayObject* o = &object; o; o = o->parent())
    if (o == &ancestor) return true;
  return false;
}

// The largest difference of two pixels' colour channels.
inline int channelDifference(std::uint32_t a, std::uint32_t b) {
  int d = 0;
  for (int shift : {24, 16, 8}) d = std::max(d, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
  return d;
}

}  // namespace velzora::drawn_screens
