/*
 * Plays music and effects through SDL_mixer, whose functions are looked up at run time and kept in
 * a table. openMixerBackend starts SDL's audio subsystem, tries a device, loads the library and
 * opens the mixer, and shuts down what it started when a later step fails. The backend it returns
 * owns the rest: the caches of loaded tracks and chunks, and the shutdown in its destructor.
 */
#include "MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <type_traits>

#include "platform/FileUtils.h"
#include "platform/Log.h"

namespace platform {
namespace {

// How many effects can sound at once; one more is dropped with a debug line.
constexpr int kEffectChannels = 16;

// SDL_mixer is loaded when a sound device has been found, not linked: it brings some forty
// codec and sound-server libraries with it, whose loading would stand before the first frame
// and whose memory a machine without sound would carry for nothing.
constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";

// decltype takes each signature from the SDL_mixer header without using the function, so the calls
// are type-checked and nothing has to be linked.
struct MixerApi {
  decltype(&Mix_Init) Init = nullptr;
  decltype(&Mix_Quit) Quit = nullptr;
  decltype(&Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&Mix_LoadMUS) LoadMUS = nullptr;
  decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
  decltype(&Mix_FreeMusic) FreeMusic = nullptr;
  decltype(&Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&Mix_PlayMusic) PlayMusic = nullptr;
  decltype(&Mix_HaltMusic) HaltMusic = nullptr;
  decltype(&Mix_PauseMusic) PauseMusic = nullptr;
  decltype(&Mix_ResumeMusic) ResumeMusic = nullptr;
  decltype(&Mix_PlayingMusic) PlayingMusic = nullptr;
  decltype(&Mix_VolumeMusic) VolumeMusic = nullptr;
  decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
  decltype(&Mix_HaltChannel) HaltChannel = nullptr;
  decltype(&Mix_Volume) Volume = nullptr;
};

// The library's functions, or nullopt (logged) when it or one of them is missing.
std::optional<MixerApi> loadMixer() {
  static void* library = nullptr;  // loaded once and kept: its functions stay in use
  // After a failure the pointer is still null, so a later call tries again.
  if (!library) library = SDL_LoadObject(kMixerLibrary);
  if (!library) {
    Log::print(std::string("audio: ") + SDL_GetError());
    return std::nullopt;
  }
  MixerApi api;
  bool complete = true;
  auto bind = [&](auto& fn, const char* name) {
    // Binding goes on after a missing function and only clears `complete`; an incomplete table is
    // not returned, so callers need not test single pointers.
    fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(SDL_LoadFunction(library, name));
    complete = complete && fn;
  };
  bind(api.Init, "Mix_Init");
  bind(api.Quit, "Mix_Quit");
  bind(api.OpenAudio, "Mix_OpenAudio");
  bind(api.CloseAudio, "Mix_CloseAudio");
  bind(api.AllocateChannels, "Mix_AllocateChannels");
  bind(api.LoadMUS, "Mix_LoadMUS");
  bind(api.LoadWAV_RW, "Mix_LoadWAV_RW");
  bind(api.FreeMusic, "Mix_FreeMusic");
  bind(api.FreeChunk, "Mix_FreeChunk");
  bind(api.PlayMusic, "Mix_PlayMusic");
  bind(api.HaltMusic, "Mix_HaltMusic");
  bind(api.PauseMusic, "Mix_PauseMusic");
  bind(api.ResumeMusic, "Mix_ResumeMusic");
  bind(api.PlayingMusic, "Mix_PlayingMusic");
  bind(api.VolumeMusic, "Mix_VolumeMusic");
  bind(api.PlayChannelTimed, "Mix_PlayChannelTimed");
  bind(api.HaltChannel, "Mix_HaltChannel");
  bind(api.Volume, "Mix_Volume");
  if (!complete) {
    Log::print(std::string("audio: ") + kMixerLibrary + " lacks a function: " + SDL_GetError());
    return std::nullopt;
  }
  return api;
}

// Whether SDL can open a device at all; it can tell without the mixer library.
bool deviceOpens() {
  SDL_AudioSpec want{};
  want.freq = MIX_DEFAULT_FREQUENCY;
  want.format = MIX_DEFAULT_FORMAT;
  want.channels = 2;
  want.samples = 2048;
  // Any change of format is allowed, so a device that only runs at another rate still counts as
  // present.
  const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, SDL_AUDIO_ALLOW_ANY_CHANGE);
  if (id == 0) return false;
  // Closed at once, because Mix_OpenAudio opens the device for itself.
  SDL_CloseAudioDevice(id);
  return true;
}

// Maps 0..1 to the mixer's 0..128: 0.5 gives 64 and 2.0 gives 128. The clamp matters below zero as
// well, where the mixer would take a negative volume as a query and change nothing.
int mixerVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

class MixerAudioBackend : public AudioBackend {
 public:
  explicit MixerAudioBackend(const MixerApi& mix) : mix_(mix) {}
  // The order matters: stop playback before freeing what is being played, free the data while the
  // mixer is still open, then close it and balance the Init and SDL_InitSubSystem calls of
  // openMixerBackend.
  ~MixerAudioBackend() override {
    mix_.HaltMusic();
    mix_.HaltChannel(-1);
    for (auto& [path, music] : music_) mix_.FreeMusic(music);
    for (auto& [path, chunk] : chunks_) mix_.FreeChunk(chunk);
    mix_.CloseAudio();
    mix_.Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void preloadMusic(const std::string& path) override { loadMusic(path); }
  void preloadEffect(const std::string& path) override { loadChunk(path); }

  void playMusic(const std::string& path, bool loop) override {
    Mix_Music* music = loadMusic(path);
    // A track that cannot be loaded changes nothing: the previous one plays on and stays current.
    if (!music) return;
    current_ = path;
    loop_ = loop;
    paused_ = false;
    start(music);
  }

  // Without releaseData the track stays current, and resumeMusic can start it again from the
  // beginning. With it, the track is freed and forgotten, and resume does nothing. Other preloaded
  // tracks stay cached.
  void stopMusic(bool releaseData) override {
    mix_.HaltMusic();
    paused_ = false;
    if (releaseData && !current_.empty()) {
      if (auto it = music_.find(current_); it != music_.end()) {
        mix_.FreeMusic(it->second);
        music_.erase(it);
      }
      current_.clear();
    }
  }

  void pauseMusic() override {
    // With nothing playing, paused_ must stay false; otherwise resumeMusic would try to lift a
    // pause instead of restarting the stopped track.
    if (paused_ || !mix_.PlayingMusic()) return;
    mix_.PauseMusic();
    paused_ = true;
  }

  // Lifts a pause where there is one; otherwise restarts the current track if it has stopped, with
  // the loop setting of its last playMusic.
  void resumeMusic() override {
    if (paused_) {
      mix_.ResumeMusic();
      paused_ = false;
    } else if (!mix_.PlayingMusic() && !current_.empty()) {
      if (auto it = music_.find(current_); it != music_.end()) start(it->second);
    }
  }

  // The mixer counts paused music as playing, so paused_ has to be asked too.
  bool isMusicPlaying() const override { return !paused_ && mix_.PlayingMusic(); }

  void setMusicVolume(float v) override { mix_.VolumeMusic(mixerVolume(v)); }

  void playEffect(const std::string& path) override {
    Mix_Chunk* chunk = loadChunk(path);
    // Takes the first free channel, with no repeats and no time limit. A negative result means the
    // effect is not played.
    if (chunk && mix_.PlayChannelTimed(-1, chunk, 0, -1) < 0) Log::debug("audio: no free channel for " + path);
  }

  void stopAllEffects() override { mix_.HaltChannel(-1); }

  // The volume belongs to the channels, so it also holds for effects started later.
  void setEffectsVolume(float v) override { mix_.Volume(-1, mixerVolume(v)); }

 private:
  void start(Mix_Music* music) {
    // Clears a pause left over from the previous track, so the mixer agrees with paused_.
    mix_.ResumeMusic();
    // -1 repeats without end, 1 plays the track once.
    if (mix_.PlayMusic(music, loop_ ? -1 : 1) != 0) Log::print("audio: cannot play " + current_ + ": " + SDL_GetError());
  }

  // A file that is missing or cannot be decoded is reported once and then ignored.
  template <class T, class LoadFn>
  T* load(std::map<std::string, T*>& cache, std::set<std::string>& failed, const std::string& path, LoadFn loadFn) {
    // The cache owns what it returns. Callers must not free it, and a music pointer is valid only
    // until stopMusic releases that track.
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    if (failed.count(path)) return nullptr;
    auto full = FileUtils::fullPath(path);
    T* loaded = full ? loadFn(full->c_str()) : nullptr;
    if (!loaded) {
      failed.insert(path);
      if (full) Log::print("audio: cannot load " + path + ": " + SDL_GetError());
      return nullptr;
    }
    cache[path] = loaded;
    return loaded;
  }

  Mix_Music* loadMusic(const std::string& path) { return load(music_, failedMusic_, path, mix_.LoadMUS); }
  Mix_Chunk* loadChunk(const std::string& path) {
    // The final 1 has the mixer close the file handle, whether or not decoding succeeds.
    return load(chunks_, failedChunks_, path, [this](const char* file) { return mix_.LoadWAV_RW(SDL_RWFromFile(file, "rb"), 1); });
  }

  // A copy of the table; its pointers stay valid because the library is not unloaded.
  MixerApi mix_;
  std::map<std::string, Mix_Music*> music_;
  std::map<std::string, Mix_Chunk*> chunks_;
  // Kept apart, so a path that failed as music can still be tried as an effect.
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
  std::optional<MixerApi> mix;
  if (!deviceOpens()) {
    Log::print(std::string("audio: ") + SDL_GetError());
  } else {
    mix = loadMixer();
  }
  if (mix) {
    // Not fatal: effects and music in other formats can still play.
    if ((mix->Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) Log::print(std::string("audio: no MP3 decoder: ") + SDL_GetError());
    if (mix->OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) == 0) {
      mix->AllocateChannels(kEffectChannels);
      // From here the destructor does the closing, so this path skips the shutdown below.
      return std::make_shared<MixerAudioBackend>(*mix);
    }
    Log::print(std::string("audio: ") + SDL_GetError());
    // Balances Init; there is no CloseAudio because the open itself failed.
    mix->Quit();
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return nullptr;
}

}  // namespace platform
