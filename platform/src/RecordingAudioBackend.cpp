/*
 * Writes each call down as a line of text and tracks just enough state to answer isMusicPlaying,
 * without making a sound. The line is added even when the call changes nothing, such as a pause
 * while no track plays.
 */
#include <algorithm>
#include <sstream>

#include "platform/Audio.h"

namespace platform {
namespace {

float clampVolume(float v) { return std::clamp(v, 0.0f, 1.0f); }

// A stream drops trailing zeros: 0.5 becomes "0.5", where std::to_string would give "0.500000".
std::string volumeText(float v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

}  // namespace

void RecordingAudioBackend::preloadMusic(const std::string& path) { calls_.push_back("preloadMusic " + path); }

void RecordingAudioBackend::preloadEffect(const std::string& path) { calls_.push_back("preloadEffect " + path); }

void RecordingAudioBackend::playMusic(const std::string& path, bool loop) {
  calls_.push_back("playMusic " + path + (loop ? " loop" : " once"));
  music_ = path;
  playing_ = true;
  paused_ = false;
}

void RecordingAudioBackend::stopMusic(bool releaseData) {
  calls_.push_back(releaseData ? "stopMusic release" : "stopMusic keep");
  playing_ = false;
  paused_ = false;
  // A kept track leaves its path in music_, which is what lets resumeMusic start it again.
  if (releaseData) music_.clear();
}

void RecordingAudioBackend::pauseMusic() {
  calls_.push_back("pauseMusic");
  if (playing_) {
    playing_ = false;
    paused_ = true;
  }
}

void RecordingAudioBackend::resumeMusic() {
  calls_.push_back("resumeMusic");
  // A paused track goes on; a track stopped but kept starts again; a released one is gone.
  if (paused_ || (!playing_ && !music_.empty())) {
    playing_ = true;
    paused_ = false;
  }
}

bool RecordingAudioBackend::isMusicPlaying() const { return playing_; }

void RecordingAudioBackend::setMusicVolume(float v) {
  // Clamped before it is logged, so a call with 1.5 is recorded as "setMusicVolume 1".
  musicVolume_ = clampVolume(v);
  calls_.push_back("setMusicVolume " + volumeText(musicVolume_));
}

void RecordingAudioBackend::playEffect(const std::string& path) { calls_.push_back("playEffect " + path); }

void RecordingAudioBackend::stopAllEffects() { calls_.push_back("stopAllEffects"); }

void RecordingAudioBackend::setEffectsVolume(float v) {
  effectsVolume_ = clampVolume(v);
  calls_.push_back("setEffectsVolume " + volumeText(effectsVolume_));
}

}  // namespace platform
