// Textures that live as long as something draws them: a cache entry remembers the last frame
// that used it, and after each frame the entries that frame left alone are released. A screen or
// dialog that goes away, or a picture that stops being drawn, so gives its memory back at once.
#pragma once
#include <SDL.h>

namespace platform {

// Releases the entries (each with `texture` and `usedInFrame`) not used in `frame`.
template <class Map>
void releaseUnusedTextures(Map& cache, unsigned frame) {
  for (auto it = cache.begin(); it != cache.end();) {
    if (it->second.usedInFrame == frame) {
      ++it;
      continue;
    }
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    it = cache.erase(it);
  }
}

}  // namespace platform
