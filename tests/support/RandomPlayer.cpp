#include "support/RandomPlayer.h"

#include <algorithm>

#include "platform/Button.h"
#include "platform/EditBox.h"
#include "platform/TapCheck.h"

namespace test_support {

namespace {

void collectControls(const platform::Node::Ptr& root, std::vector<platform::Node::Ptr>& found) {
  for (const auto& child : root->children()) {
    if (!child->isVisible()) continue;  // nothing below a hidden node can be tapped
    if ((std::dynamic_pointer_cast<platform::Button>(child) || std::dynamic_pointer_cast<platform::EditBox>(child)) &&
        platform::tapTarget(child).refusal.empty())
      found.push_back(child);
    collectControls(child, found);
  }
}

}  // namespace

RandomPlayer::RandomPlayer(AppHarness& harness, std::uint64_t seed) : h_(harness), rng_(seed) {}

std::string RandomPlayer::randomText() {
  // What a player might type: nothing, letters, a negative, a fraction, numbers beyond any
  // double or count, and the small counts that fit a warehouse.
  static const std::vector<std::string> odd = {"", "abc", "-5", "2.9", "1e400", "nan", std::string(40, '9')};
  std::uniform_int_distribution<int> pick(0, static_cast<int>(odd.size()) * 2 - 1);
  const int i = pick(rng_);
  if (i < static_cast<int>(odd.size())) return odd[i];
  return std::to_string(std::uniform_int_distribution<int>(1, 120)(rng_));
}

std::string RandomPlayer::step() {
  // Controls under a dialog pass the checks that need no touch; a touch that a layer above
  // swallows took that layer's tap instead (which may have changed the screen), so look again
  // and try another control until one is reached.
  // A pop-up that is still growing in takes no touch yet: then wait a moment, as a player does.
  std::vector<const platform::Node*> missed;
  for (int waits = 0;;) {
    auto scene = h_.scene();
    if (!scene) return "";
    std::vector<platform::Node::Ptr> controls;
    collectControls(scene, controls);
    std::erase_if(controls, [&](const platform::Node::Ptr& n) {
      return std::find(missed.begin(), missed.end(), n.get()) != missed.end();
    });
    if (controls.empty()) {
      if (++waits > kMaxWaits) return "";
      h_.advance(kWait);
      missed.clear();
      continue;
    }
    const auto node = controls[std::uniform_int_distribution<std::size_t>(0, controls.size() - 1)(rng_)];
    if (!h_.tapAsPlayer(node)) {
      missed.push_back(node.get());
      continue;
    }
    const std::string name = node->name().empty() ? "(unnamed)" : node->name();
    ++tapped_[name];
    if (std::dynamic_pointer_cast<platform::EditBox>(node) && platform::EditBox::focused() == node) {
      const std::string text = randomText();
      if (!text.empty()) h_.type(text);
      return name + " <- \"" + text + "\"";
    }
    return name;
  }
}

}  // namespace test_support
