// The layout loader, whatever the file holds: it builds a tree (never crashes, hangs or runs out
// of memory), every node it builds keeps to the loader's bounds, the same text builds the same
// tree, and the tree draws on a software canvas.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "LoadLimits.h"
#include "platform/Layout.h"

namespace {

using platform::Node;

bool within(float v, double lo, double hi) { return v >= lo && v <= hi; }

// Node by node, in drawing order: name and geometry, checked against the bounds on the way.
void walk(const Node& node, std::vector<std::string>& seen) {
  using namespace platform::limits;
  const auto p = node.position();
  const auto s = node.size();
  const auto a = node.anchor();
  fuzz::check(within(p.x, -kMaxCoordinate, kMaxCoordinate) && within(p.y, -kMaxCoordinate, kMaxCoordinate),
              "position out of bounds at \"" + node.name() + "\"");
  fuzz::check(within(s.width, 0, kMaxCoordinate) && within(s.height, 0, kMaxCoordinate),
              "size out of bounds at \"" + node.name() + "\"");
  fuzz::check(within(a.x, -kMaxAnchor, kMaxAnchor) && within(a.y, -kMaxAnchor, kMaxAnchor),
              "anchor out of bounds at \"" + node.name() + "\"");
  fuzz::check(within(node.scaleX(), -kMaxScale, kMaxScale) && within(node.scaleY(), -kMaxScale, kMaxScale),
              "scale out of bounds at \"" + node.name() + "\"");
  fuzz::check(within(node.opacity(), 0, 1), "opacity out of bounds at \"" + node.name() + "\"");
  fuzz::check(within(static_cast<float>(node.zOrder()), -kMaxZ, kMaxZ), "z out of bounds at \"" + node.name() + "\"");
  seen.push_back(node.name() + "@" + std::to_string(p.x) + "," + std::to_string(p.y));
  fuzz::check(seen.size() <= 10'001, "more widgets than a layout may hold");
  for (const auto& child : node.children()) walk(*child, seen);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::Canvas canvas;
  const std::string text(reinterpret_cast<const char*>(data), size);
  fuzz::clearLog();
  const auto root = platform::Layout::fromString(text);
  fuzz::check(root != nullptr, "no root node");
  std::vector<std::string> first, second;
  walk(*root, first);
  walk(*platform::Layout::fromString(text), second);
  fuzz::check(first == second, "the same text built two different trees");
  canvas.draw(*root);
  return 0;
}
