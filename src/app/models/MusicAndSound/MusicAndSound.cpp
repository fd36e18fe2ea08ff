/*
 * Stands between the game and platform::Audio and checks the music or sound switch at each play
 * request. Changing a switch only flips a flag; for music, setMusicOn must follow to make it
 * audible. A third flag remembers whether a track was ever started, which decides between resuming
 * and starting.
 */
#include "app/models/MusicAndSound/MusicAndSound.h"

#include <string>

#include "platform/Audio.h"

namespace {
// Goes from false to true once and is not set back here.
bool music_has_palyed_ = false;
bool music_on = true;
bool sound_on = true;

constexpr float kMusicVolume = 0.3f;
constexpr float kSoundVolume = 1.0f;
}  // namespace

void MusicAndSound::setMusicOn_state(bool state) { music_on = state; }
void MusicAndSound::setSoundOn_state(bool state) { sound_on = state; }
void MusicAndSound::setMusicHasPlayed() { music_has_palyed_ = true; }
bool MusicAndSound::isMusicOn() { return music_on; }
bool MusicAndSound::isSoundOn() { return sound_on; }

void MusicAndSound::setMusicOn(std::string_view musicName) {
  if (!music_on) {
    platform::Audio::pauseMusic();
  } else if (music_has_palyed_) {
    platform::Audio::resumeMusic();
  } else {
    // Music was off since launch: nothing is paused yet, so start the screen's track.
    myPlayMusic(musicName);
  }
}

void MusicAndSound::myPlayMusic(std::string_view musicName) {
  platform::Audio::setMusicVolume(kMusicVolume);
  if (music_on) {
    platform::Audio::playMusic(std::string(musicName), true);
    // Set only when a track really starts, so a request made while music is off still leads
    // setMusicOn to a first play.
    setMusicHasPlayed();
  } else {
    platform::Audio::stopMusic(false);  // keep the track loaded
  }
}

void MusicAndSound::myPlaySound(std::string_view soundName) {
  platform::Audio::setEffectsVolume(kSoundVolume);
  if (sound_on) {
    platform::Audio::playEffect(std::string(soundName));
  } else {
    // With the switch off, a request also silences effects that are still sounding.
    platform::Audio::stopAllEffects();
  }
}

void MusicAndSound::changeMusicState() { music_on = !music_on; }
void MusicAndSound::changeSoundState() { sound_on = !sound_on; }
