// RenderContext over an SDL_Renderer (the window's, or a software one for screenshots), and the
// walk that draws a node tree through it.
#pragma once
#include <string>
#include <vector>

#include "BoxClip.h"
#include "TextRenderer.h"
#include "TextureCache.h"
#include "platform/Node.h"
#include "platform/RenderContext.h"

struct SDL_Renderer;
struct SDL_Rect;

namespace platform {

class SdlRenderContext : public RenderContext {
 public:
  // `scale` is output pixels per design unit; the design height maps to the output height.
  SdlRenderContext(SDL_Renderer* renderer, float scale, float designHeight);
  void setScale(float scale) { scale_ = scale; }
  SDL_Renderer* renderer() const { return renderer_; }

  void drawImage(const std::string& path, const Rect& worldBox, float opacity) override;
  void drawImageRotated(const std::string& path, const Rect& worldBox, float degrees, Vec2 pivot,
                        float opacity) override;
  void fillRect(const Rect& worldBox, Color c, float opacity) override;
  void drawText(const std::string& text, const std::string& font, float fontSize, Color c, int align,
                const Rect& worldBox, float opacity) override;
  void pushClip(const Rect& worldBox) override;
  void popClip() override;
  Size imageSize(const std::string& path) override;
  void keepImage(const std::string& path) override;
  // Ends a drawn frame: the pictures and text lines it did not use are released.
  void endFrame();
  Size measureText(const std::string& text, const std::string& font, float fontSize) override;

  // The pictures and text lines some drawing used: while a picture of that drawing stands in for
  // it, they are kept, so that drawing it afresh decodes and shapes nothing.
  struct Uses {
    struct Line {
      std::string text, font;
      int pixelSize;
    };
    std::vector<std::string> pictures;
    std::vector<Line> lines;
  };
  // Records what the drawing from now on uses into `uses` (nullptr: stop recording).
  void recordUses(Uses* uses) { uses_ = uses; }
  void keep(const Uses& uses);
  // Whether a picture is decoded and held by this context.
  bool holdsPicture(const std::string& path) const { return textures_.has(path); }

  // Extra opacity for a whole tree (cross-fades without render targets).
  void setTreeOpacity(float o) { treeOpacity_ = o; }

 private:
  struct PixelRect {
    float x, y, w, h;
  };
  PixelRect toPixels(const Rect& r) const;
  // What a draw can reach: the current clip, or the whole output; every box is cut to it first.
  PixelBox visiblePixels() const;
  float alpha(float opacity) const;
  void drawTtfText(const std::string& text, const std::string& font, float fontSize, Color c, int align,
                   const Rect& box, float opacity);
  const TextureCache::Entry& picture(const std::string& path);
  void record(const std::string& path);
  void drawBitmapText(const std::string& text, const std::string& font, float fontSize, Color c, int align,
                      const Rect& box, float opacity);

  SDL_Renderer* renderer_;
  float scale_;
  float designHeight_;
  float treeOpacity_ = 1;
  TextureCache textures_;
  TextTextures texts_;
  std::vector<Rect> clips_;  // in pixels, already intersected
  Uses* uses_ = nullptr;
};

// Draws the node and its subtree (skipping hidden nodes), children with negative z below it.
void drawTree(Node& node, RenderContext& ctx, float parentOpacity = 1);

}  // namespace platform
