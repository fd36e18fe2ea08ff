#include "TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "BitmapFont.h"
#include "FrameSweep.h"
#include "TextRenderer.h"
#include "platform/FileUtils.h"
#include "platform/Log.h"
#include "platform/Node.h"

namespace platform {
namespace {
std::unordered_map<std::string, Size>& sizes() {
  static std::unordered_map<std::string, Size> s;
  return s;
}
bool gImageReady = false;
bool gTtfReady = false;

// True when no pixel of the picture lets what lies below show through.
bool isOpaque(SDL_Surface* surface) {
  if (SDL_HasColorKey(surface)) return false;
  const SDL_PixelFormat* f = surface->format;
  if (f->palette) {
    for (int i = 0; i < f->palette->ncolors; ++i)
      if (f->palette->colors[i].a != SDL_ALPHA_OPAQUE) return false;
    return true;
  }
  if (!f->Amask) return true;
  if (f->BytesPerPixel != 4 || SDL_LockSurface(surface) != 0) return false;
  bool opaque = true;
  for (int y = 0; y < surface->h && opaque; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w && opaque; ++x) opaque = (row[x] & f->Amask) == f->Amask;
  }
  SDL_UnlockSurface(surface);
  return opaque;
}
}  // namespace

bool initMediaLibraries() {
  if (!gImageReady) {
    IMG_Init(IMG_INIT_PNG);
    gImageReady = true;
  }
  if (!gTtfReady) {
    if (TTF_Init() != 0) {
      Log::print(std::string("text cannot be drawn: ") + TTF_GetError());
      return false;
    }
    gTtfReady = true;
  }
  return true;
}

void shutdownMediaLibraries() {
  closeAllFonts();
  clearBitmapFonts();
  sizes().clear();
  if (gTtfReady) TTF_Quit();
  if (gImageReady) IMG_Quit();
  gTtfReady = gImageReady = false;
}

Size pictureSize(const std::string& path) {
  if (path.empty()) return {};
  if (auto it = sizes().find(path); it != sizes().end()) return it->second;
  Size s;
  if (auto full = FileUtils::fullPath(path)) {
    initMediaLibraries();
    if (SDL_Surface* surface = IMG_Load(full->c_str())) {
      s = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
      SDL_FreeSurface(surface);
    } else {
      Log::print("cannot decode picture " + *full + ": " + IMG_GetError());
    }
  }
  sizes()[path] = s;
  return s;
}

void sizeToPicture(Node& node, const std::string& path) {
  if (path.empty()) return;
  if (node.size() == Size{})
    node.setSize(pictureSize(path));
  else
    FileUtils::fullPath(path);
}

TextureCache::~TextureCache() { clear(); }

void TextureCache::clear() {
  for (auto& [path, entry] : textures_)
    if (entry.texture) SDL_DestroyTexture(entry.texture);
  textures_.clear();
}

void TextureCache::keep(const std::string& path) {
  if (auto it = textures_.find(path); it != textures_.end()) it->second.usedInFrame = frame_;
}

void TextureCache::endFrame() { releaseUnusedTextures(textures_, frame_++); }

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info{};
  if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) {
    software_ = info.name && SDL_strcmp(info.name, "software") == 0;
    formats_.assign(info.texture_formats, info.texture_formats + info.num_texture_formats);
  }
}

SDL_Texture* TextureCache::makeTexture(SDL_Surface* picture, bool opaque) {
  // An opaque picture gets a texture without alpha in the format of the screen, so that a copy
  // of it is a plain copy of rows.
  if (!software_ || formats_.empty()) {
    if (opaque && picture->format->format != SDL_PIXELFORMAT_RGB888) {
      SDL_Surface* converted = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGB888, 0);
      if (!converted) return nullptr;
      SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, converted);
      SDL_FreeSurface(converted);
      return texture;
    }
    return SDL_CreateTextureFromSurface(renderer_, picture);
  }
  // In software the picture is converted straight into the texture's pixels: the way through
  // a converted copy and SDL's own staging copy costs two more buffers of the picture's size.
  // The formats are the ones SDL would choose, so that every blit gives the same pixels.
  Uint32 format = SDL_PIXELFORMAT_RGB888;
  if (!opaque) {
    const bool exact = std::find(formats_.begin(), formats_.end(), picture->format->format) != formats_.end();
    format = exact ? picture->format->format : static_cast<Uint32>(SDL_PIXELFORMAT_UNKNOWN);
    for (std::size_t i = 0; format == SDL_PIXELFORMAT_UNKNOWN && i < formats_.size(); ++i)
      if (!SDL_ISPIXELFORMAT_FOURCC(formats_[i]) && SDL_ISPIXELFORMAT_ALPHA(formats_[i])) format = formats_[i];
    if (format == SDL_PIXELFORMAT_UNKNOWN) return SDL_CreateTextureFromSurface(renderer_, picture);
  }
  SDL_Texture* texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, picture->w, picture->h);
  if (!texture) return nullptr;
  SDL_Surface* pixels = nullptr;
  bool copied = SDL_LockTextureToSurface(texture, nullptr, &pixels) == 0;
  if (copied) {
    SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
    copied = SDL_BlitSurface(picture, nullptr, pixels, nullptr) == 0;
    SDL_UnlockTexture(texture);
  }
  if (!copied) {
    SDL_DestroyTexture(texture);
    return nullptr;
  }
  return texture;
}

const TextureCache::Entry& TextureCache::texture(const std::string& path) {
  if (auto it = textures_.find(path); it != textures_.end()) {
    it->second.usedInFrame = frame_;
    return it->second;
  }
  Entry entry;
  entry.usedInFrame = frame_;
  if (auto full = FileUtils::fullPath(path)) {
    initMediaLibraries();
    if (SDL_Surface* surface = IMG_Load(full->c_str())) {
      if (!sizes().count(path)) sizes()[path] = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
      entry.opaque = isOpaque(surface);
      entry.texture = makeTexture(surface, entry.opaque);
      SDL_FreeSurface(surface);
      if (entry.texture) {
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
      } else {
        Log::print("cannot make a texture of " + *full + ": " + SDL_GetError());
      }
    } else {
      Log::print("cannot decode picture " + *full + ": " + IMG_GetError());
    }
  }
  return textures_[path] = entry;
}

}  // namespace platform
