// A pressable picture with an optional title.
//
// A touch that begins inside an enabled, visible button presses it (pressed picture, `press`
// callback); moving out releases the look; releasing inside clicks (`release` then `click`).
// A hidden or disabled button takes no touch at all. Touches are swallowed unless
// setSwallowTouches(false).
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/Node.h"

namespace platform {

class Button : public Node {
 public:
  using Ptr = std::shared_ptr<Button>;
  using Callback = std::function<void()>;
  static Ptr create(const std::string& normal = "", const std::string& pressed = "",
                    const std::string& disabled = "");
  Button();  // prefer create(); takes touches

  void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled = "");
  void loadTextureNormal(const std::string& path);
  void loadTexturePressed(const std::string& path);
  void loadTextureDisabled(const std::string& path);
  const std::string& normalTexture() const;
  const std::string& pressedTexture() const;
  const std::string& disabledTexture() const;

  bool isEnabled() const;
  void setEnabled(bool enabled);
  bool isPressed() const;  // a touch is down on it right now

  const std::string& title() const;
  void setTitle(const std::string& text);
  void setTitleFont(const std::string& font, float size);
  void setTitleColor(Color c);

  void onClick(Callback cb);    // released inside
  void onPress(Callback cb);    // touch began on it
  void onRelease(Callback cb);  // touch ended (inside or out) or was cancelled

  bool onTouchBegan(const Touch& t) override;
  void onTouchMoved(const Touch& t) override;
  void onTouchEnded(const Touch& t) override;
  void onTouchCancelled(const Touch& t) override;
  void draw(RenderContext& ctx) override;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace platform
