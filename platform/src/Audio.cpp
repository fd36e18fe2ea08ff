#include "platform/Audio.h"

#include <SDL.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "MixerAudioBackend.h"
#include "PendingAudioBackend.h"
#include "platform/Log.h"

namespace platform {
namespace {

struct State {
  std::shared_ptr<AudioBackend> backend;
  // A device being opened on its own thread; `pending` answers for it meanwhile.
  std::shared_ptr<PendingAudioBackend> pending;
  std::thread opener;
  std::mutex openedMutex;
  std::shared_ptr<AudioBackend> opened;  // what the opener thread got, nullptr = no device
  std::atomic<bool> openDone{false};

  ~State() {
    if (opener.joinable()) opener.join();
  }
};

State& state() {
  static State s;
  return s;
}

void useSilenceForMissingDevice(State& s) {
  Log::print("audio: no sound device, playing silently");
  s.backend = std::make_shared<RecordingAudioBackend>();
}

// Forgets a background opening that nobody will take over, closing its device.
void dropPendingOpen(State& s) {
  if (s.opener.joinable()) s.opener.join();
  s.pending.reset();
  std::lock_guard lock(s.openedMutex);
  s.opened.reset();
}

}  // namespace

void Audio::useMixerBackend() {
  State& s = state();
  dropPendingOpen(s);
  s.backend.reset();  // one device at a time: close the previous backend first
  if (auto mixer = openMixerBackend()) {
    s.backend = std::move(mixer);
    return;
  }
  useSilenceForMissingDevice(s);
}

void Audio::openMixerBackendInBackground() { openInBackground(openMixerBackend); }

void Audio::openInBackground(Opener open) {
  State& s = state();
  dropPendingOpen(s);
  s.backend.reset();
  s.pending = std::make_shared<PendingAudioBackend>();
  s.backend = s.pending;
  s.openDone = false;
  s.opener = std::thread([&s, open = std::move(open)] {
    auto device = open();
    {
      std::lock_guard lock(s.openedMutex);
      s.opened = std::move(device);
    }
    s.openDone = true;
    // Wakes an event loop that sleeps until something happens, so that the device is taken
    // over at once rather than at the next input.
    if (SDL_WasInit(SDL_INIT_EVENTS)) {
      SDL_Event wake{};
      wake.type = SDL_USEREVENT;
      SDL_PushEvent(&wake);
    }
  });
}

bool Audio::takeOpenedBackend() {
  State& s = state();
  if (!s.pending || !s.openDone) return false;
  s.opener.join();
  std::shared_ptr<AudioBackend> device;
  {
    std::lock_guard lock(s.openedMutex);
    device = std::move(s.opened);
  }
  const auto pending = std::move(s.pending);
  if (device)
    s.backend = std::move(device);
  else
    useSilenceForMissingDevice(s);
  pending->replayOnto(*s.backend);
  return true;
}

void Audio::finishOpening() {
  State& s = state();
  if (!s.pending) return;
  if (s.opener.joinable()) s.opener.join();
  takeOpenedBackend();
}

void Audio::setBackend(std::shared_ptr<AudioBackend> backend) {
  State& s = state();
  dropPendingOpen(s);
  s.backend = std::move(backend);
}

AudioBackend& Audio::backend() {
  State& s = state();
  if (!s.backend) s.backend = std::make_shared<RecordingAudioBackend>();
  return *s.backend;
}

}  // namespace platform
