// TrueType text through SDL_ttf: fonts opened once per (file, pixel size), and per renderer the
// textures of rendered lines, drawn white and tinted when drawn.
#pragma once
#include <string>
#include <unordered_map>

typedef struct _TTF_Font TTF_Font;
struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

// A font by resource path (empty = the default CJK font) at a pixel size; nullptr if none opens.
TTF_Font* openFont(const std::string& font, int pixelSize);
void closeAllFonts();

class TextTextures {
 public:
  struct Line {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    unsigned usedInFrame = 0;
  };
  explicit TextTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextTextures();
  TextTextures(const TextTextures&) = delete;
  TextTextures& operator=(const TextTextures&) = delete;
  // One line of text, white on transparent; nullptr when the font cannot be opened.
  const Line* line(const std::string& text, const std::string& font, int pixelSize);
  // Keeps a line already rendered for this frame without drawing it.
  void keep(const std::string& text, const std::string& font, int pixelSize);
  void clear();
  // Releases the lines that no frame has drawn since the last call.
  void endFrame();

 private:
  SDL_Renderer* renderer_;
  std::unordered_map<std::string, Line> lines_;
  unsigned frame_ = 0;
};

}  // namespace platform
