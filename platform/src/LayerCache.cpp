#include "LayerCache.h"

#include <algorithm>

#include "NodeTreeAccess.h"

namespace platform {

LayerCache::LayerCache(SDL_Renderer* renderer, Uint32 pixelFormat) : renderer_(renderer), format_(pixelFormat) {}

LayerCache::~LayerCache() { release(); }

void LayerCache::release() {
  if (picture_) SDL_DestroyTexture(picture_);
  picture_ = nullptr;
  width_ = height_ = 0;
  kept_.clear();
  keptUses_ = {};
}

std::size_t LayerCache::stillValid(const Scene& scene, const std::vector<Node::Ptr>& layers, int width,
                                   int height) const {
  if (!picture_ || width != width_ || height != height_) return 0;
  if (scene_.lock().get() != &scene || sceneSeen_ != &scene) return 0;
  if (NodeTreeAccess::ownChange(scene) != sceneChange_ || NodeTreeAccess::unattributedChange() != builtAt_) return 0;
  std::size_t i = 0;
  while (i < kept_.size() && i < layers.size() && kept_[i].node == layers[i].get() &&
         kept_[i].change == NodeTreeAccess::treeChange(*layers[i]))
    ++i;
  return i;
}

bool LayerCache::makePicture(int width, int height) {
  if (picture_ && width == width_ && height == height_) return true;
  release();
  picture_ = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!picture_) return false;
  width_ = width;
  height_ = height;
  return true;
}

void LayerCache::drawLayers(Scene& scene, const std::vector<Node::Ptr>& layers, std::size_t from, std::size_t to,
                            bool top, SdlRenderContext& ctx) {
  // The scene's own content comes after its layers below zero, as the tree walk draws it.
  const auto ownSlot = static_cast<std::size_t>(
      std::find_if(layers.begin(), layers.end(), [](const Node::Ptr& n) { return n->zOrder() >= 0; }) -
      layers.begin());
  const float opacity = scene.opacity();
  auto drawOwn = [&] {
    ctx.setCurrentNode(scene.boundingBoxInWorld(), opacity);
    scene.draw(ctx);
  };
  for (std::size_t i = from; i < to; ++i) {
    if (i == ownSlot) drawOwn();
    drawTree(*layers[i], ctx, opacity);
  }
  // Over every layer when all of them lie below zero: drawn with the topmost range.
  if (top && ownSlot == layers.size()) drawOwn();
}

void LayerCache::draw(Scene& scene, SdlRenderContext& ctx) {
  last_ = {};
  const std::vector<Node::Ptr> layers = scene.children();  // a copy: drawing must not break the walk
  auto clearOutput = [&] {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  };
  if (!scene.isVisible() || scene.opacity() <= 0 || scene.clipsChildren() || layers.empty()) {
    release();
    previous_.clear();
    clearOutput();
    drawTree(scene, ctx);
    return;
  }
  auto drawnAsBefore = [&](const Node::Ptr& layer) {
    const std::uint64_t change = NodeTreeAccess::treeChange(*layer);
    return std::any_of(previous_.begin(), previous_.end(),
                       [&](const Layer& l) { return l.node == layer.get() && l.change == change; });
  };
  // Everything below the topmost layer that changed since the previous frame is kept.
  std::size_t wanted = layers.size();
  for (std::size_t i = layers.size(); i-- > 0;) {
    if (!drawnAsBefore(layers[i])) {
      wanted = i;
      break;
    }
  }
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  const std::size_t valid = stillValid(scene, layers, width, height);
  const bool reusable = picture_ && valid == kept_.size();
  const std::size_t keep = reusable ? std::max(wanted, kept_.size()) : wanted;

  previous_.clear();
  for (const auto& layer : layers) previous_.push_back({layer.get(), NodeTreeAccess::treeChange(*layer)});

  if (keep == 0 || !makePicture(width, height)) {
    release();
    clearOutput();
    drawLayers(scene, layers, 0, layers.size(), true, ctx);
    last_.layersDrawn = layers.size();
    return;
  }
  if (!reusable) {
    kept_.clear();
    keptUses_ = {};
  }
  if (keep > kept_.size()) {
    SDL_Texture* output = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, picture_);
    if (kept_.empty()) clearOutput();
    const std::size_t from = kept_.size();
    ctx.recordUses(&keptUses_);
    drawLayers(scene, layers, from, keep, false, ctx);
    ctx.recordUses(nullptr);
    SDL_SetRenderTarget(renderer_, output);
    for (std::size_t i = from; i < keep; ++i) kept_.push_back({layers[i].get(), NodeTreeAccess::treeChange(*layers[i])});
    last_.layersDrawn += keep - from;
    scene_ = scene.weak_from_this();
    sceneSeen_ = &scene;
    sceneChange_ = NodeTreeAccess::ownChange(scene);
    builtAt_ = NodeTreeAccess::unattributedChange();
  }
  // The picture is opaque (drawn over black), so it is copied, not blended.
  SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer_, picture_, nullptr, nullptr);
  ctx.keep(keptUses_);
  drawLayers(scene, layers, keep, layers.size(), true, ctx);
  last_.keptLayers = keep;
  last_.layersDrawn += layers.size() - keep;
}

}  // namespace platform
