/*
 * Holds audio requests as plain state until replayOnto hands them to an opened backend. Preloads
 * pile up in call order, while music and volumes keep just their latest value, so a replay gives
 * the end state and not the history.
 */
#include "PendingAudioBackend.h"

namespace platform {

void PendingAudioBackend::preloadMusic(const std::string& path) { preloads_.push_back({path, true}); }

void PendingAudioBackend::preloadEffect(const std::string& path) { preloads_.push_back({path, false}); }

void PendingAudioBackend::playMusic(const std::string& path, bool loop) {
  track_ = path;
  loop_ = loop;
  music_ = Music::Playing;
}

void PendingAudioBackend::stopMusic(bool releaseData) {
  // Without a track the state stays None, so a later resumeMusic has nothing to start.
  if (track_.empty()) return;
  if (releaseData) {
    track_.clear();
    music_ = Music::None;
  } else {
    music_ = Music::Stopped;
  }
}

void PendingAudioBackend::pauseMusic() {
  if (music_ == Music::Playing) music_ = Music::Paused;
}

void PendingAudioBackend::resumeMusic() {
  if (music_ == Music::Paused || music_ == Music::Stopped) music_ = Music::Playing;
}

bool PendingAudioBackend::isMusicPlaying() const { return music_ == Music::Playing; }

void PendingAudioBackend::setMusicVolume(float v) { musicVolume_ = v; }

void PendingAudioBackend::setEffectsVolume(float v) { effectsVolume_ = v; }

void PendingAudioBackend::replayOnto(AudioBackend& opened) const {
  for (const Preload& p : preloads_) {
    if (p.music)
      opened.preloadMusic(p.path);
    else
      opened.preloadEffect(p.path);
  }
  // Set before the music starts, so the track begins at the asked level; an unset volume leaves
  // the opened backend at its own.
  if (musicVolume_ >= 0) opened.setMusicVolume(musicVolume_);
  if (effectsVolume_ >= 0) opened.setEffectsVolume(effectsVolume_);
  if (music_ == Music::None) return;
  // A paused or stopped track is started and held at once, so that a later resume finds it.
  opened.playMusic(track_, loop_);
  if (music_ == Music::Paused) opened.pauseMusic();
  if (music_ == Music::Stopped) opened.stopMusic(false);
}

}  // namespace platform
