/*
 * Runs an app on a headless host it owns, moving virtual time when a test asks for it. start or
 * restart builds the host and then the app; the calls that move time, send input or look up
 * objects use that host, so one of the two must come first. Input is posted to the loop and run at
 * once. Stream scripts and reachability are also kept here, because each rebuild begins with a new
 * host.
 */
#include "platform/headless/test_driver.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace plat {
namespace {

std::string makeTempDataDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "velzora-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary data directory");
  return pattern;
}

DisplayObject* findDepthFirst(DisplayObject& from, std::string_view name) {
  // The object itself is tested before its children, so an outer match wins over one nested in it.
  if (from.name() == name) return &from;
  auto* container = dynamic_cast<Container*>(&from);
  if (!container) return nullptr;
  for (std::size_t i = 0; i < container->numChildren(); ++i)
    if (auto* hit = findDepthFirst(*container->childAt(i), name)) return hit;
  return nullptr;
}

}  // namespace

TestDriver::TestDriver(AppFactory factory, std::shared_ptr<const AssetSource> assets)
    : TestDriver(std::move(factory), Settings{}, std::move(assets)) {}

// Tests run on a fresh data directory and, unless told otherwise, on the
// assets of the build.
TestDriver::TestDriver(AppFactory factory, Settings settings, std::shared_ptr<const AssetSource> assets)
    : factory_(std::move(factory)), settings_(std::move(settings)), assets_(std::move(assets)) {
  // Only a directory made here is noted in ownedDataDir_; one passed in by the caller outlives the
  // driver.
  if (settings_.dataDir.empty()) settings_.dataDir = ownedDataDir_ = makeTempDataDir();
#ifdef VELZORA_DEFAULT_ASSET_DIR
  if (settings_.assetDir.empty()) settings_.assetDir = VELZORA_DEFAULT_ASSET_DIR;
#endif
}

TestDriver::~TestDriver() {
  // The app goes first because it was built on the host's platform, and the host goes before its
  // data directory is deleted.
  app_.reset();
  host_.reset();
  if (!ownedDataDir_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(ownedDataDir_, ignored);
  }
}

void TestDriver::build() {
  host_ = std::make_unique<HeadlessPlatform>(settings_, assets_, realStreams, keptAudioSeconds);
  // Given before the factory runs, so that streams and connections the app asks for while being
  // built already find them.
  for (const auto& [url, script] : scripts_) host_->streams.script(url, script);
  for (const auto& [url, up] : reachable_) host_->connectivity.setReachable(url, up);
  app_ = factory_(host_->platform());
  host_->loop.runDue();
}

void TestDriver::start() {
  if (!host_) build();
}

void TestDriver::restart() {
  // Without these resets, build would construct the new host while the old one still existed on
  // the same data directory.
  app_.reset();
  host_.reset();
  build();
}

void TestDriver::runMs(double ms) { host_->loop.advanceTo(host_->loop.nowMs() + ms); }

void TestDriver::stallMs(double ms) {
  host_->soundCard.stallEventThread(ms);
  runMs(ms);
}

void TestDriver::runFrames(int frames) {
  for (int i = 0; i < frames; ++i) {
    // Steps from one due time to the next, since other work may fall due before the frame; after a
    // quit the remaining frames are skipped.
    const auto target = host_->loop.frameCount() + 1;
    while (host_->loop.frameCount() < target && !host_->loop.quitRequested())
      host_->loop.advanceTo(host_->loop.nextDueMs());
  }
}

DisplayObject* TestDriver::find(std::string_view nameOrPath) const {
  DisplayObject* at = &host_->stage.root();
  if (nameOrPath.find('/') == std::string_view::npos) return findDepthFirst(*at, nameOrPath);
  // For "a/b" the first cut is 1: `a` is looked up from the root, then `b` from `a`. A missing
  // step, or a step into something that is no container, gives null.
  while (at && !nameOrPath.empty()) {
    const auto cut = nameOrPath.find('/');
    const auto part = nameOrPath.substr(0, cut);
    auto* container = dynamic_cast<Container*>(at);
    at = container ? container->getChildByName(part) : nullptr;
    nameOrPath = cut == std::string_view::npos ? std::string_view{} : nameOrPath.substr(cut + 1);
  }
  return at;
}

DisplayObject& TestDriver::get(std::string_view nameOrPath) const {
  if (auto* object = find(nameOrPath)) return *object;
  throw std::runtime_error("no display object '" + std::string(nameOrPath) + "'");
}

Point TestDriver::centreOf(std::string_view nameOrPath) const {
  const Rect r = get(nameOrPath).globalBounds();
  if (r.empty()) throw std::runtime_error("display object '" + std::string(nameOrPath) + "' has no area");
  return {r.x + r.width / 2, r.y + r.height / 2};
}

// Each input is its own event on the loop, so the after-event work (the
// stores' commit) follows it as it would on a device.
void TestDriver::pressAt(Point p) {
  host_->loop.post([this, p] { host_->stage.pointerDown(p.x, p.y); });
  host_->loop.runDue();
}

void TestDriver::moveTo(Point p) {
  host_->loop.post([this, p] { host_->stage.pointerMove(p.x, p.y); });
  host_->loop.runDue();
}

void TestDriver::releaseAt(Point p) {
  host_->loop.post([this, p] { host_->stage.pointerUp(p.x, p.y); });
  host_->loop.runDue();
}

void TestDriver::tapAt(Point p) {
  pressAt(p);
  runMs(timing.holdMs);
  releaseAt(p);
}

// With the default timing the finger goes down at 0 and 180 ms and up at 60 and 240 ms.
void TestDriver::doubleTapAt(Point p) {
  tapAt(p);
  runMs(timing.doubleGapMs);
  tapAt(p);
}

bool TestDriver::back() {
  bool left = false;
  host_->loop.post([this, &left] { left = host_->keys.keyDown(Key::Back); });
  host_->loop.runDue();
  return left;
}

void TestDriver::scriptStream(const std::string& url, FakeStreamScript script) {
  scripts_[url] = script;
  if (host_) host_->streams.script(url, std::move(script));
}

void TestDriver::setReachable(const std::string& url, bool reachable) {
  reachable_[url] = reachable;
  if (host_) host_->connectivity.setReachable(url, reachable);
}

}  // namespace plat
