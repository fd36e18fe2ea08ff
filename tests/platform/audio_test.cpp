#include <gtest/gtest.h>

#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/FileUtils.h"
#include "platform/Log.h"
#include "support/TempFolder.h"

using platform::Audio;
using platform::RecordingAudioBackend;

namespace {

TEST(Audio, StartsOnTheSilentRecordingBackend) {
  // A dynamic_cast on a pointer gives null for another type, so non-null proves the recorder is
  // current. The mixer tests use the same cast the other way round.
  EXPECT_NE(dynamic_cast<RecordingAudioBackend*>(&Audio::backend()), nullptr);
}

TEST(Audio, ForwardsEveryCallToTheBackendAsARecordedLine) {
  // The test keeps its own reference, so it can read the recorded lines after handing the backend
  // over.
  auto rec = std::make_shared<RecordingAudioBackend>();
  Audio::setBackend(rec);
  Audio::preloadMusic("sound/loginMusic.mp3");
  Audio::preloadEffect("sound/click.mp3");
  Audio::setMusicVolume(0.3f);
  Audio::playMusic("sound/loginMusic.mp3");
  // The call above leaves the loop flag out and is recorded as "loop"; this one passes false and
  // becomes "once". In the same way, stopMusic without an argument is recorded as "keep".
  Audio::playMusic("sound/login_sad.mp3", false);
  Audio::pauseMusic();
  Audio::resumeMusic();
  Audio::stopMusic();
  Audio::stopMusic(true);
  Audio::setEffectsVolume(1);
  Audio::playEffect("sound/click.mp3");
  Audio::stopAllEffects();
  EXPECT_EQ(rec->calls(), (std::vector<std::string>{
                              "preloadMusic sound/loginMusic.mp3", "preloadEffect sound/click.mp3",
                              "setMusicVolume 0.3", "playMusic sound/loginMusic.mp3 loop",
                              "playMusic sound/login_sad.mp3 once", "pauseMusic", "resumeMusic", "stopMusic keep",
                              "stopMusic release", "setEffectsVolume 1", "playEffect sound/click.mp3",
                              "stopAllEffects"}));
  rec->clear();
  EXPECT_TRUE(rec->calls().empty());
}

TEST(Audio, RecordingBackendKeepsVolumesInRange) {
  RecordingAudioBackend rec;
  // Values are clamped, not refused: 1.7 becomes 1 and -0.5 becomes 0. Both bounds are exact as
  // floats, so they can be compared with EXPECT_EQ.
  rec.setMusicVolume(1.7f);
  rec.setEffectsVolume(-0.5f);
  EXPECT_EQ(rec.musicVolume(), 1.0f);
  EXPECT_EQ(rec.effectsVolume(), 0.0f);
  rec.setMusicVolume(0.3f);
  EXPECT_FLOAT_EQ(rec.musicVolume(), 0.3f);
}

// The music states every backend must agree on; run against both backends below.
void expectMusicStates(platform::AudioBackend& audio, const std::string& track) {
  // The backend must come in with no track loaded, or the first resume would start one. It is
  // handed back with the track released, so the caller can go on using it.
  EXPECT_FALSE(audio.isMusicPlaying());
  audio.resumeMusic();  // nothing loaded: nothing starts
  EXPECT_FALSE(audio.isMusicPlaying());
  audio.playMusic(track, true);
  EXPECT_TRUE(audio.isMusicPlaying());
  audio.pauseMusic();
  EXPECT_FALSE(audio.isMusicPlaying());
  audio.resumeMusic();
  EXPECT_TRUE(audio.isMusicPlaying());
  audio.stopMusic(false);  // kept: a resume starts it again
  EXPECT_FALSE(audio.isMusicPlaying());
  audio.resumeMusic();
  EXPECT_TRUE(audio.isMusicPlaying());
  // Pausing first checks that a release also drops the pause; otherwise the resume below could
  // bring the track back.
  audio.pauseMusic();
  audio.stopMusic(true);  // released: a resume starts nothing
  EXPECT_FALSE(audio.isMusicPlaying());
  audio.resumeMusic();
  EXPECT_FALSE(audio.isMusicPlaying());
  audio.playMusic(track, true);  // a released track can be played again
  EXPECT_TRUE(audio.isMusicPlaying());
  audio.stopMusic(true);
}

TEST(Audio, RecordingBackendFollowsPlayPauseResumeAndStop) {
  RecordingAudioBackend rec;
  expectMusicStates(rec, "sound/loginMusic.mp3");
  rec.playMusic("sound/loginMusic.mp3", true);
  rec.pauseMusic();
  EXPECT_TRUE(rec.isMusicPaused());
  EXPECT_EQ(rec.currentMusic(), "sound/loginMusic.mp3");
  // A stop that keeps the track ends the pause but leaves its name in place; only the release
  // below empties the name.
  rec.stopMusic(false);
  EXPECT_FALSE(rec.isMusicPaused());
  EXPECT_EQ(rec.currentMusic(), "sound/loginMusic.mp3");
  rec.stopMusic(true);
  EXPECT_EQ(rec.currentMusic(), "");
}

// A short mono 16-bit sine tone as a WAV file.
std::string toneWav() {
  // A quarter of a second: 22050 / 4 is 5512 samples in integer division, so 11024 bytes of sound
  // at two bytes each.
  const int rate = 22050, samples = rate / 4;
  // Appends the lowest byte first, as WAV requires on any host: 0x1234 in two bytes goes out as
  // 0x34, 0x12.
  auto le = [](std::string& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  std::string wav = "RIFF";
  // Counts the bytes after this field: 4 for "WAVE", 24 for the format chunk, 8 for the data
  // header, then the samples. Here that is 36 + 11024 = 11060, and it must change along with the
  // header.
  le(wav, 36 + samples * 2, 4);
  wav += "WAVEfmt ";
  le(wav, 16, 4);
  le(wav, 1, 2);  // PCM
  le(wav, 1, 2);  // mono
  le(wav, rate, 4);
  // Bytes per second, then bytes per sample frame, then bits per sample. The three must agree with
  // the rate, channel count and sample width above.
  le(wav, rate * 2, 4);
  le(wav, 2, 2);
  le(wav, 16, 2);
  wav += "data";
  le(wav, samples * 2, 4);
  // Each sample passes through int16_t first, because converting a negative double straight to an
  // unsigned type is undefined; the second cast keeps its two's-complement bits.
  for (int i = 0; i < samples; ++i)
    le(wav, static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 2 * 3.14159 * 440 / rate))), 2);
  return wav;
}

// Gives each mixer test a real sound file in a temporary folder, which is made the sole search
// path, and collects the log lines for checking.
class MixerAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Log::setSink([this](const std::string& line) { log.push_back(line); });
    tmp.write("sound/tone.wav", toneWav());
    platform::FileUtils::clearSearchPaths();
    platform::FileUtils::addSearchPath(tmp.path().string());
  }
  void TearDown() override {
    // The backend goes before the sink, so anything logged while closing still lands in a live
    // vector. The sink's lambda holds a raw this and must be gone before the fixture is destroyed.
    Audio::setBackend(nullptr);  // closes the device
    platform::Log::setSink({});
  }
  test_support::TempFolder tmp;
  std::vector<std::string> log;
};

TEST_F(MixerAudioTest, PlaysThroughTheMixerOnADummyDevice) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  // SDL reads the driver name when audio is initialised, so the variable has to be set before this
  // call.
  Audio::useMixerBackend();
  // Asserted rather than expected: on the silent fallback the rest would pass without touching the
  // mixer.
  ASSERT_EQ(dynamic_cast<RecordingAudioBackend*>(&Audio::backend()), nullptr) << "no mixer: " << testing::PrintToString(log);
  Audio::setMusicVolume(0.3f);
  Audio::setEffectsVolume(1);
  Audio::preloadMusic("sound/tone.wav");
  Audio::preloadEffect("sound/tone.wav");
  // The track has been preloaded by now, yet the first resume in there must start nothing:
  // preloading does not count as playing.
  expectMusicStates(Audio::backend(), "sound/tone.wav");
  Audio::playEffect("sound/tone.wav");
  Audio::playEffect("sound/tone.wav");
  Audio::stopAllEffects();
}

TEST_F(MixerAudioTest, MissingFilesAreLoggedAndIgnored) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  Audio::useMixerBackend();
  ASSERT_EQ(dynamic_cast<RecordingAudioBackend*>(&Audio::backend()), nullptr);
  Audio::playMusic("sound/tone.wav");
  Audio::playMusic("sound/missing.mp3");  // the current track plays on
  EXPECT_TRUE(Audio::backend().isMusicPlaying());
  Audio::playEffect("sound/missing_click.mp3");
  Audio::playEffect("sound/missing_click.mp3");
  // This file exists, so the failure moves from finding the file to decoding it.
  tmp.write("sound/broken.mp3", "not a sound file");
  Audio::playMusic("sound/broken.mp3");
  Audio::playEffect("sound/broken.mp3");
  EXPECT_TRUE(Audio::backend().isMusicPlaying());
  // Counts lines, not occurrences: a line that names the file twice adds one.
  auto mentions = [&](const std::string& what) {
    int n = 0;
    for (const auto& line : log) n += line.find(what) != std::string::npos;
    return n;
  };
  // "missing.mp3" is not part of "missing_click.mp3", so the two counts stay apart.
  EXPECT_EQ(mentions("missing.mp3"), 1);
  EXPECT_EQ(mentions("missing_click.mp3"), 1);  // reported once, not at every click
  // The file was tried both as music and as an effect, so more than one line is allowed.
  EXPECT_GE(mentions("broken.mp3"), 1);
}

TEST_F(MixerAudioTest, FallsBackToSilenceWithoutASoundDevice) {
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  Audio::useMixerBackend();
  EXPECT_NE(dynamic_cast<RecordingAudioBackend*>(&Audio::backend()), nullptr);
  EXPECT_FALSE(log.empty());
  Audio::playMusic("sound/tone.wav");  // still answers every call
  EXPECT_TRUE(Audio::backend().isMusicPlaying());
}

}  // namespace

namespace {

// A sound device opened in the background: the opener waits for the test's word, so that the
// calls made meanwhile can be checked against what reaches the device afterwards.
class BackgroundOpenTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // Frees an opener that is still waiting when a test ends without releasing it; it uses this
    // fixture's mutex and flag, so it must be done before they are destroyed.
    release();
    Audio::setBackend(nullptr);
  }
  void openWith(std::shared_ptr<platform::AudioBackend> device) {
    Audio::openInBackground([this, device] {
      std::unique_lock lock(mutex);
      // The predicate covers a release that came before the wait began, as well as spurious
      // wake-ups.
      released.wait(lock, [this] { return go; });
      return device;
    });
  }
  void release() {
    {
      // The flag changes under the lock, so the opener cannot test it, miss the change and then
      // sleep through the notification.
      std::lock_guard lock(mutex);
      go = true;
    }
    released.notify_all();
  }
  std::mutex mutex;
  std::condition_variable released;
  bool go = false;
};

TEST_F(BackgroundOpenTest, WhatWasAskedBeforeTheDeviceOpenedReachesItOnceItIs) {
  auto device = std::make_shared<RecordingAudioBackend>();
  openWith(device);
  Audio::preloadMusic("sound/loginMusic.mp3");
  Audio::preloadEffect("sound/click.mp3");
  Audio::setMusicVolume(0.3f);
  Audio::setEffectsVolume(1);
  Audio::playMusic("sound/login_sad.mp3");
  Audio::playEffect("sound/click.mp3");  // too early to sound: dropped
  EXPECT_TRUE(Audio::backend().isMusicPlaying());
  EXPECT_FALSE(Audio::takeOpenedBackend());  // still opening
  // Must come before finishOpening, which waits for the opener; in the other order the test would
  // hang.
  release();
  Audio::finishOpening();
  EXPECT_EQ(&Audio::backend(), device.get());
  // Settings, preloads and the looping track are passed on in the order asked, without the early
  // effect.
  EXPECT_EQ(device->calls(), (std::vector<std::string>{"preloadMusic sound/loginMusic.mp3",
                                                       "preloadEffect sound/click.mp3", "setMusicVolume 0.3",
                                                       "setEffectsVolume 1", "playMusic sound/login_sad.mp3 loop"}));
  Audio::playEffect("sound/click.mp3");
  EXPECT_EQ(device->calls().back(), "playEffect sound/click.mp3");
}

TEST_F(BackgroundOpenTest, AStandInPutInPlaceBeforeTheOpeningStartsKeepsWhatWasAsked) {
  Audio::standIn();
  Audio::playMusic("sound/login_sad.mp3");
  auto device = std::make_shared<RecordingAudioBackend>();
  openWith(device);  // later, as the game does once its first frame is on screen
  release();
  Audio::finishOpening();
  EXPECT_EQ(device->currentMusic(), "sound/login_sad.mp3");
  EXPECT_TRUE(device->isMusicPlaying());
}

TEST_F(BackgroundOpenTest, APausedOrStoppedTrackIsHeldSoThatAResumeFindsIt) {
  struct Case {
    const char* name;
    void (*before)();
    bool playingAfterResume;
  };
  const Case cases[] = {
      {"paused", [] { Audio::pauseMusic(); }, true},
      {"stopped, kept", [] { Audio::stopMusic(false); }, true},
      {"stopped, released", [] { Audio::stopMusic(true); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The flag is still true from the previous pass; without this the opener would not wait and
    // the calls below could reach the device directly.
    go = false;
    auto device = std::make_shared<RecordingAudioBackend>();
    openWith(device);
    Audio::playMusic("sound/login_sad.mp3");
    c.before();
    EXPECT_FALSE(Audio::backend().isMusicPlaying());
    release();
    Audio::finishOpening();
    // The device takes over without sounding the track; only the resume below tells a held track
    // from a released one.
    EXPECT_FALSE(device->isMusicPlaying());
    Audio::resumeMusic();
    EXPECT_EQ(device->isMusicPlaying(), c.playingAfterResume);
  }
}

TEST_F(BackgroundOpenTest, TheStandInFollowsTheSameMusicStatesAsEveryBackend) {
  openWith(std::make_shared<RecordingAudioBackend>());
  expectMusicStates(Audio::backend(), "sound/loginMusic.mp3");
}

TEST_F(BackgroundOpenTest, NoDeviceLeavesTheSilentBackendAnsweringEveryCall) {
  std::vector<std::string> log;
  platform::Log::setSink([&](const std::string& line) { log.push_back(line); });
  openWith(nullptr);
  Audio::playMusic("sound/login_sad.mp3");
  release();
  Audio::finishOpening();
  // Cleared only after finishOpening, so the failed opening is still logged, and before the
  // ASSERT, which may return while the sink refers to a local vector.
  platform::Log::setSink({});
  auto* silent = dynamic_cast<RecordingAudioBackend*>(&Audio::backend());
  ASSERT_NE(silent, nullptr);
  EXPECT_EQ(silent->currentMusic(), "sound/login_sad.mp3");
  EXPECT_TRUE(silent->isMusicPlaying());
  EXPECT_FALSE(log.empty());
}

TEST_F(BackgroundOpenTest, ADeviceOpenedOnADummyDriverIsTakenOverByTheLoop) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  release();
  Audio::openMixerBackendInBackground();
  Audio::finishOpening();
  EXPECT_EQ(dynamic_cast<RecordingAudioBackend*>(&Audio::backend()), nullptr);
}

}  // namespace
