/*
 * Plays sounds through the mixer on a simulated clock and checks what was heard, often sample by
 * sample. A test adds a WAV to the memory asset source or scripts a download, starts a channel,
 * moves the event loop to a time and reads that stretch back from the headless device. Since the
 * loop moves only when told to, positions and samples can be compared exactly. The tests at the
 * end leave the loop out and drive the mixer and the sample buffer directly, one against the real
 * clock and one against a second thread.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio.h"
#include "platform/audio_format.h"
#include "platform/headless/fake_stream_loader.h"
#include "platform/headless/headless_audio_device.h"
#include "platform/pcm_sound.h"
#include "platform/wav_codec.h"
#include "../net/patience.h"
#include "../support/resident_memory.h"
#include "temp_dir.h"

namespace plat {
namespace {

// The left sample of frame i: its index (modulo 16384) in 16-bit steps, so a
// test can tell exactly which source frame was heard.
float rampValue(std::size_t i) { return float(i % 16384) / 32768.0f; }

// Interleaved stereo: the ramp on the left tells which frame was heard, the constant on the right
// tells that something was heard at all. Ramp and 0.25 are whole multiples of 1/32768, so they
// pass through 16-bit storage unchanged.
std::vector<float> rampFrames(std::size_t frames, float right = 0.25f) {
  std::vector<float> v(frames * 2);
  for (std::size_t i = 0; i < frames; ++i) {
    v[2 * i] = rampValue(i);
    v[2 * i + 1] = right;
  }
  return v;
}

// Keep the members in this order: the later ones are built from the earlier ones, and are
// destroyed before them.
struct SoundRig : ::testing::Test {
  EventLoop loop{30};
  Mixer mixer;
  HeadlessAudioDevice device{loop, mixer};
  MemoryAssetSource assets;
  FakeStreamLoader loader{loop};
  Audio audio{loop, mixer, assets, loader};

  // The frames go in as an encoded WAV, so a test sound passes through the decoder. At 44100
  // frames a second, 4410 frames last 100 ms.
  void addAsset(const std::string& name, std::size_t frames, float right = 0.25f) {
    assets.add(name, encodeWav(rampFrames(frames, right)));
  }
  std::vector<float> heard(double from, double to) { return device.heard(from, to); }
};

TEST_F(SoundRig, ChannelPositionIsWhatHasBeenHeardAndFreezesAtStopAndEnd) {
  addAsset("tone", 44100);  // one second
  auto sound = audio.asset("tone");
  EXPECT_DOUBLE_EQ(sound->lengthMs(), 1000.0);
  auto channel = sound->play();
  loop.advanceTo(250);
  EXPECT_DOUBLE_EQ(channel->positionMs(), 250.0);
  EXPECT_TRUE(channel->playing());
  loop.advanceTo(1500);
  EXPECT_DOUBLE_EQ(channel->positionMs(), 1000.0);  // the end, kept
  EXPECT_FALSE(channel->playing());

  auto second = sound->play(100);  // from 100 ms
  loop.advanceTo(1700);
  // The start offset counts: 100 ms plus the 200 ms played from 1500 to 1700.
  EXPECT_DOUBLE_EQ(second->positionMs(), 300.0);
  second->stop();
  loop.advanceTo(2000);
  EXPECT_DOUBLE_EQ(second->positionMs(), 300.0);
  for (float s : heard(1700, 2000)) ASSERT_EQ(s, 0.0f);
}

TEST_F(SoundRig, MixerPlaysExactFramesWithGainPanAndLimit) {
  addAsset("a", 4410, 0.25f);
  auto channel = audio.asset("a")->play(0, 0, {1.6, 0.5});  // right full, left halved
  loop.advanceTo(50);
  const auto out = heard(0, 50);
  // 50 ms at 44100 Hz are 2205 frames of two samples.
  ASSERT_EQ(out.size(), 2205u * 2);
  // The gain applies to both sides and the pan of 0.5 to the right takes half of the left only, so
  // the right side is 1.6 * 0.25 = 0.4.
  EXPECT_FLOAT_EQ(out[2 * 100], 1.6f * 0.5f * rampValue(100));
  EXPECT_FLOAT_EQ(out[2 * 100 + 1], 0.4f);
  channel->setVolumeTransform({6.0, 0.0});
  loop.advanceTo(60);
  const float boosted = heard(55, 56)[1];  // 1.5 held under full scale
  EXPECT_GT(boosted, 0.8f);
  EXPECT_LT(boosted, 1.0f);
  // Values out of range are clamped when set: the volume to 6 and the pan to -1.
  channel->setVolumeTransform({9.0, -3.0});
  EXPECT_EQ(channel->volumeTransform(), (VolumeTransform{6.0, -1.0}));
}

TEST_F(SoundRig, LoopCountPlaysTheSoundThatManyTimesFromTheStart) {
  addAsset("blip", 441);  // 10 ms
  // 5 ms are 220.5 frames, cut to frame 220, so a pass is 441 - 220 = 221 frames and each later
  // pass starts at frame 220 again, not at 0. Three passes are 663 frames, which leaves frame 700
  // silent.
  auto channel = audio.asset("blip")->play(5, 3);
  loop.advanceTo(20);  // 5 ms per pass from 5 ms on: three passes end at 15 ms
  EXPECT_FALSE(channel->playing());
  const auto out = heard(0, 20);
  EXPECT_FLOAT_EQ(out[0], rampValue(220));
  EXPECT_FLOAT_EQ(out[2 * 221], rampValue(220));  // after 221 frames the second pass restarts at 5 ms
  EXPECT_EQ(out[2 * 700], 0.0f);
}

TEST_F(SoundRig, StopAllSilencesEverythingAndDroppedHandlesPlayOn) {
  addAsset("a", 44100);
  audio.asset("a")->play();  // handle dropped at once
  audio.asset("a")->play(0, 0, {1.0, 0.0});
  loop.advanceTo(100);
  // Both handles are gone by now, yet both voices play: letting go of a channel does not stop it.
  EXPECT_EQ(mixer.playingVoices(), 2u);
  // The right sample is looked at because it is constant, while the ramp on the left passes
  // through zero.
  EXPECT_NE(heard(90, 100)[1], 0.0f);
  audio.stopAll();
  loop.advanceTo(200);
  EXPECT_EQ(mixer.playingVoices(), 0u);
  for (float s : heard(100, 200)) ASSERT_EQ(s, 0.0f);
}

TEST_F(SoundRig, IdleChannelAndMissingAssetAreHarmless) {
  auto idle = audio.idleChannel();
  idle->stop();
  idle->setVolumeTransform({3, 0});
  EXPECT_EQ(idle->positionMs(), 0.0);
  EXPECT_FALSE(idle->playing());

  testing::internal::CaptureStderr();
  // The warning comes from the lookup itself, before a length or a channel is asked for, and a
  // second lookup of the same name does not repeat it.
  auto missing = audio.asset("nothere");
  auto again = audio.asset("nothere");
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("nothere"), std::string::npos);
  // The first and the last place of the name are the same, so it occurs exactly once.
  EXPECT_EQ(err.find("nothere"), err.rfind("nothere"));  // said once
  EXPECT_EQ(missing->lengthMs(), 0.0);
  auto channel = missing->play();
  loop.advanceTo(100);
  EXPECT_EQ(channel->positionMs(), 0.0);
  EXPECT_FALSE(channel->playing());
}

// As the real backend reads them: on decoding threads, from the asset folder.
TEST(AssetFolder, AFifoOrADirectoryInPlaceOfAnAssetStaysSilentAndBlocksNothing) {
  TempDir folder;
  ASSERT_EQ(::mkfifo((folder.path() / "fifo.mp3").c_str(), 0600), 0);
  std::filesystem::create_directories(folder.path() / "folder.mp3");
  std::ofstream(folder.path() / "tone.wav", std::ios::binary) << std::string(
      [] {
        const auto wav = encodeWav(rampFrames(4410, 0.25f));
        return std::string(wav.begin(), wav.end());
      }());
  EventLoop loop{30};
  Mixer mixer;
  DirectoryAssetSource assets(folder.path().string());
  FakeStreamLoader loader{loop};
  Audio audio{loop, mixer, assets, loader, /*decoderThreads=*/2};

  testing::internal::CaptureStderr();
  // Assets are asked for without their extension: "fifo" finds fifo.mp3 and "tone" finds tone.wav.
  auto fifo = audio.asset("fifo");
  auto directory = audio.asset("folder");
  // Both lengths are asked for while stderr is still captured, because the length needs the
  // outcome of the decoding and the messages come with it.
  EXPECT_EQ(fifo->lengthMs(), 0.0);  // would wait for good on a FIFO opened blocking
  EXPECT_EQ(directory->lengthMs(), 0.0);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("FIFO"), std::string::npos) << err;
  EXPECT_NE(err.find("directory"), std::string::npos) << err;
  EXPECT_DOUBLE_EQ(audio.asset("tone")->lengthMs(), 100.0);  // and the real ones play on
}

// A 16-bit mono WAV file of the samples.
std::vector<std::uint8_t> monoWav16(const std::vector<std::int16_t>& samples) {
  std::vector<std::uint8_t> out;
  // Writes the low byte first, as WAV wants it: 44100 is 0xAC44, and in four bytes it goes out as
  // 44 AC 00 00.
  const auto put = [&](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
  };
  const auto dataBytes = std::uint32_t(samples.size() * 2);
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size leaves out the first 8 bytes of the file: of the 44 header bytes 36 remain, plus
  // the samples.
  put(36 + dataBytes, 4);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  put(16, 4);
  put(1, 2);  // integer PCM
  put(1, 2);  // mono
  put(44100, 4);
  put(44100 * 2, 4);
  put(2, 2);
  put(16, 2);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  put(dataBytes, 4);
  for (std::int16_t v : samples) put(std::uint16_t(v), 2);
  return out;
}

TEST_F(SoundRig, AnAssetDecodesAtItsFirstUseAndKeepsItsOwnChannelCountIn16Bits) {
  std::vector<std::int16_t> samples(4410);
  // A saw from -16000 to 15984 that starts over every 2000 samples, so both signs are covered
  // within 16 bits.
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = std::int16_t(int(i % 2000) * 16 - 16000);
  assets.add("mono", monoWav16(samples));
  auto sound = audio.asset("mono");
  const auto& pcm = dynamic_cast<PcmSound&>(*sound).pcm();
  EXPECT_EQ(pcm->frames(), 0u) << "nothing decoded before it is needed";

  auto channel = sound->play(0, 0, {1.0, 0.0});
  EXPECT_EQ(pcm->frames(), 4410u);
  EXPECT_EQ(pcm->channels(), 1);
  // Two bytes a frame: the one channel is neither doubled to stereo nor widened to float.
  EXPECT_EQ(pcm->bytes(), 4410u * 2);
  loop.advanceTo(100);
  const auto out = heard(0, 100);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // Exact equality holds because a 16-bit value divided by 32768 fits a float without rounding,
    // and full volume with a centred pan leaves it alone.
    ASSERT_EQ(out[2 * i], float(samples[i]) / 32768.0f) << i;  // as stored, on both sides
    ASSERT_EQ(out[2 * i + 1], out[2 * i]) << i;
  }
  EXPECT_DOUBLE_EQ(audio.asset("mono")->lengthMs(), 100.0);  // the second instance shares the frames
}

// With no cache, and with a cache that has room for the frames: they go
// from it too.
TEST(SoundRelease, ReleasedFramesGoOnceNoChannelPlaysThemAndComeBackExact) {
  // The second size is 8 MiB. The clip takes about 176 kB as 16-bit stereo, so the cache could
  // keep it if releasing did not clear it from there.
  for (const std::size_t cacheBytes : {std::size_t(0), std::size_t(8) << 20}) {
    SCOPED_TRACE(cacheBytes);
    EventLoop loop{30};
    Mixer mixer;
    HeadlessAudioDevice device{loop, mixer};
    MemoryAssetSource assets;
    FakeStreamLoader loader{loop};
    Audio audio{loop, mixer, assets, loader, 0, cacheBytes};
    assets.add("clip", encodeWav(rampFrames(44100)));
    assets.add("other", encodeWav(rampFrames(100)));
    auto sound = audio.asset("clip");
    audio.asset("other")->lengthMs();
    sound->releaseFrames();  // nothing decoded yet: nothing to do
    std::vector<float> before;
    ASSERT_EQ(sound->extract(before, 44100, 0), 44100u);
    // A weak pointer watches the first buffer without keeping it alive; a shared one would stop it
    // from ever expiring.
    const std::weak_ptr<const PcmBuffer> first = dynamic_cast<PcmSound&>(*sound).pcm();

    auto channel = sound->play();
    loop.advanceTo(250);
    sound->releaseFrames();
    EXPECT_FALSE(first.expired()) << "the playing channel keeps its frames";
    loop.advanceTo(500);
    EXPECT_DOUBLE_EQ(channel->positionMs(), 500.0);
    const auto heardNow = device.heard(0, 500);
    ASSERT_EQ(heardNow.size(), 2u * 22050);
    for (std::size_t i = 0; i < heardNow.size(); ++i) ASSERT_EQ(heardNow[i], before[i]) << i;

    // The sound has let go of its frames, so asking for the length decodes the asset a second time
    // while the channel still plays the first buffer.
    EXPECT_DOUBLE_EQ(sound->lengthMs(), 1000.0) << "decoded again, to the frame";
    std::vector<float> after;
    EXPECT_EQ(sound->extract(after, 44100, 0), 44100u);
    EXPECT_EQ(after, before);
    // The clip ends at 1000 ms. The sound holds decoded frames again at this point, so the first
    // buffer can expire only because the second decoding filled a different one.
    loop.advanceTo(1500);
    EXPECT_FALSE(channel->playing());
    EXPECT_TRUE(first.expired()) << "the first frames went with the channel that played them";
  }
}

TEST_F(SoundRig, ExtractAppendsFloorOfCountFewerAtTheEndNoneFromTheEndOn) {
  addAsset("r", 100);
  auto sound = audio.asset("r");
  struct Case {
    double count;
    std::int64_t start;
    std::size_t expected;
  };
  // The count is rounded down and then cut at the end of the sound: 57.6 gives 57, and 64 from
  // frame 93 of 100 gives 7. NaN counts as nothing.
  for (const Case& c : {Case{57.6, 0, 57}, Case{64, 93, 7}, Case{1, 99, 1}, Case{10, 100, 0}, Case{10, 250, 0},
                        Case{0.5, 0, 0}, Case{NAN, 0, 0}}) {
    // Two samples are there beforehand, so the first extracted one must land at index 2.
    std::vector<float> target{9.0f, 9.0f};  // extraction appends
    EXPECT_EQ(sound->extract(target, c.count, c.start), c.expected) << c.count << " from " << c.start;
    ASSERT_EQ(target.size(), 2 + 2 * c.expected);
    if (c.expected) {
      EXPECT_FLOAT_EQ(target[2], rampValue(std::size_t(c.start)));
    }
  }
}

TEST_F(SoundRig, GeneratedSoundShortAndEmptyBlocksMeanMoreToCome) {
  int requests = 0;
  float next = 0;
  // The samples rise by a tiny step each frame, so a frame played twice or a stretch of silence
  // would break the strict rise checked below. Every third request adds nothing, which must not be
  // taken for the end.
  auto sound = audio.generated([&](std::vector<float>& block) {
    ++requests;
    if (requests % 3 == 0) return;  // an empty block now and then
    for (int i = 0; i < 100; ++i) {  // short blocks
      block.push_back(next);
      block.push_back(next);
      next += 1e-6f;
    }
  });
  auto channel = sound->play();
  loop.advanceTo(1000);
  EXPECT_TRUE(channel->playing());
  EXPECT_DOUBLE_EQ(channel->positionMs(), 1000.0);
  const auto out = heard(0, 1000);
  for (std::size_t i = 1; i < out.size() / 2; ++i) ASSERT_GT(out[2 * i], out[2 * i - 2]) << i;
}

TEST_F(SoundRig, GeneratedSoundThatGivesNothingStandsStillWithoutSpinning) {
  int requests = 0;
  auto channel = audio.generated([&](std::vector<float>&) { ++requests; })->play();
  loop.advanceTo(100);
  // The position counts frames that were delivered, not time that went by, so it stays at 0 while
  // the channel remains playing.
  EXPECT_EQ(channel->positionMs(), 0.0);
  EXPECT_TRUE(channel->playing());
  EXPECT_GT(requests, 0);
  // The generator is asked again, but less than once per millisecond of the 100 that passed.
  EXPECT_LT(requests, 100);
}

TEST_F(SoundRig, WavRoundTripIsExactAndDamagedFilesFailCleanly) {
  const auto frames = rampFrames(1000);
  auto pcm = std::make_shared<PcmBuffer>();
  std::string error;
  ASSERT_TRUE(decodeAll(encodeWav(frames), pcm, error)) << error;
  EXPECT_EQ(pcm->frames(), 1000u);

  auto bytes = encodeWav(frames);
  // Nothing at all, a cut inside the 44-byte header, a cut inside the samples, and the start of an
  // ID3 tag with no audio behind it.
  const std::vector<std::vector<std::uint8_t>> damaged{
      {}, {bytes.begin(), bytes.begin() + 30}, {bytes.begin(), bytes.begin() + 500}, {'I', 'D', '3', 4, 0, 0}};
  for (const auto& bad : damaged) {
    auto out = std::make_shared<PcmBuffer>();
    EXPECT_FALSE(decodeAll(bad, out, error)) << bad.size();
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(out->failed());
  }
}

// --- streams

struct StreamRig : SoundRig {
  // The handlers write each event into one list, in the order they run. They hold a pointer to the
  // fixture, so a stream must not outlive it.
  std::vector<std::string> events;
  std::shared_ptr<StreamedSound> listen(const std::string& url) {
    auto s = audio.stream(url);
    s->onOpen([this] { events.push_back("open"); });
    s->onProgress([this](std::uint64_t loaded, std::uint64_t total) {
      events.push_back("progress " + std::to_string(loaded) + "/" + std::to_string(total));
    });
    s->onComplete([this] { events.push_back("complete"); });
    s->onError([this](const std::string& why) { events.push_back("error " + why); });
    return s;
  }
};

TEST_F(StreamRig, EventsArriveLaterInOrderNeverInsideTheCreatingCall) {
  const auto body = encodeWav(rampFrames(4410));
  loader.script("http://h/MP3/a.mp3", {.body = body, .openDelayMs = 0, .stepMs = 10, .chunkBytes = 20000});
  auto s = listen("http://h/MP3/a.mp3");
  // Nothing is delivered while the stream is being created, so handlers attached right afterwards
  // still get the "open".
  EXPECT_TRUE(events.empty());
  loop.advanceTo(100);
  const std::string total = std::to_string(body.size());
  // The encoded file has 44 header bytes and 8 bytes for each of the 4410 frames, 35324 in all:
  // one full chunk of 20000 and the rest.
  EXPECT_EQ(events, (std::vector<std::string>{"open", "progress 20000/" + total, "progress 35324/" + total,
                                              "complete"}));
  EXPECT_TRUE(s->loaded());
  EXPECT_DOUBLE_EQ(s->lengthMs(), 100.0);
}

TEST_F(StreamRig, PlaybackWaitsWhereItCatchesUpWithLoading) {
  // 2 s of audio arriving at 1 s of audio per 2 s.
  loader.script("u", {.body = encodeWav(rampFrames(88200)), .stepMs = 100, .chunkBytes = 88200 * 8 / 40});
  auto s = listen("u");
  auto channel = s->play();
  loop.advanceTo(1000);
  const double at1s = channel->positionMs();
  // A chunk is 17640 bytes, or 2205 frames: 50 ms of audio every 100 ms. About 500 ms can have
  // been heard after one second, and the bounds leave room for a chunk more or less.
  EXPECT_GT(at1s, 400);
  EXPECT_LT(at1s, 560);
  EXPECT_TRUE(channel->playing());
  loop.advanceTo(6000);
  EXPECT_DOUBLE_EQ(channel->positionMs(), 2000.0);
  EXPECT_FALSE(channel->playing());
  // Heard frames are contiguous: nothing skipped while waiting.
  const auto out = heard(0, 6000);
  // Counted on the right side, where each source frame is non-zero; the ramp on the left is zero
  // at frame 0 and every 16384 frames after it. Silence while waiting is not counted, so the sum
  // must be the whole sound.
  std::size_t nonSilent = 0;
  for (std::size_t i = 0; i < out.size() / 2; ++i) nonSilent += out[2 * i + 1] != 0.0f;
  EXPECT_EQ(nonSilent, 88200u);
}

TEST_F(StreamRig, FailuresEndInTheErrorEventAndAPlayingChannelEnds) {
  const auto body = encodeWav(rampFrames(44100));
  auto corrupt = body;
  // Only the 44 header bytes are overwritten; the samples behind them stay as they were.
  for (std::size_t i = 0; i < 44; ++i) corrupt[i] = 0x55;
  // The four cases fail at different points: a download that breaks off at byte 120000, in its
  // third chunk; a full download that cannot be decoded; one that ends long before the header's
  // promised length; and a name with no script.
  loader.script("cut", {.body = body, .chunkBytes = 50000, .failAtByte = 120000});
  loader.script("junk", {.body = corrupt});
  loader.script("short", {.body = {body.begin(), body.begin() + 1000}});
  for (const std::string url : {"cut", "junk", "short", "missing"}) {
    events.clear();
    auto s = listen(url);
    auto channel = s->play();
    // The clock runs on from one case to the next, so each gets 2000 ms counted from the present
    // time.
    loop.advanceTo(loop.nowMs() + 2000);
    ASSERT_FALSE(events.empty()) << url;
    // The error must be the last event: nothing may follow it, whatever came before.
    EXPECT_EQ(events.back().rfind("error", 0), 0u) << url << ": " << events.back();
    EXPECT_TRUE(s->failedToLoad()) << url;
    EXPECT_FALSE(channel->playing()) << url;
  }
}

TEST_F(StreamRig, ErrorWithNoListenerIsSilentAndClosedStreamsHearNothingMore) {
  auto unheard = audio.stream("missing");
  unheard->play();
  loader.script("slow", {.body = encodeWav(rampFrames(44100)), .chunkBytes = 1000});
  auto s = listen("slow");
  loop.advanceTo(30);
  s->close();
  // Counted after close(), as events from the first 30 ms are allowed; only later ones would be
  // wrong.
  const auto seen = events.size();
  loop.advanceTo(3000);
  EXPECT_EQ(events.size(), seen);
  EXPECT_EQ(loader.activeLoads(), 0u);
  // Only the closed stream counts as cancelled; the failed one had ended by itself.
  EXPECT_EQ(loader.cancelledLoads(), 1u);
}

TEST_F(StreamRig, DroppingAStreamCancelsItsDownload) {
  loader.script("slow", {.body = encodeWav(rampFrames(44100)), .chunkBytes = 1000});
  for (int i = 0; i < 5; ++i) {
    auto s = listen("slow");
    // The stream goes out of scope after 50 ms, far too early for 350 chunks to have arrived, so
    // dropping it has to end the load.
    loop.advanceTo(loop.nowMs() + 50);
  }
  EXPECT_EQ(loader.activeLoads(), 0u);
  EXPECT_EQ(loader.requests().size(), 5u);
}

}  // namespace
}  // namespace plat

namespace plat {
namespace {

// Reads `channel`'s position until `done` holds of it, as the device's clock
// moves on by itself; false if it never does.
template <class Done>
bool positionReaches(const Channel& channel, Done done) {
  // The deadline makes a position that stands still fail the test instead of hanging it.
  const auto until = std::chrono::steady_clock::now() + nettest::patience;
  while (!done(channel.positionMs())) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::yield();
  }
  return true;
}

// With a real sound card the device renders a period at a time; reads in
// between move on with the clock, up to what the period played and never
// past it, and a stop freezes what was shown.
TEST(MixerSmoothing, PositionsMoveBetweenCallbacksAndFreezeAtStop) {
  Mixer mixer;
  mixer.setPositionSmoothing(true);
  // One second of sound, so that it does not end during the few periods rendered here.
  auto pcm = std::make_shared<PcmBuffer>(std::vector<float>(44100 * 2, 0.1f));
  auto channel = mixer.playPcm(pcm, 0, 0, {});
  std::vector<float> out(1024 * 2);
  mixer.render(out.data(), 1024);
  const double rendered = framesToMs(1024);
  const double first = channel->positionMs();
  EXPECT_GE(first, rendered);
  ASSERT_TRUE(positionReaches(*channel, [&](double ms) { return ms > first; }));
  const double played = 2 * rendered;  // by the end of the period the last callback played
  ASSERT_TRUE(positionReaches(*channel, [&](double ms) { return ms >= played; }));
  // No further period is rendered, so the position stays exactly at two periods, about 46.4 ms,
  // however late it is read.
  EXPECT_EQ(channel->positionMs(), played);
  channel->stop();
  const double frozen = channel->positionMs();
  // One more period is rendered to show that neither the clock nor the device moves a stopped
  // channel.
  mixer.render(out.data(), 1024);
  EXPECT_EQ(channel->positionMs(), frozen);
}

TEST(MixerUnderruns, CountsPeriodsAGeneratedSoundLeftShort) {
  Mixer mixer;
  bool give = true;
  mixer.playGenerated(
      [&](std::vector<float>& block) {
        if (give) block.assign(512 * 2, 0.1f);
      },
      {});
  std::vector<float> out(512 * 2);
  // pump() fetches from the generator and render() uses up what was fetched, so each period needs
  // them in this order. The block is exactly one period long.
  mixer.pump(512);
  mixer.render(out.data(), 512);
  EXPECT_EQ(mixer.underruns(), 0u);
  // The next pump() brings nothing, so render() finds the period short and counts it once.
  give = false;
  mixer.pump(512);
  mixer.render(out.data(), 512);
  EXPECT_EQ(mixer.underruns(), 1u);
}

}  // namespace
}  // namespace plat

namespace plat {
namespace {

TEST(PcmBuffer, TheMixerReadsPublishedFramesWhileAnotherThreadAppends) {
  constexpr std::size_t kFrames = 400000;
  const auto frames = rampFrames(kFrames);
  PcmBuffer pcm;
  std::thread writer([&] {
    for (std::size_t at = 0; at < kFrames;) {
      // Pieces of 1153 frames against reads of up to 1024: their edges keep shifting against each
      // other, so reads end at many different places within a piece.
      const std::size_t n = std::min<std::size_t>(1153, kFrames - at);
      pcm.append(frames.data() + at * 2, n);
      at += n;
    }
    pcm.markComplete();
  });
  std::vector<float> out(2 * 1024);
  std::size_t cursor = 0;
  while (cursor < kFrames) {
    // Zeroed before each read, so that what is compared afterwards comes from this read alone.
    std::fill(out.begin(), out.end(), 0.0f);
    // May return fewer frames, or none while the writer is behind; the loop then tries again from
    // the same cursor. A frame handed out before it was fully written would show as a wrong ramp
    // value.
    const std::size_t got = pcm.mixInto(out.data(), cursor, 1024, 1.0f, 1.0f);
    for (std::size_t i = 0; i < got; ++i) ASSERT_EQ(out[2 * i], rampValue(cursor + i)) << cursor + i;
    cursor += got;
  }
  writer.join();
}

TEST(PcmBuffer, FramesReadBackExactlyAcrossChunkBoundariesWhileGrowing) {
  PcmBuffer pcm;
  const auto frames = rampFrames(150000);
  for (std::size_t at = 0; at < 150000;) {  // pieces of odd sizes, as a decoder gives them
    const std::size_t n = std::min<std::size_t>(7919, 150000 - at);
    pcm.append(frames.data() + at * 2, n);
    at += n;
  }
  EXPECT_EQ(pcm.frames(), 150000u);
  std::vector<float> out(2 * 3000);
  // The read begins 1500 frames before frame 65536 and ends 1500 after it, so it has to join both
  // sides without a seam.
  ASSERT_EQ(pcm.read(65536 - 1500, 3000, out.data()), 3000u);
  for (std::size_t i = 0; i < 3000; ++i) ASSERT_FLOAT_EQ(out[2 * i], rampValue(65536 - 1500 + i)) << i;
  std::vector<float> tail;
  // Only 10 of the 100 frames asked for exist from 149990 on.
  EXPECT_EQ(pcm.appendTo(tail, 149990, 100), 10u);
  EXPECT_FLOAT_EQ(tail[0], rampValue(149990));
}

TEST(PcmBuffer, FramesReadBackExactlyWhateverLengthWasExpected) {
  // Fewer, as many, and more frames than the writer was told would come.
  for (const std::size_t expected : {std::size_t(1), std::size_t(40000), std::size_t(100000), std::size_t(100001),
                                     std::size_t(250000)}) {
    PcmBuffer pcm;
    // The expected length is a hint, not a limit: with 1 expected, all 100001 frames must still be
    // kept, and with 250000 the count must not include frames that never came.
    pcm.expect(expected, 2);
    const auto frames = rampFrames(100001);
    for (std::size_t at = 0; at < 100001;) {
      const std::size_t n = std::min<std::size_t>(1152, 100001 - at);
      pcm.append(frames.data() + at * 2, n);
      at += n;
    }
    pcm.markComplete();
    ASSERT_EQ(pcm.frames(), 100001u);
    std::vector<float> out(2 * 100001);
    ASSERT_EQ(pcm.read(0, 100001, out.data()), 100001u);
    for (std::size_t i = 0; i < 100001; ++i) ASSERT_EQ(out[2 * i], rampValue(i)) << expected << " " << i;
  }
}

TEST(PcmBuffer, PagesMadeForFramesThatNeverCameAreLetGoWhenTheBufferEnds) {
  // Taken once, before both passes, so memory left over from the first pass would also count
  // against the second.
  const long before = testmem::kib("VmRSS");
  if (before < 0) GTEST_SKIP() << "no resident memory figure on this system";
  for (const bool failed : {false, true}) {
    PcmBuffer pcm;
    pcm.expect(std::size_t(10) * 60 * kSampleRate, 2);  // ten minutes: 100 MiB
    // The temporary vector is gone after this statement, so append() has to copy the frames.
    pcm.append(rampFrames(1000).data(), 1000);
    if (failed) pcm.markFailed();
    else pcm.markComplete();
    // Measured while the buffer is still alive: it is marking the end that must give the pages
    // back, not the destructor. The limit is 8 MiB, against the 100 that were announced.
    EXPECT_LT(testmem::kib("VmRSS") - before, 8 * 1024) << (failed ? "failed" : "complete");
  }
}

}  // namespace
}  // namespace plat
