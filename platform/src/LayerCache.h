// Draws a scene with what did not change kept as one picture.
//
// A screen is a stack of layers (the scene's children: the main layout, a dialog, pop-ups over
// it). Most frames change one small thing near the top (a caret blinking, a count typed, a
// pop-up opening), yet drawing everything beneath it again costs the software renderer most of
// the frame in alpha blending. Everything drawn before the topmost change (whole layers, and
// inside the changed layer the nodes drawn before the changed one) is drawn once into an
// off-screen picture in the output's own pixel format and copied without blending from then on,
// until something in it changes; the pixels are the same as drawing the whole tree again.
#pragma once
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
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

  // What the last draw did, for checks: how many of the scene's layers the kept picture held
  // whole, and how many layers were drawn, whole or in part, into the picture or over it.
  struct Frame {
    std::size_t keptLayers = 0;
    std::size_t layersDrawn = 0;
  };
  const Frame& lastFrame() const { return last_; }

 private:
  // One node on the way down to the cut, from the scene: its children in drawing order and its
  // own content as one more item, of which the first `cut` are in the picture. The item at `cut`
  // is the next level's node, or on the last level the first item drawn over the picture.
  struct Level {
    Node* node;
    std::vector<Node::Ptr> items;  // children in drawing order; null stands for the node's own content
    std::size_t cut;
    float opacity;                 // the node's accumulated opacity
    std::uint64_t ownChange;       // the node's, and the items' before the cut
    std::vector<const Node*> ids;  // the items before the cut
    std::vector<std::uint64_t> itemChanges;
  };
  std::vector<Level> chooseCut(Scene& scene) const;
  bool stillValid(const std::vector<Level>& wanted, int width, int height) const;
  bool makePicture(int width, int height);
  void drawItems(const Level& level, std::size_t from, std::size_t to, SdlRenderContext& ctx);

  SDL_Renderer* renderer_;
  Uint32 format_;
  SDL_Texture* picture_ = nullptr;
  int width_ = 0, height_ = 0;
  std::weak_ptr<Node> scene_;
  std::vector<Level> kept_;            // the cut the picture was drawn to; empty: no picture
  std::uint64_t unattributed_ = 0;     // the last redraw naming no node, when the picture was drawn
  std::uint64_t previousFrame_ = 0;    // the last change number the previous frame had seen
  std::vector<std::pair<const Node*, std::size_t>> previousCut_;  // where the previous frame wanted it
  SdlRenderContext::Uses keptUses_;
  Frame last_;
};

}  // namespace platform
