// Pictures: their natural sizes (decoded once, no renderer needed) and, per renderer, the
// textures made from them.
#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL_stdinc.h>

#include "platform/Geometry.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace platform {

class Node;

// The natural size of a picture (pixels = design units); (0,0) when it is missing.
Size pictureSize(const std::string& path);
// A node without a size takes the picture's natural size; a sized node only has the picture looked
// up, so that a missing one is logged (once) when it is set rather than never.
void sizeToPicture(Node& node, const std::string& path);
// Makes sure SDL_image and SDL_ttf are ready (idempotent); false when SDL_ttf cannot start.
bool initMediaLibraries();
// Releases the process-wide font and picture caches (the application shuts down).
void shutdownMediaLibraries();

class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;
  struct Entry {
    SDL_Texture* texture = nullptr;  // nullptr when the picture is missing
    bool opaque = false;             // every pixel fully opaque: may be copied without blending
    unsigned usedInFrame = 0;
  };
  // The texture of a picture by resource path (or full path), decoded at its first use.
  const Entry& texture(const std::string& path);
  // Keeps a picture that is already decoded for this frame without drawing it (the hidden
  // pictures of a flip-book); one not decoded yet stays so.
  void keep(const std::string& path);
  bool has(const std::string& path) const { return textures_.count(path) != 0; }
  // Releases the pictures that no frame has used since the last call.
  void endFrame();
  void clear();

 private:
  SDL_Texture* makeTexture(SDL_Surface* picture, bool opaque);

  SDL_Renderer* renderer_;
  bool software_ = false;
  std::vector<Uint32> formats_;  // the renderer's texture formats, in its order
  std::unordered_map<std::string, Entry> textures_;
  unsigned frame_ = 0;
};

}  // namespace platform
