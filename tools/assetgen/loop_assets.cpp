#include <cctype>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "catalog.h"
#include "compas/pattern_table.h"
#include "compas/solo_compas_loops.h"
#include "loopplayer/palo_table.h"
#include "loop_styles.h"
#include "loopplayer/loop_speed_table.h"

namespace assetgen {
namespace {

// Soleá's loops carry palmas on digit 1 and palmas sordas on digit 3.
Instrument instrumentOf(const velzora::LoopSpeedEntry& entry, std::size_t ladder) {
  switch (entry.key) {
    case velzora::LadderKey::Single:
      return Instrument::PalmasYCajon;
    case velzora::LadderKey::Accent:
      return Instrument::Metronome;
    case velzora::LadderKey::Instrument:
      if (entry.palo == velzora::number(velzora::LoopCode::Solea) && ladder == 1) return Instrument::Palmas;
      if (entry.palo == velzora::number(velzora::LoopCode::Solea) && ladder == 2) return Instrument::PalmasSordas;
      return instrumentForDigit(int(ladder) + 1);
  }
  throw std::invalid_argument("unknown ladder key");
}

RhythmLoop loopOf(const LoopStyle& style, double bpm, Instrument instrument) {
  return {style.rhythm, style.openingCount, bpm, style.compases, instrument, style.clock, style.feel};
}

// A pattern's recorded tempo is in the last three digits of its name (two
// for the one Soleá pattern named with a two-digit tempo).
int tempoInName(std::string_view name) {
  std::size_t digits = 0;
  while (digits < 3 && digits < name.size() && std::isdigit(static_cast<unsigned char>(name[name.size() - 1 - digits])))
    ++digits;
  if (digits < 2) throw std::invalid_argument("no tempo in loop name " + std::string(name));
  return std::stoi(std::string(name.substr(name.size() - digits)));
}

class LoopSet {
 public:
  // A name met again must be the same loop; the first recipe stands.
  void add(const std::string& name, const RhythmLoop& loop) {
    const auto [it, added] = index_.try_emplace(name, assets_.size());
    if (added) {
      assets_.push_back({name, "", loop, {}});
    } else if (frameCount(assets_[it->second].recipe) != frameCount(loop)) {
      throw std::invalid_argument("loop named twice with two lengths: " + name);
    }
  }
  std::vector<Asset> release() { return std::move(assets_); }

 private:
  std::vector<Asset> assets_;
  std::map<std::string, std::size_t> index_;
};

}  // namespace

std::vector<Asset> loopAssets() {
  LoopSet set;
  for (const auto& entry : velzora::loopSpeedTable()) {
    for (std::size_t l = 0; l < entry.ladders.size(); ++l) {
      if (!entry.ladders[l]) continue;
      const LoopStyle style = entry.key == velzora::LadderKey::Accent ? metronomeStyle(int(l) + 1)
                                                                     : loopStyleForCode(entry.palo);
      for (const auto& rung : entry.ladders[l]->rungs)
        set.add(rung.sample, loopOf(style, rung.bpm, instrumentOf(entry, l)));
    }
  }
  // The first loop of each pattern, also where no ladder names it.
  for (const auto& row : velzora::kPatternRows)
    set.add(std::string(row.firstLoop),
            loopOf(loopStyleForCode(velzora::number(row.loopCode)), tempoInName(row.firstLoop), Instrument::PalmasYCajon));
  // The solo-compás loops open as the player's loops of their palo do.
  for (const auto& solo : velzora::SoloCompasLoops) {
    const LoopStyle style = loopStyleForCode(velzora::number(velzora::paloOfTablao(solo.palo)->loopCode));
    RhythmLoop loop = loopOf(style, solo.tempo, solo.guitar ? Instrument::GuitarYPalmas : Instrument::Palmas);
    // The guitar plays along with the dance, in the key of its clips.
    loop.key = paloKey(solo.palo == velzora::TablaoPalo::Solea);
    set.add(std::string(solo.name), loop);
  }
  return set.release();
}

}  // namespace assetgen
