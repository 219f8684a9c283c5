#pragma once
// The loop player engine: the varispeed player, its block sizes, the speed
// fader and the beat-clock drive.

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "loopplayer/loop_selection.h"
#include "loopplayer/rhythm_choice.h"
#include "loopplayer/speed_fader.h"
#include "platform/display.h"
#include "platform/event_loop.h"
#include "platform/platform.h"
#include "platform/sound.h"
#include "services/all_sound.h"

namespace velzora {

struct LoopPlayer : LoopSelection {
  LoopPlayer(plat::Platform& platform, AllSound& allSound);

  // Where the loop plays: the channel it shares with the dance list's first
  // row and the style preview, under the dance list's silencing transform.
  void playInto(std::shared_ptr<plat::Channel>& channel, const plat::VolumeTransform& volume);
  // The beat clocks that driveBeatClock moves, by dial (BeatClockDial order).
  void followWith(const std::array<plat::Clip*, 4>& clocks);

  // Creates this part's objects on the main screen, in z-order: the speed
  // fader `fader1` and the three tempo texts. A release over the fader's
  // knob runs `knobReleased` (see FaderVelocidad_83).
  void buildSpeedFader(std::function<bool()> knobReleased);

  // The loop sample that plays, and its recorded tempo (bpm).
  std::shared_ptr<plat::Sound> _mp3;
  int velocidadinicial = 0;
  // The speed fader's tempo range and the tempo on its knob (bpm).
  int velocidadmaxima = 0;
  int velocidadminima = 0;
  int velocidadactual = 0;
  // The copy of velocidadactual that the speed ratio is taken from.
  int velocidadactualhome = 0;
  // Source frames per output frame.
  double _playbackSpeed = std::numeric_limits<double>::quiet_NaN();
  // Frames (not bytes) per block of the generated sound.
  int BYTES_PER_CALLBACK = 0;
  // Scratch for the frames extracted for one block (interleaved stereo).
  std::vector<float> loadedSamples;
  // Read position in source frames, with a fraction.
  double comienzo = std::numeric_limits<double>::quiet_NaN();
  // Loop length in source frames, taken at each start.
  std::int32_t _numSamples1 = 0;
  // The generated sound of the latest start.
  std::shared_ptr<plat::Sound> _dynamicSound1;

  // What start-up gives: the fader's range and tempo, nothing chosen, the
  // Alegrías loop at its recorded speed from its first frame.
  void setPlayerStartValues();
  // Palmas y cajón, no accent.
  void setAccompanimentStartValues();

  // Takes the chooser's code, tempo range and first loop at its tempo, and
  // sets the knob to the preset; the sound goes on as it was.
  void load(const RhythmChoice& choice);
  // Empties the block scratch, then playy.
  void playAnew();

  // (Re)starts the loop: stop-all now, the speed ratio after 200 ms, another
  // stop-all after 499 ms and the new sound after 500 ms.
  void playy();
  // _playbackSpeed = velocidadactualhome / velocidadinicial.
  void calcular_newspeed();
  // The start proper; only playy's last step calls it.
  void playy_2();
  // Block handler of the generated sound: appends up to BYTES_PER_CALLBACK
  // frames of _mp3, read at the integer part of a position moving by the
  // speed ratio; a short or empty block means more to come.
  void compresor(std::vector<float>& block);
  // Sets BYTES_PER_CALLBACK for palo, velocidadactual and the accent flags.
  void corregirbytes();
  // Withdraws every start that playy has scheduled and not yet run. Every
  // stop of all sound but playy's own calls it.
  void cancelPendingStart();
  // After every event: when the loop sample, the speed ratio or the block
  // size has changed since the last block was made, the blocks made ahead
  // and not yet begun by the sound card are made again, so the change is
  // heard from the next block however far ahead the sound is made.
  void remakeIfChanged();

  // The speed fader (hidden at start) with its knob fader1->slider.
  FaderVelocidad_83* fader1 = nullptr;
  // Tempo texts of the beat clocks; nothing writes them.
  plat::TextField* tiempoen12texto = nullptr;
  plat::TextField* tiempoen8texto = nullptr;
  plat::TextField* tiemporeloj_txt = nullptr;

  // Sends the beat clock of palo's group to the frame for how far canal1 has
  // played; the speed fader runs it on every frame after its texts.
  void driveBeatClock();

 private:
  plat::Platform& platform_;
  AllSound& allSound_;
  std::shared_ptr<plat::Channel>* channel_ = nullptr;
  const plat::VolumeTransform* volume_ = nullptr;
  std::array<plat::Clip*, 4> clocks_{};

  // compresor at speed 1 from a whole frame: the extraction is the block.
  void copyAtRecordedSpeed(std::vector<float>& block);
  // The mixer drops the last `blocks` blocks unheard: start again where
  // the first of them began.
  void remakeBlocks(std::size_t blocks);

  // Timers of playy's steps not yet run, across overlapping calls.
  std::vector<plat::TimerId> pendingStart_;
  // The channel of the latest start, and what its last block was made of.
  std::shared_ptr<plat::Channel> generatedChannel_;
  struct BlockInputs {
    const plat::Sound* sample = nullptr;
    double speed = 0;
    int frames = 0;
    bool operator==(const BlockInputs&) const = default;
  };
  BlockInputs madeWith_;
  BlockInputs current() const;
  // The read position at the start of each block made lately, oldest first.
  std::deque<double> blockStarts_;
};

}  // namespace velzora
