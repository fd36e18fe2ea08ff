/*
 * Drives the music and sound switches against a backend that records every request as a line of
 * text, so each test can compare exact calls and their order. The play functions consult the
 * switches: when on they set a volume and play, when off they set the volume and stop. Flipping a
 * switch changes a flag and nothing audible, so a caller follows changeMusicState with setMusicOn
 * to make the backend pause, resume or start. The switches are reached through static calls, while
 * the recorder is new for each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/models/MusicAndSound/MusicAndSound.h"
#include "config/config.h"
#include "platform/Audio.h"

namespace {

using Calls = std::vector<std::string>;

class MusicAndSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The new recorder must be installed before a test calls MusicAndSound, so that the call lists
    // compared below hold that test's requests and nothing earlier.
    audio = std::make_shared<platform::RecordingAudioBackend>();
    platform::Audio::setBackend(audio);
  }
  std::shared_ptr<platform::RecordingAudioBackend> audio;
  const std::string sad{config::MUSIC.login_sad};
  const std::string login{config::MUSIC.loginMusic};
};

TEST_F(MusicAndSoundTest, SwitchesStartOnAndFlipWithoutTouchingTheAudio) {
  EXPECT_TRUE(MusicAndSound::isMusicOn());
  EXPECT_TRUE(MusicAndSound::isSoundOn());
  MusicAndSound::changeMusicState();
  MusicAndSound::changeSoundState();
  EXPECT_FALSE(MusicAndSound::isMusicOn());
  EXPECT_FALSE(MusicAndSound::isSoundOn());
  MusicAndSound::changeMusicState();
  EXPECT_TRUE(MusicAndSound::isMusicOn());
  // The setters assign instead of flipping. Music is on and sound is off at this point, so both
  // calls really change a value.
  MusicAndSound::setMusicOn_state(false);
  MusicAndSound::setSoundOn_state(true);
  EXPECT_FALSE(MusicAndSound::isMusicOn());
  EXPECT_TRUE(MusicAndSound::isSoundOn());
  EXPECT_TRUE(audio->calls().empty());
}

TEST_F(MusicAndSoundTest, MusicOnPlaysLoopedAtItsVolumeAndReplacesTheTrack) {
  MusicAndSound::myPlayMusic(config::MUSIC.login_sad);
  MusicAndSound::myPlayMusic(config::MUSIC.loginMusic);
  // The volume is set before each track starts, and no stop is recorded between the two tracks:
  // the second playMusic is enough to replace the first.
  EXPECT_EQ(audio->calls(), (Calls{"setMusicVolume 0.3", "playMusic " + sad + " loop", "setMusicVolume 0.3",
                                   "playMusic " + login + " loop"}));
  EXPECT_EQ(audio->currentMusic(), login);
}

TEST_F(MusicAndSoundTest, MusicOffStopsButKeepsTheTrack) {
  MusicAndSound::myPlayMusic(config::MUSIC.login_sad);
  MusicAndSound::changeMusicState();
  // Clearing empties the list of calls but not the playback state, which is why sad can still be
  // the current track below.
  audio->clear();
  MusicAndSound::myPlayMusic(config::MUSIC.loginMusic);
  EXPECT_EQ(audio->calls(), (Calls{"setMusicVolume 0.3", "stopMusic keep"}));
  EXPECT_EQ(audio->currentMusic(), sad);
  EXPECT_FALSE(audio->isMusicPlaying());
}

TEST_F(MusicAndSoundTest, SoundOnPlaysEachEffectOverTheOthersAtFullVolume) {
  MusicAndSound::myPlaySound(config::SOUND.click_soft);
  MusicAndSound::myPlaySound(config::SOUND.dalei);
  EXPECT_EQ(audio->calls(), (Calls{"setEffectsVolume 1", "playEffect " + std::string(config::SOUND.click_soft),
                                   "setEffectsVolume 1", "playEffect " + std::string(config::SOUND.dalei)}));
}

TEST_F(MusicAndSoundTest, SoundOffIsSilentAndStopsWhatIsSounding) {
  MusicAndSound::myPlaySound(config::SOUND.shengli);
  MusicAndSound::changeSoundState();
  audio->clear();
  for (auto effect : {config::SOUND.click, config::SOUND.shibai}) MusicAndSound::myPlaySound(effect);
  EXPECT_EQ(audio->calls(), (Calls{"setEffectsVolume 1", "stopAllEffects", "setEffectsVolume 1", "stopAllEffects"}));
}

TEST_F(MusicAndSoundTest, SwitchingOffPausesAndSwitchingOnResumesTheSameTrack) {
  MusicAndSound::myPlayMusic(config::MUSIC.login_sad);
  audio->clear();

  MusicAndSound::changeMusicState();
  // setMusicOn acts on the state the flip has just left, so the flip has to come first. With the
  // switch now off, it pauses and ignores the track passed in.
  MusicAndSound::setMusicOn(config::MUSIC.loginMusic);
  EXPECT_EQ(audio->calls(), (Calls{"pauseMusic"}));
  EXPECT_TRUE(audio->isMusicPaused());

  MusicAndSound::changeMusicState();
  MusicAndSound::setMusicOn(config::MUSIC.loginMusic);
  EXPECT_EQ(audio->calls(), (Calls{"pauseMusic", "resumeMusic"}));
  EXPECT_EQ(audio->currentMusic(), sad);  // the screen's own track is not started over it
  EXPECT_TRUE(audio->isMusicPlaying());
}

TEST_F(MusicAndSoundTest, SavedOffThenSwitchedOnStartsTheScreensTrackFromItsBeginning) {
  MusicAndSound::setMusicOn_state(false);  // as the save reader does
  MusicAndSound::myPlayMusic(config::MUSIC.login_sad);  // the title screen is entered silent
  EXPECT_FALSE(audio->isMusicPlaying());
  audio->clear();

  MusicAndSound::changeMusicState();
  MusicAndSound::setMusicOn(config::MUSIC.login_sad);
  // Nothing has played yet, so there is nothing to resume and the passed track is started with its
  // volume.
  EXPECT_EQ(audio->calls(), (Calls{"setMusicVolume 0.3", "playMusic " + sad + " loop"}));

  // From now on music has played, so the switch pauses and resumes.
  MusicAndSound::changeMusicState();
  MusicAndSound::setMusicOn(config::MUSIC.login_sad);
  MusicAndSound::changeMusicState();
  MusicAndSound::setMusicOn(config::MUSIC.login_sad);
  EXPECT_EQ(audio->calls().back(), "resumeMusic");
}

TEST_F(MusicAndSoundTest, SavedOffStaysSilentOverEverySceneEntry) {
  MusicAndSound::setMusicOn_state(false);
  for (auto track : {config::MUSIC.login_sad, config::MUSIC.login_sad, config::MUSIC.loginMusic})
    MusicAndSound::myPlayMusic(track);
  // rfind with position 0 can match only at the start, making this a prefix test: "setMusicVolume
  // 0.3" gives npos and passes, while "playMusic x loop" gives 0 and fails.
  for (const auto& call : audio->calls()) EXPECT_EQ(call.rfind("playMusic", 0), std::string::npos) << call;
  EXPECT_TRUE(audio->currentMusic().empty());
}

}  // namespace
