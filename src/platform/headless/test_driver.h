#pragma once
// Drives the app over the headless backend the way a person would, on a
// virtual clock: time, taps on named objects or points, the back key; and
// reads what was heard. A restart rebuilds platform and app on the same
// data directory, so the stores are kept.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/headless_platform.h"

namespace plat {

struct TapTiming {
  double holdMs = 60;        // finger down to finger up
  double doubleGapMs = 120;  // between the two taps of a double tap
};

class TestDriver {
 public:
  // Settings default to a fresh data directory that the driver removes.
  explicit TestDriver(AppFactory factory, std::shared_ptr<const AssetSource> assets = nullptr);
  TestDriver(AppFactory factory, Settings settings, std::shared_ptr<const AssetSource> assets = nullptr);
  ~TestDriver();
  TestDriver(const TestDriver&) = delete;
  TestDriver& operator=(const TestDriver&) = delete;

  void start();
  void restart();  // the app and platform end as at a kill after the last event
  bool running() const { return app_ != nullptr; }

  void runMs(double ms);
  void runFrames(int frames);
  // A slow step: for `ms` nothing runs on the event thread while the sound
  // card plays on; then the clock catches up, running what fell due.
  void stallMs(double ms);
  double nowMs() const { return host_->loop.nowMs(); }

  // An object by name anywhere in the tree (depth first, first match), or a
  // path of names from the root ("Mensaje01/botonquitarmensaje01").
  DisplayObject* find(std::string_view nameOrPath) const;
  DisplayObject& get(std::string_view nameOrPath) const;  // fails the test if missing
  Point centreOf(std::string_view nameOrPath) const;

  void pressAt(Point p);
  void moveTo(Point p);
  void releaseAt(Point p);
  void tapAt(Point p);
  void doubleTapAt(Point p);
  void press(std::string_view name) { pressAt(centreOf(name)); }
  void release(std::string_view name) { releaseAt(centreOf(name)); }
  void tap(std::string_view name) { tapAt(centreOf(name)); }
  void doubleTap(std::string_view name) { doubleTapAt(centreOf(name)); }
  // Returns whether the default action (leaving the app) ran.
  bool back();

  // Interleaved stereo heard in [fromMs, toMs) of virtual time.
  std::vector<float> heard(double fromMs, double toMs) const { return host_->soundCard.heard(fromMs, toMs); }

  // Kept across restarts.
  void scriptStream(const std::string& url, FakeStreamScript script);
  void setReachable(const std::string& url, bool reachable);

  TapTiming timing;
  // When set before start(), streams load through it (not owned) instead of
  // the scripted ones.
  StreamLoader* realStreams = nullptr;
  // How much of what was heard stays readable; set before start().
  double keptAudioSeconds = 120;
  HeadlessPlatform& host() { return *host_; }
  Platform& platform() { return host_->platform(); }
  App& app() { return *app_; }
  template <class T>
  T& appAs() {
    return dynamic_cast<T&>(*app_);
  }
  const Settings& settings() const { return settings_; }

 private:
  void build();

  AppFactory factory_;
  Settings settings_;
  std::shared_ptr<const AssetSource> assets_;
  std::string ownedDataDir_;
  std::map<std::string, FakeStreamScript> scripts_;
  std::map<std::string, bool> reachable_;
  std::unique_ptr<HeadlessPlatform> host_;
  std::unique_ptr<App> app_;
};

}  // namespace plat
