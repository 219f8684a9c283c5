// The loop choice as the player meets it: knob, loop code and flags on one
// frame give the tempo, the sample and its recorded tempo on the next.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "loopplayer/loop_choice_script.h"
#include "loopplayer/speed_fader.h"
#include "platform/headless/test_driver.h"
#include "root/app_root.h"

namespace velzora {
namespace {

enum Flag { PyC, Pal, Caj, Nud, Ac1, Ac2, Ac3, Ac4 };

struct Setting {
  double knob;
  int minimum, maximum;
  int palo;
  std::vector<Flag> flags;
};

class LoopChoiceFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    driver.start();
    driver.runFrames(80);
  }

  AppRoot& app() { return driver.appAs<AppRoot>(); }
  plat::DisplayObject& knob() { return *app().loopPlayer.fader1->slider; }

  // Puts the setting in place as a chooser would, then lets one frame pass.
  void choose(const Setting& s) {
    AppRoot& a = app();
    knob().setX(s.knob);
    a.loopPlayer.velocidadminima = s.minimum;
    a.loopPlayer.velocidadmaxima = s.maximum;
    a.loopPlayer.palo = LoopCode{s.palo};
    a.loopPlayer.PalmasyCajon = a.loopPlayer.Palmas = a.loopPlayer.Cajon = a.loopPlayer.Nudillos = false;
    a.loopPlayer.Acento.fill(false);
    for (Flag f : s.flags) {
      switch (f) {
        case PyC: a.loopPlayer.PalmasyCajon = true; break;
        case Pal: a.loopPlayer.Palmas = true; break;
        case Caj: a.loopPlayer.Cajon = true; break;
        case Nud: a.loopPlayer.Nudillos = true; break;
        default: a.loopPlayer.Acento[std::size_t(f - Ac1 + 1)] = true; break;
      }
    }
    driver.runFrames(1);
  }

  static plat::Settings builtAssets() {
    plat::Settings settings;
    settings.assetDir = VELZORA_DEFAULT_ASSET_DIR;
    return settings;
  }

  plat::TestDriver driver{[](plat::Platform& p) { return std::make_unique<AppRoot>(p); }, builtAssets()};
};

// A tempo given outright: a range of one tempo holds it at every knob position.
Setting at(int tempo, int palo, std::vector<Flag> flags) { return {0, tempo, tempo, palo, std::move(flags)}; }

TEST_F(LoopChoiceFrame, PicksTheRungWhoseBandHoldsTheChosenTempo) {
  struct Case {
    Setting setting;
    int tempo;
    std::string sample;
    int recorded;
  };
  const Case cases[] = {
      // The knob's two ends and its middle; the metronome by its accent.
      {{75, 60, 260, 20, {Ac1}}, 160, "AudioMetronomo1160", 160},
      {{0, 60, 260, 20, {Ac3}}, 60, "AudioMetronomo3060", 60},
      {{150, 60, 260, 20, {Ac2}}, 260, "AudioMetronomo2260", 260},
      // Several accents: the last of them in the order 1 to 4 decides.
      {{75, 60, 260, 20, {Ac1, Ac3}}, 160, "AudioMetronomo3160", 160},
      {{75, 60, 260, 20, {Ac2, Ac4, Ac1}}, 160, "AudioMetronomo4160", 160},
      // The instrument flags do not key the metronome.
      {{75, 60, 260, 20, {Ac2, Nud}}, 160, "AudioMetronomo2160", 160},
      // A tempo on a boundary goes to the faster rung.
      {at(110, 1, {PyC}), 110, "AudioAlegrias11201", 120},
      {at(109, 1, {PyC}), 109, "AudioAlegrias11001", 100},
      {at(142, 32, {PyC}), 142, "AudioFandangos3155", 155},
      {at(141, 32, {PyC}), 141, "AudioFandangos3133", 133},
      {at(139, 13, {PyC}), 139, "AudioAlegrias3130", 130},
      {at(140, 13, {PyC}), 140, "AudioAlegrias3145", 145},
      {at(248, 53, {PyC}), 248, "AudioSeguiriya3240", 240},
      {at(249, 53, {PyC}), 249, "AudioSeguiriya3257", 257},
      {at(269, 53, {PyC}), 269, "AudioSeguiriya3257", 257},
      {at(270, 53, {PyC}), 270, "AudioSeguiriya3280", 280},
      {at(224, 234, {PyC}), 224, "AudioBuleriasJerez4220", 220},
      {at(225, 234, {PyC}), 225, "AudioBuleriasJerez4240", 240},
      {{75, 210, 250, 234, {PyC}}, 230, "AudioBuleriasJerez4240", 240},
      // Tientos: only the nudillos have a 90 rung.
      {at(90, 6, {Nud}), 90, "AudioTientos10904", 90},
      {at(90, 6, {Pal}), 90, "AudioTientos11002", 100},
      {at(89, 6, {Pal}), 89, "AudioTientos10802", 80},
      {at(97, 0, {Pal}), 97, "AudioSolea11001", 100},
      {at(84, 0, {Caj}), 84, "AudioSolea10803", 80},
      // Beyond a ladder's span its end rung is stretched.
      {{150, 160, 260, 4, {PyC}}, 260, "AudioJaleos12401", 240},
      {at(255, 4, {PyC}), 255, "AudioJaleos12401", 240},
      {at(40, 1, {Nud}), 40, "AudioAlegrias11004", 100},
      // Pattern 1 of Bulerías al 12: its own loop only with palmas y cajón.
      {at(200, 2, {PyC}), 200, "Audiobuleriasen120200", 200},
      {at(200, 2, {Caj}), 200, "AudioBulerias12003", 200},
      // A pattern's ladder is the same whatever the instrument.
      {at(150, 12, {Nud}), 150, "AudioAlegrias2160", 160},
      {at(150, 12, {PyC}), 150, "AudioAlegrias2160", 160},
      // Knob presets of the panels: the knob, not the chooser's tempo, decides.
      {{38, 90, 170, 13, {PyC}}, 110, "AudioAlegrias3130", 130},
      {{75, 105, 165, 13, {PyC}}, 135, "AudioAlegrias3130", 130},
      {{65, 180, 250, 211, {PyC}}, 210, "Audiobuleriasen121210", 210},
      // A range set upside down runs the tempo down as the knob moves right.
      {{0, 200, 160, 44, {PyC}}, 200, "AudioBuleriasalgolpe1200", 200},
      {{75, 200, 160, 44, {PyC}}, 180, "AudioBuleriasalgolpe1180", 180},
      {{150, 200, 160, 44, {PyC}}, 160, "AudioBuleriasalgolpe1160", 160},
      // A knob between pixels rounds its half up first.
      {{37.5, 90, 170, 13, {PyC}}, 110, "AudioAlegrias3130", 130},
      {{37.4, 60, 260, 20, {Ac1}}, 109, "AudioMetronomo1110", 110},
  };
  for (const auto& c : cases) {
    choose(c.setting);
    const AppRoot& a = app();
    const std::string what = "palo " + std::to_string(c.setting.palo) + " knob " + std::to_string(c.setting.knob) +
                             " range " + std::to_string(c.setting.minimum) + "-" + std::to_string(c.setting.maximum);
    EXPECT_EQ(a.loopPlayer.velocidadactual, c.tempo) << what;
    EXPECT_EQ(a.loopPlayer.velocidadactualhome, c.tempo) << what;
    EXPECT_EQ(a.loopChoice.sampleChosen, c.sample) << what;
    EXPECT_EQ(a.loopPlayer.velocidadinicial, c.recorded) << what;
    ASSERT_TRUE(a.loopPlayer._mp3) << what;
    EXPECT_GT(a.loopPlayer._mp3->lengthMs(), 0.0) << what;
  }
}

TEST_F(LoopChoiceFrame, ShowsTheKnobInWholePixels) {
  const double positions[] = {0, 37.5, 37.49, 149.6};
  const int levels[] = {0, 38, 37, 150};
  for (std::size_t i = 0; i < std::size(positions); ++i) {
    choose({positions[i], 60, 260, 1000, {PyC}});
    EXPECT_EQ(app().loopChoice.scriptAudios->sliderlevel, levels[i]);
    EXPECT_EQ(app().loopChoice.scriptAudios->displaylevel->text(), std::to_string(levels[i]));
  }
}

TEST_F(LoopChoiceFrame, LeavesTheChoosersSampleWhereTheTableHasNoLadder) {
  struct Case {
    Setting setting;
    int tempo;
  };
  // Codes without an entry, and Soleá with palmas y cajón, which has no ladder.
  const Case cases[] = {
      {{150, 60, 100, 0, {PyC}}, 100},  {{0, 60, 100, 0, {PyC}}, 60},     {{75, 60, 90, 100, {PyC}}, 75},
      {{75, 200, 230, 51, {Nud}}, 215}, {{98, 230, 260, 213, {PyC}}, 250}, {{110, 80, 100, 63, {PyC}}, 95},
      {{75, 120, 180, 1000, {PyC}}, 150},
      // The metronome with no accent flag set.
      {{75, 60, 260, 20, {PyC}}, 160},
  };
  for (const auto& c : cases) {
    AppRoot& a = app();
    const auto chooserSample = driver.platform().audio.asset("AudioSolea10801");
    a.loopPlayer._mp3 = chooserSample;
    a.loopPlayer.velocidadinicial = 80;
    const std::string before = a.loopChoice.sampleChosen;
    choose(c.setting);
    EXPECT_EQ(a.loopPlayer.velocidadactual, c.tempo) << c.setting.palo;
    EXPECT_EQ(a.loopPlayer.velocidadactualhome, c.tempo) << c.setting.palo;
    EXPECT_EQ(a.loopPlayer._mp3, chooserSample) << c.setting.palo;
    EXPECT_EQ(a.loopPlayer.velocidadinicial, 80) << c.setting.palo;
    EXPECT_EQ(a.loopChoice.sampleChosen, before) << c.setting.palo;
  }
}

TEST_F(LoopChoiceFrame, TakesAChangeOfFlagOrKnobOnTheNextFrame) {
  choose({0, 100, 180, 1, {PyC}});
  EXPECT_EQ(app().loopChoice.sampleChosen, "AudioAlegrias11001");
  app().loopPlayer.PalmasyCajon = false;
  app().loopPlayer.Palmas = true;
  driver.runFrames(1);
  EXPECT_EQ(app().loopChoice.sampleChosen, "AudioAlegrias11002");
  knob().setX(150);
  driver.runFrames(1);
  EXPECT_EQ(app().loopPlayer.velocidadactual, 180);
  EXPECT_EQ(app().loopChoice.sampleChosen, "AudioAlegrias11802");
  // A chooser's own tempo and sample hold only until the next frame.
  app().loopPlayer.velocidadactual = 140;
  app().loopPlayer._mp3 = driver.platform().audio.asset("AudioAlegrias11401");
  app().loopPlayer.velocidadinicial = 140;
  driver.runFrames(1);
  EXPECT_EQ(app().loopPlayer.velocidadactual, 180);
  EXPECT_EQ(app().loopPlayer.velocidadinicial, 180);
  EXPECT_EQ(app().loopChoice.sampleChosen, "AudioAlegrias11802");
  EXPECT_NEAR(app().loopPlayer._mp3->lengthMs(), 12 * 60000.0 / 180, 0.1);
}

}  // namespace
}  // namespace velzora
