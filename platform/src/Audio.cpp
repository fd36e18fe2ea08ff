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

// What the opener thread hands over; shared with the thread, so that a thread still busy when
// the process ends can be left to finish on its own.
struct Opening {
  std::mutex mutex;
  std::shared_ptr<AudioBackend> device;  // nullptr = no device
  std::atomic<bool> done{false};
};

struct State {
  std::shared_ptr<AudioBackend> backend;
  // A device being opened on its own thread; `pending` answers for it meanwhile.
  std::shared_ptr<PendingAudioBackend> pending;
  std::thread opener;
  std::shared_ptr<Opening> opening;

  ~State() {
    // Quitting must not wait for a sound system that is still starting or giving up.
    if (opener.joinable()) opener.detach();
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
  s.opening.reset();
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

void Audio::standIn() {
  State& s = state();
  dropPendingOpen(s);
  s.backend.reset();
  s.pending = std::make_shared<PendingAudioBackend>();
  s.backend = s.pending;
}

void Audio::openInBackground(Opener open) {
  State& s = state();
  // A stand-in already remembering what was asked stays; anything else makes way for a new one.
  if (!s.pending || s.opening) standIn();
  s.opening = std::make_shared<Opening>();
  s.opener = std::thread([opening = s.opening, open = std::move(open)] {
    auto device = open();
    {
      std::lock_guard lock(opening->mutex);
      opening->device = std::move(device);
    }
    opening->done = true;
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
  if (!s.pending || !s.opening->done) return false;
  if (s.opener.joinable()) s.opener.join();
  std::shared_ptr<AudioBackend> device;
  {
    std::lock_guard lock(s.opening->mutex);
    device = std::move(s.opening->device);
  }
  s.opening.reset();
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
  if (s.opener.joinable()) s.opener.join();  // the opener has handed over what it got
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
