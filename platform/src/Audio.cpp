#include "platform/Audio.h"

#include "MixerAudioBackend.h"
#include "platform/Log.h"

namespace platform {
namespace {

std::shared_ptr<AudioBackend>& current() {
  static std::shared_ptr<AudioBackend> backend;
  return backend;
}

}  // namespace

void Audio::useMixerBackend() {
  current().reset();  // one device at a time: close the previous backend first
  if (auto mixer = openMixerBackend()) {
    current() = std::move(mixer);
    return;
  }
  Log::print("audio: no sound device, playing silently");
  current() = std::make_shared<RecordingAudioBackend>();
}

void Audio::setBackend(std::shared_ptr<AudioBackend> backend) { current() = std::move(backend); }

AudioBackend& Audio::backend() {
  if (!current()) current() = std::make_shared<RecordingAudioBackend>();
  return *current();
}

}  // namespace platform
