// The SDL_mixer backend of Audio (internal to the platform layer).
#pragma once
#include <memory>

#include "platform/Audio.h"

namespace platform {

// Opens the audio device; nullptr (with the reason logged) when none can be opened.
std::shared_ptr<AudioBackend> openMixerBackend();

}  // namespace platform
