#pragma once
// The app at its main screen on a data directory of the test's own, which
// survives relaunches (and can be damaged between them), with the dance
// builder's palo chosen on the home screen and the my-dances panel at hand.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/headless/test_driver.h"
#include "platform/temp_dir.h"
#include "root/app_root.h"

namespace velzora::saved_testing {

inline constexpr int kPastStartUp = 80;
inline constexpr int kSlots = DanceListState::kSlots;

struct Slot {
  std::string clip;
  int plays;
  std::string label;
  bool operator==(const Slot&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Slot& slot) {
  return out << "(" << slot.clip << ", " << slot.plays << ", " << slot.label << ")";
}

inline const Slot kEmptySlot{"vacio", 1, "..."};

class SavedApp {
 public:
  SavedApp() { launch(); }

  AppRoot& app() { return driver->appAs<AppRoot>(); }
  MisBailes& panel() { return *app().savedDances.MiBaile; }
  const std::filesystem::path& dataDir() const { return dir_.path(); }
  std::filesystem::path storeFile() const { return dir_.path() / "velzora.sqlite"; }

  // Ends the app as a kill after its last event would, and starts it again.
  void relaunch() {
    driver->restart();
    toMainScreen();
  }
  // The same, with something done to the data directory while nothing runs.
  void relaunchAfter(const std::function<void(const std::filesystem::path&)>& meddle) {
    driver.reset();
    meddle(dir_.path());
    launch();
  }

  // 0 Soleá, 1 Alegrías, from the home screen.
  void choosePalo(int palo) {
    app().shellScreens.irahome();
    driver->tap(palo == 0 ? "homemovieclip/botonsolea" : "homemovieclip/botonalegrias");
  }
  // The dance list's save button opens the panel on a tap.
  void openPanel() {
    driver->tap("botonsavelistado");
    EXPECT_TRUE(app().savedDances.MiBaile->visible());
  }
  // The panel's buttons act on the finger going down.
  void tapPanel(const std::string& button) { driver->tap("MiBaile/" + button); }

  Slot slot(int n) {
    const auto i = std::size_t(n);
    return {app().danceList.audioinfo[i], app().danceList.repetiraudio[i], app().danceList.textodescriptivo[i]};
  }
  void setSlot(int n, const Slot& value) {
    const auto i = std::size_t(n);
    app().danceList.audioinfo[i] = value.clip;
    app().danceList.repetiraudio[i] = value.plays;
    app().danceList.textodescriptivo[i] = value.label;
  }
  // Twenty entries that differ from each other and from any dance's.
  void fillSentinels() {
    for (int n = 1; n <= kSlots; ++n) setSlot(n, sentinel(n));
  }
  static Slot sentinel(int n) { return {"sentinel" + std::to_string(n), 30 + n, "Centinela ñ " + std::to_string(n)}; }

  std::unique_ptr<plat::TestDriver> driver;

 private:
  void launch() {
    plat::Settings settings;
    settings.dataDir = dir_.path().string();
    driver =
        std::make_unique<plat::TestDriver>([](plat::Platform& p) { return std::make_unique<AppRoot>(p); }, settings);
    driver->start();
    toMainScreen();
  }
  // Past start-up, and past the message that the first, third and fifth
  // launches hold on.
  void toMainScreen() {
    driver->runFrames(kPastStartUp);
    for (const char* message : {"Mensaje01", "Mensaje03", "Mensaje04"}) {
      const std::string ok = std::string(message) + "/botonquitarmensaje01";
      const plat::Point at = driver->centreOf(ok);
      if (driver->host().stage.hitTest(at.x, at.y) == &driver->get(ok)) driver->tapAt(at);
    }
    driver->runFrames(2);
    ASSERT_FALSE(app().shell.startupHeld);
  }

  plat::TempDir dir_;
};

}  // namespace velzora::saved_testing
