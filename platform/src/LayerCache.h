// Draws a scene with the layers that did not change kept as one picture.
//
// A screen is a stack of layers (the scene's children: the main layout, a dialog, pop-ups over
// it). Most frames change only the topmost of them (a pop-up growing in, a caret blinking), yet
// drawing everything beneath it again costs the software renderer most of the frame in alpha
// blending. The layers below the topmost one that changed are drawn once into an off-screen
// picture in the output's own pixel format and copied without blending from then on, until one
// of them changes; the pixels are the same as drawing them all again.
#pragma once
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "SdlRenderer.h"
#include "platform/Node.h"

namespace platform {

class LayerCache {
 public:
  // `pixelFormat` is the format of the output the scene is drawn onto.
  LayerCache(SDL_Renderer* renderer, Uint32 pixelFormat);
  ~LayerCache();
  LayerCache(const LayerCache&) = delete;
  LayerCache& operator=(const LayerCache&) = delete;

  // Clears the renderer's current target to black and draws the scene onto it.
  void draw(Scene& scene, SdlRenderContext& ctx);
  // Lets go of the kept picture (another scene takes over, or a cross-fade draws without it).
  void release();

  // What the last draw did, for checks: how many layers the kept picture held, and how many
  // layers were drawn (into the picture or over it).
  struct Frame {
    std::size_t keptLayers = 0;
    std::size_t layersDrawn = 0;
  };
  const Frame& lastFrame() const { return last_; }

 private:
  struct Layer {
    const Node* node;
    std::uint64_t change;
  };
  // How many of the scene's first layers the kept picture shows as they are now.
  std::size_t stillValid(const Scene& scene, const std::vector<Node::Ptr>& layers, int width, int height) const;
  bool makePicture(int width, int height);
  // Draws layers [from, to); `top` when the range reaches the top of the frame.
  void drawLayers(Scene& scene, const std::vector<Node::Ptr>& layers, std::size_t from, std::size_t to, bool top,
                  SdlRenderContext& ctx);

  SDL_Renderer* renderer_;
  Uint32 format_;
  SDL_Texture* picture_ = nullptr;
  int width_ = 0, height_ = 0;
  std::weak_ptr<Node> scene_;
  const Node* sceneSeen_ = nullptr;
  std::uint64_t sceneChange_ = 0;  // the scene's own properties when the picture was drawn
  std::uint64_t builtAt_ = 0;      // the last change number the picture has seen
  std::vector<Layer> kept_;        // the layers in the picture, bottom first
  SdlRenderContext::Uses keptUses_;
  std::vector<Layer> previous_;    // every layer as the previous frame drew it
  Frame last_;
};

}  // namespace platform
