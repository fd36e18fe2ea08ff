#include "MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "platform/FileUtils.h"
#include "platform/Log.h"

namespace platform {
namespace {

constexpr int kEffectChannels = 16;

int mixerVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

class MixerAudioBackend : public AudioBackend {
 public:
  ~MixerAudioBackend() override {
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (auto& [path, music] : music_) Mix_FreeMusic(music);
    for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void preloadMusic(const std::string& path) override { loadMusic(path); }
  void preloadEffect(const std::string& path) override { loadChunk(path); }

  void playMusic(const std::string& path, bool loop) override {
    Mix_Music* music = loadMusic(path);
    if (!music) return;
    current_ = path;
    loop_ = loop;
    paused_ = false;
    start(music);
  }

  void stopMusic(bool releaseData) override {
    Mix_HaltMusic();
    paused_ = false;
    if (releaseData && !current_.empty()) {
      if (auto it = music_.find(current_); it != music_.end()) {
        Mix_FreeMusic(it->second);
        music_.erase(it);
      }
      current_.clear();
    }
  }

  void pauseMusic() override {
    if (paused_ || !Mix_PlayingMusic()) return;
    Mix_PauseMusic();
    paused_ = true;
  }

  void resumeMusic() override {
    if (paused_) {
      Mix_ResumeMusic();
      paused_ = false;
    } else if (!Mix_PlayingMusic() && !current_.empty()) {
      if (auto it = music_.find(current_); it != music_.end()) start(it->second);
    }
  }

  bool isMusicPlaying() const override { return !paused_ && Mix_PlayingMusic(); }

  void setMusicVolume(float v) override { Mix_VolumeMusic(mixerVolume(v)); }

  void playEffect(const std::string& path) override {
    Mix_Chunk* chunk = loadChunk(path);
    if (chunk && Mix_PlayChannel(-1, chunk, 0) < 0) Log::debug("audio: no free channel for " + path);
  }

  void stopAllEffects() override { Mix_HaltChannel(-1); }

  void setEffectsVolume(float v) override { Mix_Volume(-1, mixerVolume(v)); }

 private:
  void start(Mix_Music* music) {
    // Clears a pause left over from the previous track, so the mixer agrees with paused_.
    Mix_ResumeMusic();
    if (Mix_PlayMusic(music, loop_ ? -1 : 1) != 0) Log::print("audio: cannot play " + current_ + ": " + Mix_GetError());
  }

  // A file that is missing or cannot be decoded is reported once and then ignored.
  template <class T, class LoadFn>
  T* load(std::map<std::string, T*>& cache, std::set<std::string>& failed, const std::string& path, LoadFn loadFn) {
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    if (failed.count(path)) return nullptr;
    auto full = FileUtils::fullPath(path);
    T* loaded = full ? loadFn(full->c_str()) : nullptr;
    if (!loaded) {
      failed.insert(path);
      if (full) Log::print("audio: cannot load " + path + ": " + Mix_GetError());
      return nullptr;
    }
    cache[path] = loaded;
    return loaded;
  }

  Mix_Music* loadMusic(const std::string& path) { return load(music_, failedMusic_, path, Mix_LoadMUS); }
  Mix_Chunk* loadChunk(const std::string& path) {
    return load(chunks_, failedChunks_, path, [](const char* file) { return Mix_LoadWAV(file); });
  }

  std::map<std::string, Mix_Music*> music_;
  std::map<std::string, Mix_Chunk*> chunks_;
  std::set<std::string> failedMusic_, failedChunks_;
  std::string current_;  // the loaded track; "" once released
  bool loop_ = true;
  bool paused_ = false;
};

}  // namespace

std::shared_ptr<AudioBackend> openMixerBackend() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::print(std::string("audio: ") + SDL_GetError());
    return nullptr;
  }
  if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) Log::print(std::string("audio: no MP3 decoder: ") + Mix_GetError());
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
    Log::print(std::string("audio: ") + Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kEffectChannels);
  return std::make_shared<MixerAudioBackend>();
}

}  // namespace platform
