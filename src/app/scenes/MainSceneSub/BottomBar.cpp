/*
 * Holds the buttons that bind looks up by name and switches them in two independent ways: which
 * one shows in the shared slot, and whether the work buttons react. bind has to run before the
 * other operations can have an effect. A button that was not found stays null and is stepped over.
 */
#include "app/scenes/MainSceneSub/BottomBar.h"

#include <string>

#include "platform/Log.h"

namespace {

platform::Button::Ptr findButton(const platform::Node::Ptr& layout, std::string_view name) {
  auto button = layout ? layout->find<platform::Button>(name) : nullptr;
  if (!button) platform::Log::print("main screen: the layout has no button " + std::string(name));
  return button;
}

}  // namespace

void BottomBar::bind(const platform::Node::Ptr& layout) {
  Button_kaishi_youxi = findButton(layout, kStartButton);
  Button_shichang = findButton(layout, kMarketButton);
  Button_jieshu_youxi = findButton(layout, kEndButton);
  for (std::size_t i = 0; i < kWorkButtons.size(); ++i) workButtons_[i] = findButton(layout, kWorkButtons[i]);
}

// Buttons are compared by pointer. When the wanted one is missing, shown is null, so the others
// are hidden and the slot stays empty.
void BottomBar::showOnly(const platform::Button::Ptr& shown) {
  for (const auto* button : {&Button_kaishi_youxi, &Button_jieshu_youxi, &Button_shichang})
    if (*button) (*button)->setVisible(*button == shown);
}

void BottomBar::setWorkButtonsEnabled(bool enabled) {
  for (const auto& button : workButtons_)
    if (button) button->setEnabled(enabled);
}

void BottomBar::showBottom_kaishi() {
  showOnly(Button_kaishi_youxi);
  setWorkButtonsDisable();
}

void BottomBar::showBottom_shichang() { showOnly(Button_shichang); }

void BottomBar::showBottom_jieshu() { showOnly(Button_jieshu_youxi); }

void BottomBar::setWorkButtonsEnable() { setWorkButtonsEnabled(true); }

void BottomBar::setWorkButtonsDisable() { setWorkButtonsEnabled(false); }
