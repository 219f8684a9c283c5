/*
 * A timer event that sets itself again drives one step at a time: report the pending save once it
 * is flushed, then begin the next. At most one save is pending, so the reports come out in save
 * order.
 */
#include "save_loop.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "root/app_root.h"

namespace velzora {
namespace {

constexpr double kEveryMs = 1;

struct SaveTurn {
  long number;
  int palo;
  int dance;
};

class SaveLoop {
 public:
  SaveLoop(AppRoot& app, long first) : app_(app), next_(first) {}

  void step() {
    // If flush() returns false the save stays pending, no new one begins, and the next step tries
    // again.
    if (pending_ && app_.platform.stores.flush()) {
      say("committed", *pending_);
      pending_.reset();
    }
    // Saves can start once start-up has opened the stores.
    if (!pending_ && app_.shell.mibailealegrias && app_.shell.mibailesolea) save(turn(next_++));
  }

 private:
  // Save 100007 gives palo 1 and, from 50003 % 5 + 1, dance 4. Ten numbers in a row reach each
  // pair once.
  static SaveTurn turn(long number) { return {number, int(number % 2), int(number / 2 % 5) + 1}; }

  void save(const SaveTurn& t) {
    for (int slot = 1; slot <= DanceListState::kSlots; ++slot) {
      const auto n = std::size_t(slot);
      const long mix = t.number + slot;
      app_.danceList.audioinfo[n] = kSaveLoopClips[std::size_t(mix % 5)];
      app_.danceList.repetiraudio[n] = int(mix % 7);
      app_.danceList.textodescriptivo[n] =
          "Tirititrán " + std::to_string(t.number) + "/" + (slot < 10 ? "0" : "") + std::to_string(slot);
    }
    const TablaoPalo palo = app_.shell.palocantes;
    app_.shell.palocantes = TablaoPalo{t.palo};
    // Said before saving, so a kill during the save leaves its number known to the reader.
    say("saving", t);
    app_.savedDances.MiBaile->savebaile(t.dance);
    app_.shell.palocantes = palo;
    pending_ = t;
  }

  static void say(const char* what, const SaveTurn& t) {
    std::printf("%s %ld %d %d\n", what, t.number, t.palo, t.dance);
    // SIGKILL discards whatever is still in the stdio buffer.
    std::fflush(stdout);
  }

  AppRoot& app_;
  long next_;
  std::optional<SaveTurn> pending_;
};

// The callback's copy of the pointer keeps the SaveLoop alive between events.
void every(plat::EventLoop& loop, std::shared_ptr<SaveLoop> saves) {
  loop.after(kEveryMs, [&loop, saves] {
    saves->step();
    every(loop, saves);
  });
}

}  // namespace

void startSaveLoop(AppRoot& app, long first) { every(app.platform.loop, std::make_shared<SaveLoop>(app, first)); }

}  // namespace velzora
