#include "LayerCache.h"

#include <algorithm>

#include "NodeTreeAccess.h"

namespace platform {
namespace {

// The children in drawing order, with the node's own content (null) where the tree walk draws it:
// after the children below zero.
std::vector<Node::Ptr> drawingOrder(const Node& node) {
  std::vector<Node::Ptr> items;
  items.reserve(node.children().size() + 1);
  bool ownPlaced = false;
  for (const auto& child : node.children()) {
    if (!ownPlaced && child->zOrder() >= 0) {
      items.push_back(nullptr);
      ownPlaced = true;
    }
    items.push_back(child);
  }
  if (!ownPlaced) items.push_back(nullptr);
  return items;
}

// Whether the picture may stop part way through the node: it is drawn and clips nothing.
bool canStopInside(const Node& node) { return node.isVisible() && node.opacity() > 0 && !node.clipsChildren(); }

std::size_t layersIn(const std::vector<Node::Ptr>& items, std::size_t from, std::size_t to) {
  return static_cast<std::size_t>(std::count_if(items.begin() + static_cast<std::ptrdiff_t>(from),
                                                items.begin() + static_cast<std::ptrdiff_t>(to),
                                                [](const Node::Ptr& item) { return item != nullptr; }));
}

}  // namespace

LayerCache::LayerCache(SDL_Renderer* renderer, Uint32 pixelFormat) : renderer_(renderer), format_(pixelFormat) {}

LayerCache::~LayerCache() { release(); }

void LayerCache::release() {
  if (picture_) SDL_DestroyTexture(picture_);
  picture_ = nullptr;
  width_ = height_ = 0;
  kept_.clear();
  keptUses_ = {};
}

std::vector<LayerCache::Level> LayerCache::chooseCut(Scene& scene) const {
  std::vector<Level> levels;
  Node* node = &scene;
  float opacity = scene.opacity();
  const bool sceneChanged = NodeTreeAccess::ownChange(scene) > previousFrame_;
  while (true) {
    Level level{node, drawingOrder(*node), 0, opacity, NodeTreeAccess::ownChange(*node), {}, {}};
    // Everything drawn before the topmost change since the previous frame is kept.
    level.cut = level.items.size();
    for (std::size_t i = level.items.size(); i-- > 0;) {
      if (level.items[i] && NodeTreeAccess::treeChange(*level.items[i]) > previousFrame_) {
        level.cut = i;
        break;
      }
    }
    if (sceneChanged) level.cut = 0;
    for (std::size_t i = 0; i < level.cut; ++i) {
      level.ids.push_back(level.items[i].get());
      level.itemChanges.push_back(level.items[i] ? NodeTreeAccess::treeChange(*level.items[i]) : 0);
    }
    const Node* next = level.cut < level.items.size() ? level.items[level.cut].get() : nullptr;
    levels.push_back(std::move(level));
    // Further down only through a node whose own properties stand as before.
    if (!next || !canStopInside(*next) || NodeTreeAccess::ownChange(*next) > previousFrame_ ||
        next->children().empty())
      break;
    node = levels.back().items[levels.back().cut].get();
    opacity *= node->opacity();
  }
  return levels;
}

bool LayerCache::stillValid(const std::vector<Level>& wanted, int width, int height) const {
  if (!picture_ || width != width_ || height != height_ || kept_.size() != wanted.size()) return false;
  if (scene_.lock().get() != wanted.front().node || NodeTreeAccess::unattributedChange() != unattributed_) return false;
  for (std::size_t k = 0; k < wanted.size(); ++k) {
    const Level &was = kept_[k], &now = wanted[k];
    if (was.node != now.node || was.cut != now.cut || was.ownChange != now.ownChange || was.ids != now.ids ||
        was.itemChanges != now.itemChanges)
      return false;
  }
  return true;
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

void LayerCache::drawItems(const Level& level, std::size_t from, std::size_t to, SdlRenderContext& ctx) {
  for (std::size_t i = from; i < to; ++i) {
    if (level.items[i]) {
      drawTree(*level.items[i], ctx, level.opacity);
    } else {
      ctx.setCurrentNode(level.node->boundingBoxInWorld(), level.opacity);
      level.node->draw(ctx);
    }
  }
}

void LayerCache::draw(Scene& scene, SdlRenderContext& ctx) {
  last_ = {};
  auto clearOutput = [&] {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  };
  if (!canStopInside(scene)) {
    release();
    clearOutput();
    drawTree(scene, ctx);
    previousFrame_ = NodeTreeAccess::lastChange();
    return;
  }
  std::vector<Level> levels = chooseCut(scene);
  const Level& top = levels.front();
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  const bool reuse = top.cut > 0 && stillValid(levels, width, height);
  // A cut that moved since the previous frame (a tap here, a pop-up there) is drawn straight
  // onto the output: a picture is made only of what stays still for two frames running.
  std::vector<std::pair<const Node*, std::size_t>> cut;
  for (const auto& level : levels) cut.emplace_back(level.node, level.cut);
  const bool settled = cut == previousCut_;
  previousCut_ = std::move(cut);
  if (!reuse && (top.cut == 0 || !settled || !makePicture(width, height))) {
    if (top.cut == 0) release();  // a picture of a cut that moved may serve again
    clearOutput();
    drawItems(top, 0, top.items.size(), ctx);
    last_.layersDrawn = layersIn(top.items, 0, top.items.size());
    previousFrame_ = NodeTreeAccess::lastChange();
    return;
  }
  if (!reuse) {
    SDL_Texture* output = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, picture_);
    clearOutput();
    keptUses_ = {};
    ctx.recordUses(&keptUses_);
    for (const auto& level : levels) drawItems(level, 0, level.cut, ctx);
    ctx.recordUses(nullptr);
    SDL_SetRenderTarget(renderer_, output);
    kept_ = levels;
    for (auto& level : kept_) level.items.clear();  // the picture holds no node alive
    scene_ = scene.weak_from_this();
    unattributed_ = NodeTreeAccess::unattributedChange();
    last_.layersDrawn = layersIn(top.items, 0, top.cut);
  }
  // The picture is opaque (drawn over black), so it is copied, not blended.
  SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer_, picture_, nullptr, nullptr);
  ctx.keep(keptUses_);
  // Then the rest, from the deepest level up: what follows the cut, then what follows each node
  // on the way down.
  for (std::size_t k = levels.size(); k-- > 0;) {
    const Level& level = levels[k];
    drawItems(level, k + 1 == levels.size() ? level.cut : level.cut + 1, level.items.size(), ctx);
  }
  last_.keptLayers = layersIn(top.items, 0, top.cut);
  last_.layersDrawn += layersIn(top.items, top.cut, top.items.size());
  previousFrame_ = NodeTreeAccess::lastChange();
}

}  // namespace platform
