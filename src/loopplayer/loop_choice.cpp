#include "loopplayer/loop_choice.h"

#include <cmath>
#include <memory>
#include <string>

#include "loopplayer/loop_choice_script.h"
#include "loopplayer/loop_player.h"
#include "loopplayer/loop_speed_table.h"
#include "loopplayer/speed_fader.h"

namespace velzora {
namespace {

// Nearest whole number, a half going up.
double roundHalfUp(double v) { return std::floor(v + 0.5); }

}  // namespace

LoopChoice::LoopChoice(plat::Platform& platform, LoopPlayer& player) : platform_(platform), player_(player) {}

void LoopChoice::buildLoopChoice() {
  LoopPlayer& r = player_;
  auto clip = std::make_unique<ScriptAudios_84>(*this, platform_.loop);
  // In the fader's own units, just right of the track's end.
  clip->setX(166);
  clip->setY(22);
  scriptAudios = &r.fader1->addChild(std::move(clip));
}

void LoopChoice::chooseLoop() {
  LoopPlayer& r = player_;
  scriptAudios->sliderlevel = int(roundHalfUp(r.fader1->slider->x()));
  scriptAudios->displaylevel->setText(std::to_string(scriptAudios->sliderlevel));

  // 0.66666 rather than 2/3, so knob 150 gives the top of the range exactly.
  const double range = double(r.velocidadmaxima) - double(r.velocidadminima);
  const double tempo = roundHalfUp(scriptAudios->sliderlevel * 0.66666 * range / 100) + double(r.velocidadminima);
  r.velocidadactual = decltype(r.velocidadactual)(tempo);

  if (const LoopSpeedEntry* entry = loopSpeedEntry(number(r.palo))) {
    const auto choose = [&](const std::optional<LoopLadder>& ladder) {
      if (!ladder) return;
      const LoopRung& rung = rungFor(*ladder, double(r.velocidadactual));
      putSample(rung.sample, rung.bpm);
    };
    switch (entry->key) {
      case LadderKey::Single:
        choose(entry->ladders[0]);
        break;
      case LadderKey::Instrument: {
        const bool flags[] = {r.PalmasyCajon, r.Palmas, r.Cajon, r.Nudillos};
        for (std::size_t i = 0; i < 4; ++i)
          if (flags[i]) choose(entry->ladders[i]);
        break;
      }
      case LadderKey::Accent:
        // Each true flag in turn, so the last of them decides.
        for (std::size_t n = 1; n <= 4; ++n)
          if (r.Acento[n]) choose(entry->ladders[n - 1]);
        break;
    }
  }
  r.velocidadactualhome = r.velocidadactual;
}

void LoopChoice::putSample(const std::string& name, int bpm) {
  LoopPlayer& r = player_;
  // The same choice as last frame keeps its instance: nothing can tell the two apart.
  if (name != sampleChosen || r._mp3 != lastSample_) {
    lastSample_ = platform_.audio.asset(name);
    r._mp3 = lastSample_;
    sampleChosen = name;
  }
  r.velocidadinicial = bpm;
}

}  // namespace velzora
