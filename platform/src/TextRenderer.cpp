#include "TextRenderer.h"

#include "FrameSweep.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <set>

#include "TextureCache.h"
#include "platform/FileUtils.h"
#include "platform/Log.h"

namespace platform {
namespace {

constexpr std::size_t kMaxCachedLines = 1024;

std::map<std::pair<std::string, int>, TTF_Font*>& openFonts() {
  static std::map<std::pair<std::string, int>, TTF_Font*> f;
  return f;
}

std::string fontFile(const std::string& font) {
  if (font.empty()) return FileUtils::defaultFontPath();
  if (auto full = FileUtils::fullPath(font)) return *full;
  static std::set<std::string> reported;
  if (reported.insert(font).second) Log::print("font " + font + " not found; the default font is used");
  return FileUtils::defaultFontPath();
}

}  // namespace

TTF_Font* openFont(const std::string& font, int pixelSize) {
  if (!initMediaLibraries()) return nullptr;
  pixelSize = std::clamp(pixelSize, 1, 1000);
  std::string file = fontFile(font);
  auto key = std::make_pair(file, pixelSize);
  if (auto it = openFonts().find(key); it != openFonts().end()) return it->second;
  TTF_Font* f = TTF_OpenFont(file.c_str(), pixelSize);
  if (!f) Log::print("cannot open font " + file + ": " + TTF_GetError());
  openFonts()[key] = f;
  return f;
}

void closeAllFonts() {
  for (auto& [key, f] : openFonts())
    if (f) TTF_CloseFont(f);
  openFonts().clear();
}

TextTextures::~TextTextures() { clear(); }

void TextTextures::clear() {
  for (auto& [key, l] : lines_)
    if (l.texture) SDL_DestroyTexture(l.texture);
  lines_.clear();
}

void TextTextures::endFrame() { releaseUnusedTextures(lines_, frame_++); }

namespace {
std::string lineKey(const std::string& text, const std::string& font, int pixelSize) {
  std::string key = text;
  key += '\x1f';
  key += font;
  key += '\x1f';
  key += std::to_string(pixelSize);
  return key;
}
}  // namespace

void TextTextures::keep(const std::string& text, const std::string& font, int pixelSize) {
  if (auto it = lines_.find(lineKey(text, font, pixelSize)); it != lines_.end()) it->second.usedInFrame = frame_;
}

const TextTextures::Line* TextTextures::line(const std::string& text, const std::string& font, int pixelSize) {
  std::string key = lineKey(text, font, pixelSize);
  if (auto it = lines_.find(key); it != lines_.end()) {
    it->second.usedInFrame = frame_;
    return it->second.texture ? &it->second : nullptr;
  }
  // Labels that change every frame (counters) must not grow the cache without bound.
  if (lines_.size() >= kMaxCachedLines) clear();
  Line l;
  l.usedInFrame = frame_;
  if (TTF_Font* f = openFont(font, pixelSize)) {
    if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255})) {
      l.texture = SDL_CreateTextureFromSurface(renderer_, s);
      l.width = s->w;
      l.height = s->h;
      SDL_FreeSurface(s);
      if (l.texture) SDL_SetTextureBlendMode(l.texture, SDL_BLENDMODE_BLEND);
    }
  }
  auto& stored = lines_[key] = l;
  return stored.texture ? &stored : nullptr;
}

}  // namespace platform
