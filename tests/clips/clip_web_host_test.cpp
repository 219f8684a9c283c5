// A whole dance resolved against a real web host on loopback: every slot's
// file is fetched over HTTP from the host's MP3 folder, the same files the
// build serves, and loads whole; offline, every slot takes its embedded twin.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "clips/clip_sources.h"
#include "clips/clip_tables.h"
#include "net/fault_host.h"
#include "net/patience.h"
#include "platform/headless/test_driver.h"
#include "platform/net/curl_stream_loader.h"
#include "platform/streamed_sound.h"
#include "root/app_root.h"

namespace velzora {
namespace {

// Reads the whole file as bytes. A file that cannot be opened yields an empty vector and no error.
std::vector<std::uint8_t> servedFile(const std::string& file) {
  std::ifstream in(std::string(VELZORA_WEBROOT_DIR) + "/MP3/" + file + ".mp3", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Twenty slots across the tracks, both palos and the tempo-free clips.
std::vector<std::string> danceIds() {
  // Strides spread the choice over each table: indices 0, 4 … 28 of the Alegrías and Soleá clips,
  // then 0, 16, 32 and 48 of the tempo-free ones. Nothing checks bounds, so the first two tables
  // need at least 29 entries and the last 49.
  std::vector<std::string> ids;
  for (std::size_t i = 0; ids.size() < 8; i += 4) ids.emplace_back(clips::kAlegriasClips[i].id);
  for (std::size_t i = 0; ids.size() < 16; i += 4) ids.emplace_back(clips::kSoleaClips[i].id);
  for (std::size_t i = 0; ids.size() < 20; i += 16) ids.emplace_back(clips::kTempoFreeClips[i].id);
  return ids;
}

// Runs the app against a local HTTP host through the curl loader. The driver holds a pointer to
// the loader, so host and loader are declared first: members are destroyed in reverse order and
// the driver goes before both.
struct WebDance : ::testing::Test {
  nettest::FaultHost host;
  plat::CurlStreamLoader loader;
  std::unique_ptr<plat::TestDriver> driver;

  void SetUp() override {
    plat::Settings settings;
    settings.audioBaseUrl = host.url("");  // …/media/, under which MP3/<file>.mp3 is served
    driver = std::make_unique<plat::TestDriver>([](plat::Platform& p) { return std::make_unique<AppRoot>(p); },
                                                settings);
    // Set before the app starts, so no stream is requested before the real loader is in place.
    driver->realStreams = &loader;
    driver->start();
    driver->runFrames(80);
    driver->restart();  // the second launch has no launch message
    driver->runFrames(80);
  }
  AppRoot& app() { return driver->appAs<AppRoot>(); }

  // Only writes the inputs; the caller still has to run acomodaraudios. Slots count from 1 and the
  // ids from 0. Tempo 2 and guitar 1 must match the arguments the tests pass to findClipSource, or
  // the expected files would belong to other takes.
  void fillDance(bool online) {
    const auto ids = danceIds();
    for (std::size_t slot = 1; slot <= 20; ++slot) {
      app().danceList.audioinfo[slot] = ids[slot - 1];
      app().danceList.repetiraudio[slot] = 1;
    }
    app().clipCatalogue.tempo = 2;
    app().clipCatalogue.guitar = 1;
    app().shell.isOnline = online;
  }
};

TEST_F(WebDance, OnlineEverySlotLoadsItsFileWholeFromTheHost) {
  const auto ids = danceIds();
  for (const std::string& id : ids) {
    const auto source = clips::findClipSource(id, 2, 1, true);
    ASSERT_TRUE(source) << id;
    // The files are put on the host before acomodaraudios runs, since that call is what makes the
    // slots ask for them.
    host.put("MP3/" + std::string(source->row->file) + ".mp3", servedFile(std::string(source->row->file)));
  }
  fillDance(true);
  app().danceList.acomodaraudios();

  const auto deadline = std::chrono::steady_clock::now() + nettest::patience;
  // A failed load counts as finished too, so a broken fetch ends the wait early and is reported by
  // the loaded() check below instead of using up the whole deadline.
  auto allLoaded = [&] {
    for (std::size_t slot = 1; slot <= 20; ++slot) {
      auto* stream = dynamic_cast<plat::StreamedSound*>(app().danceList._mp3_[slot].get());
      if (!stream || (!stream->loaded() && !stream->failedToLoad())) return false;
    }
    return true;
  };
  // runMs advances the app, while the sleep gives the transfer real time to proceed; the deadline
  // is measured on the real clock so a stalled load cannot hang the test.
  while (!allLoaded() && std::chrono::steady_clock::now() < deadline) {
    driver->runMs(10);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  for (std::size_t slot = 1; slot <= 20; ++slot) {
    SCOPED_TRACE(ids[slot - 1]);
    auto* stream = dynamic_cast<plat::StreamedSound*>(app().danceList._mp3_[slot].get());
    ASSERT_NE(stream, nullptr);
    const auto source = clips::findClipSource(ids[slot - 1], 2, 1, true);
    EXPECT_EQ(stream->url(), host.url("MP3/" + std::string(source->row->file) + ".mp3"));
    ASSERT_TRUE(stream->loaded());
    EXPECT_EQ(stream->bytesLoaded(), servedFile(std::string(source->row->file)).size());
    // The sound may fall up to 25 ms short of its hand-over time: a slot that hands over at 9000
    // ms needs at least 8975 ms of sound.
    EXPECT_GE(stream->lengthMs(), app().danceList.cambiodeaudio[slot] - 25);
  }
}

TEST_F(WebDance, OfflineEverySlotTakesItsEmbeddedTwinAndTheHostHearsNothing) {
  fillDance(false);
  app().danceList.acomodaraudios();
  const auto ids = danceIds();
  for (std::size_t slot = 1; slot <= 20; ++slot) {
    SCOPED_TRACE(ids[slot - 1]);
    ASSERT_TRUE(app().danceList._mp3_[slot]);
    // Together with the check above that a sound exists, a null cast means the slot holds
    // something other than a stream.
    EXPECT_EQ(dynamic_cast<plat::StreamedSound*>(app().danceList._mp3_[slot].get()), nullptr);
    EXPECT_GE(app().danceList._mp3_[slot]->lengthMs(), app().danceList.cambiodeaudio[slot] - 25);
    const auto source = clips::findClipSource(ids[slot - 1], 2, 1, false);
    // Looks up the name the online test would fetch and asks the host for its count, so a download
    // started beside the embedded sound would show as well.
    EXPECT_EQ(host.requests("MP3/" + std::string(source->row->file) + ".mp3"), 0u);
  }
}

}  // namespace
}  // namespace velzora
