// Stands in for the sound device while it is being opened, and afterwards hands what was asked
// of it to the opened one (internal to the platform layer).
#pragma once
#include <string>
#include <vector>

#include "platform/Audio.h"

namespace platform {

class PendingAudioBackend : public AudioBackend {
 public:
  void preloadMusic(const std::string& path) override;
  void preloadEffect(const std::string& path) override;
  void playMusic(const std::string& path, bool loop) override;
  void stopMusic(bool releaseData) override;
  void pauseMusic() override;
  void resumeMusic() override;
  bool isMusicPlaying() const override;
  void setMusicVolume(float v) override;
  // Effects asked for before the device is open are dropped: they would sound late.
  void playEffect(const std::string&) override {}
  void stopAllEffects() override {}
  void setEffectsVolume(float v) override;

  // Makes the opened backend what this one stands for: the preloads in their order, both
  // volumes, and the music playing, paused or stopped as it is here.
  void replayOnto(AudioBackend& opened) const;

 private:
  enum class Music { None, Playing, Paused, Stopped };
  struct Preload {
    std::string path;
    bool music;
  };
  std::vector<Preload> preloads_;
  std::string track_;
  bool loop_ = true;
  Music music_ = Music::None;
  float musicVolume_ = -1, effectsVolume_ = -1;  // < 0: never set
};

}  // namespace platform
