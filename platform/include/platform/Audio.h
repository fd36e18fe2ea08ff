// Music and sound effects. The game talks to Audio; Audio talks to a backend: SDL_mixer in the
// game, or the recording silent backend (tests, machines without a sound device).
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void preloadMusic(const std::string& path) = 0;
  virtual void preloadEffect(const std::string& path) = 0;
  virtual void playMusic(const std::string& path, bool loop) = 0;  // replaces the current track
  // Stopping keeps the track loaded (a later resume starts it again) or releases it (a later
  // resume starts nothing).
  virtual void stopMusic(bool releaseData) = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;  // a paused track goes on where it paused
  virtual bool isMusicPlaying() const = 0;  // false while paused or stopped
  virtual void setMusicVolume(float v) = 0;  // 0..1
  virtual void playEffect(const std::string& path) = 0;
  virtual void stopAllEffects() = 0;
  virtual void setEffectsVolume(float v) = 0;  // 0..1
};

// Silent backend that records every call as a line: "preloadMusic P", "preloadEffect P",
// "playMusic P loop" / "playMusic P once", "stopMusic keep" / "stopMusic release", "pauseMusic",
// "resumeMusic", "setMusicVolume 0.3", "playEffect P", "stopAllEffects", "setEffectsVolume 1".
class RecordingAudioBackend : public AudioBackend {
 public:
  void preloadMusic(const std::string& path) override;
  void preloadEffect(const std::string& path) override;
  void playMusic(const std::string& path, bool loop) override;
  void stopMusic(bool releaseData) override;
  void pauseMusic() override;
  void resumeMusic() override;
  bool isMusicPlaying() const override;
  void setMusicVolume(float v) override;
  void playEffect(const std::string& path) override;
  void stopAllEffects() override;
  void setEffectsVolume(float v) override;

  const std::vector<std::string>& calls() const { return calls_; }
  void clear() { calls_.clear(); }
  std::string currentMusic() const { return music_; }  // the loaded track ("" once released)
  bool isMusicPaused() const { return paused_; }
  float musicVolume() const { return musicVolume_; }
  float effectsVolume() const { return effectsVolume_; }

 private:
  std::vector<std::string> calls_;
  std::string music_;
  bool playing_ = false;
  bool paused_ = false;
  float musicVolume_ = 1, effectsVolume_ = 1;
};

class Audio {
 public:
  // Installs the SDL_mixer backend; falls back to the silent one (logged) when no device opens.
  static void useMixerBackend();
  // The same, with the device opened on a thread of its own, so that neither a slow sound device
  // nor a missing one holds up the first frame. Until takeOpenedBackend() takes the device over,
  // what is asked of Audio is remembered: the preloads are made and the music is started, paused
  // or stopped then; effects asked for meanwhile are dropped, as they would sound late.
  static void openMixerBackendInBackground();
  // Puts the stand-in in place now, for a device opened in the background later: what is asked
  // of Audio meanwhile is remembered in the same way.
  static void standIn();
  // As above with another way of opening the device; nullptr from `open` means no device.
  using Opener = std::function<std::shared_ptr<AudioBackend>()>;
  static void openInBackground(Opener open);
  // Takes over a device opened in the background once it is ready (the event loop asks after
  // every frame); true when it did.
  static bool takeOpenedBackend();
  // Waits for a background opening and takes it over.
  static void finishOpening();
  static void setBackend(std::shared_ptr<AudioBackend> backend);
  static AudioBackend& backend();  // the silent recording backend until one is set

  // Paths are relative to the resource search paths.
  static void preloadMusic(const std::string& path) { backend().preloadMusic(path); }
  static void preloadEffect(const std::string& path) { backend().preloadEffect(path); }
  static void playMusic(const std::string& path, bool loop = true) { backend().playMusic(path, loop); }
  static void stopMusic(bool releaseData = false) { backend().stopMusic(releaseData); }
  static void pauseMusic() { backend().pauseMusic(); }
  static void resumeMusic() { backend().resumeMusic(); }
  static void setMusicVolume(float v) { backend().setMusicVolume(v); }
  static void playEffect(const std::string& path) { backend().playEffect(path); }
  static void stopAllEffects() { backend().stopAllEffects(); }
  static void setEffectsVolume(float v) { backend().setEffectsVolume(v); }
};

}  // namespace platform
