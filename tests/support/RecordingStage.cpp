/*
 * Each stage operation runs twice here: the recording base appends its name, then the bar bound to
 * the constructor's buttons acts on them. The query methods look the buttons up by name on each
 * call, so they report the state the bar left behind, not a copy kept beside it.
 */
#include "support/RecordingStage.h"

#include <string>

namespace test_support {

FakeMainStage::FakeMainStage() {
  auto layout = platform::Node::create();
  std::vector<std::string_view> names = {BottomBar::kStartButton, BottomBar::kMarketButton, BottomBar::kEndButton};
  names.insert(names.end(), BottomBar::kWorkButtons.begin(), BottomBar::kWorkButtons.end());
  for (auto name : names) {
    auto b = platform::Button::create();
    b->setName(std::string(name));
    b->setSize({100, 60});
    layout->addChild(b);
  }
  addChild(layout, 1);
  // Binding comes after the loop, so all nine named buttons are already in the layout handed to
  // the bar.
  bar.bind(layout);
}

void FakeMainStage::showBottom_kaishi() {
  RecordingStage::showBottom_kaishi();
  bar.showBottom_kaishi();
}
void FakeMainStage::showBottom_shichang() {
  RecordingStage::showBottom_shichang();
  bar.showBottom_shichang();
}
void FakeMainStage::showBottom_jieshu() {
  RecordingStage::showBottom_jieshu();
  bar.showBottom_jieshu();
}
void FakeMainStage::setWorkButtonsEnable() {
  RecordingStage::setWorkButtonsEnable();
  bar.setWorkButtonsEnable();
}
void FakeMainStage::setWorkButtonsDisable() {
  RecordingStage::setWorkButtonsDisable();
  bar.setWorkButtonsDisable();
}

platform::Button::Ptr FakeMainStage::button(std::string_view name) const { return find<platform::Button>(name); }

std::vector<std::string> FakeMainStage::visibleBarButtons() const {
  std::vector<std::string> out;
  for (auto name : {BottomBar::kStartButton, BottomBar::kMarketButton, BottomBar::kEndButton})
    if (auto b = button(name); b && b->isVisible()) out.emplace_back(name);
  return out;
}

std::vector<bool> FakeMainStage::workButtonsEnabled() const {
  std::vector<bool> out;
  // Counts on the constructor having added a button under each work name.
  for (auto name : BottomBar::kWorkButtons) out.push_back(button(name)->isEnabled());
  return out;
}

}  // namespace test_support
