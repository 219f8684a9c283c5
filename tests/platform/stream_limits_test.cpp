// Every stream ends: past its kind's byte limit, or its deadline, it takes
// its error event, whether or not its host told a length.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../support/hostile_mp3.h"
#include "platform/audio_format.h"
#include "platform/headless/fake_stream_loader.h"
#include "platform/headless/headless_audio_device.h"
#include "platform/mixer.h"
#include "platform/streamed_sound.h"
#include "platform/wav_codec.h"

namespace plat {
namespace {

// A hand-driven loop, a mixer and a scripted loader, so that deadlines of many seconds pass
// without waiting. The error text and the completed flag record which end a stream took; tests
// that run several streams clear the error between them.
struct Limits : ::testing::Test {
  EventLoop loop{30};
  Mixer mixer;
  FakeStreamLoader loader{loop};
  std::string error;
  bool completed = false;

  std::shared_ptr<StreamedSound> listen(const std::string& url, StreamKind kind) {
    // The limits follow from the kind alone. The callbacks write into the fixture, which has to
    // outlive the returned sound.
    auto sound = StreamedSound::create(loop, mixer, loader, url, nullptr, streamLimits(kind));
    sound->onError([this](const std::string& why) { error = why; });
    sound->onComplete([this] { completed = true; });
    return sound;
  }
};

// A WAV header that claims no end, then silence for as long as the host sends.
std::vector<std::uint8_t> endlessWav(std::size_t bytes) {
  // A short WAV of 2 * 1000 samples is padded with zero bytes to the size asked for; a smaller
  // size would cut it instead.
  auto body = encodeWav(std::vector<float>(2 * 1000, 0.0f));
  body.resize(bytes, 0);
  return body;
}

TEST_F(Limits, AStemIsAFewMegabytesAndAClipFewer) {
  // Together these keep both kinds between 4 MiB (4194304 bytes) and 32 MiB (33554432 bytes), with
  // a clip never allowed more than a stem.
  EXPECT_LE(streamLimits(StreamKind::Clip).maxBytes, streamLimits(StreamKind::Stem).maxBytes);
  EXPECT_LE(streamLimits(StreamKind::Stem).maxBytes, std::uint64_t{32} << 20);
  EXPECT_GE(streamLimits(StreamKind::Clip).maxBytes, std::uint64_t{4} << 20);
}

TEST_F(Limits, AnAnswerWithNoLengthThatNeverEndsFailsAtItsKindsByteLimit) {
  for (StreamKind kind : {StreamKind::Clip, StreamKind::Stem}) {
    const std::uint64_t limit = streamLimits(kind).maxBytes;
    error.clear();
    // An announced total of 0 stands for no length told. The stall lies 100000 bytes past the
    // limit, more than one chunk of 65536, so the limit is crossed before the data stops. At a
    // chunk each millisecond even 32 MiB takes only 512 steps, well within the 2000 ms given.
    loader.script("endless", {.body = endlessWav(limit + 200000), .stepMs = 1, .chunkBytes = 65536,
                              .announcedTotal = 0, .stallAtByte = limit + 100000});
    auto sound = listen("endless", kind);
    loop.advanceTo(loop.nowMs() + 2000);
    EXPECT_TRUE(error.starts_with("file too large")) << error;
    EXPECT_TRUE(sound->failedToLoad());
    // The chunk that would cross the limit is not counted as loaded.
    EXPECT_LE(sound->bytesLoaded(), limit);
    EXPECT_EQ(loader.activeLoads(), 0u) << "the load was cancelled";
  }
}

TEST_F(Limits, ALengthAnnouncedOverTheLimitFailsAtTheFirstBytes) {
  const std::uint64_t limit = streamLimits(StreamKind::Clip).maxBytes;
  // The body has only 100000 bytes, so the announced number alone, one byte over the limit, must
  // cause the failure. No byte is taken in.
  loader.script("huge", {.body = endlessWav(100000), .announcedTotal = limit + 1});
  auto sound = listen("huge", StreamKind::Clip);
  loop.advanceTo(loop.nowMs() + 100);
  EXPECT_TRUE(error.starts_with("file too large: " + std::to_string(limit + 1) + " bytes announced")) << error;
  EXPECT_EQ(sound->bytesLoaded(), 0u);
}

TEST_F(Limits, AStreamThatStallsOrTricklesFailsAtItsDeadlineWithOrWithoutALength) {
  struct Case {
    const char* what;
    FakeStreamScript script;
  };
  for (StreamKind kind : {StreamKind::Clip, StreamKind::Stem}) {
    // The deadline runs from the start of the stream and not from its last bytes. The trickling
    // case shows this: it gets 1000 bytes each second and would need 500 s for its 500000, yet
    // fails at the same moment as the stalled ones.
    const double deadline = streamLimits(kind).deadlineMs;
    for (const Case& c : {Case{"stalls with a length", {.body = endlessWav(500000), .stallAtByte = 1000}},
                          Case{"stalls with none", {.body = endlessWav(500000), .announcedTotal = 0, .stallAtByte = 1000}},
                          Case{"trickles with none",
                               {.body = endlessWav(500000), .stepMs = 1000, .chunkBytes = 1000, .announcedTotal = 0}}}) {
      SCOPED_TRACE(c.what);
      error.clear();
      loader.script("slow", c.script);
      const double began = loop.nowMs();
      auto sound = listen("slow", kind);
      // Checks 10 ms before and 10 ms after the deadline pin the failure to it.
      loop.advanceTo(began + deadline - 10);
      EXPECT_EQ(error, "");
      loop.advanceTo(began + deadline + 10);
      EXPECT_TRUE(error.starts_with("took too long")) << error;
      EXPECT_TRUE(sound->failedToLoad());
      EXPECT_EQ(loader.activeLoads(), 0u);
    }
  }
}

TEST_F(Limits, AStreamThatDecodesToLongerThanItsKindLastsFailsThere) {
  // Silent frames at 32 kbit/s: a few MB, well under the byte limit, hold
  // twice the sound the kind may last.
  for (StreamKind kind : {StreamKind::Clip, StreamKind::Stem}) {
    const StreamLimits limits = streamLimits(kind);
    std::vector<std::uint8_t> body;
    // An MP3 frame holds 1152 samples, about 26 ms at 44.1 kHz, so frames are added until they
    // last twice the time allowed.
    for (double seconds = 0; seconds < 2 * limits.maxSeconds; seconds += 1152.0 / kSampleRate)
      testmp3::appendSilentFrame(body, testmp3::Rate::Hz44100, testmp3::Bitrate::Kbps32);
    // Keeps the case honest: were the body over the byte limit, the stream could fail for its size
    // instead.
    ASSERT_LT(body.size(), limits.maxBytes);
    error.clear();
    loader.script("long", {.body = body, .stepMs = 1, .announcedTotal = 0});
    auto sound = listen("long", kind);
    loop.advanceTo(loop.nowMs() + 2000);
    EXPECT_EQ(error, "too long: over " + std::to_string(int(limits.maxSeconds)) + " s of sound");
    EXPECT_TRUE(sound->failedToLoad());
    // The limit falls about halfway through the body, so loading must stop soon after it; three
    // quarters leaves room for data that came ahead of decoding.
    EXPECT_LT(sound->bytesLoaded(), body.size() * 3 / 4);
    EXPECT_EQ(loader.activeLoads(), 0u);
  }
}

// A stream that will load nothing more gives back what it decoded when its
// frames are let go; one still loading, or loaded whole, keeps them.
TEST_F(Limits, OnlyAStreamThatFailedOrWasClosedLetsItsFramesGo) {
  enum class End { Fails, Closed, StillLoading, Loaded };
  struct Case {
    const char* what;
    End end;
  };
  HeadlessAudioDevice device{loop, mixer};
  const auto wav = encodeWav(std::vector<float>(2 * 44100 * 4, 0.1f));
  for (const Case& c : {Case{"failed midway", End::Fails}, Case{"closed while loading", End::Closed},
                        Case{"still loading", End::StillLoading}, Case{"loaded", End::Loaded}}) {
    SCOPED_TRACE(c.what);
    // With chunks of 100000 bytes, the cases that fail or stall at 300000 have decoded a good part
    // by then, while the whole file has ample time to load in 1000 ms.
    FakeStreamScript script{.body = wav, .stepMs = 10, .chunkBytes = 100000};
    if (c.end == End::Fails) script.failAtByte = 300000;
    if (c.end == End::Closed || c.end == End::StillLoading) script.stallAtByte = 300000;
    loader.script("s", script);
    // The count covers all buffers of the process, so only the difference from this reading
    // belongs to the sound.
    const std::size_t before = PcmBuffer::bytesHeld();
    auto sound = listen("s", StreamKind::Clip);
    loop.advanceTo(loop.nowMs() + 1000);
    if (c.end == End::Closed) sound->close();
    // Closing is not a failure: a closed stream reports neither failed nor loaded.
    ASSERT_EQ(sound->failedToLoad(), c.end == End::Fails);
    ASSERT_EQ(sound->loaded(), c.end == End::Loaded);
    const std::size_t held = PcmBuffer::bytesHeld() - before;
    ASSERT_GT(held, 100000u);

    auto channel = sound->play();
    loop.advanceTo(loop.nowMs() + 100);
    ASSERT_TRUE(channel->playing());
    // Asked for while a channel plays, the release must wait. It is not called again below, so the
    // request itself has to be remembered until the channel is stopped and dropped.
    sound->releaseFrames();
    EXPECT_EQ(PcmBuffer::bytesHeld() - before, held) << "a channel playing it keeps its frames";
    channel->stop();
    channel.reset();
    loop.advanceTo(loop.nowMs() + 100);
    if (c.end == End::Fails || c.end == End::Closed) {
      EXPECT_EQ(PcmBuffer::bytesHeld(), before);
      EXPECT_EQ(sound->lengthMs(), 0);
      // play still returns a channel once the frames are gone, but it does not play.
      auto later = sound->play();
      loop.advanceTo(loop.nowMs() + 100);
      EXPECT_FALSE(later->playing());
    } else {
      EXPECT_EQ(PcmBuffer::bytesHeld() - before, held);
    }
    // Dropped before the next case takes its own reading of the bytes held.
    sound.reset();
    loop.advanceTo(loop.nowMs() + 100);
  }
}

TEST_F(Limits, AStreamThatEndsInTimeKeepsNoDeadline) {
  loader.script("quick", {.body = encodeWav(std::vector<float>(2 * 4410, 0.1f))});
  auto sound = listen("quick", StreamKind::Clip);
  // Twice the deadline goes by after a quick load; a timer left running would set the error here.
  loop.advanceTo(loop.nowMs() + streamLimits(StreamKind::Clip).deadlineMs * 2);
  EXPECT_TRUE(completed);
  EXPECT_EQ(error, "");
  EXPECT_TRUE(sound->loaded());
}

}  // namespace
}  // namespace plat
