/*
 * Draws a button from up to three pictures and a title, and turns touches into press, release and
 * click callbacks. An accepted touch starts tracking; moves then only update the pressed look, and
 * the end or a cancel stops tracking and fires release. Click follows release when the touch ends
 * inside a button that is enabled, running and shown. The data sits in a shared State, which the
 * handlers that fire callbacks hold on to while those run.
 */
#include "platform/Button.h"

#include "NodeUtil.h"
#include "TextureCache.h"
#include "platform/FileUtils.h"
#include "platform/RenderContext.h"
#include "platform/Touch.h"

namespace platform {

struct Button::State {
  std::string normal, pressed, disabled;
  bool enabled = true;
  bool down = false;  // a touch is on it and inside
  // Lasts from an accepted touch to its end or cancel, even while the finger is outside and down
  // is false.
  bool tracking = false;
  std::string title, titleFont;
  float titleSize = 24;
  Color titleColor{};
  Callback click, press, release;
};

Button::Button() : state_(std::make_shared<State>()) { setTouchEnabled(true); }

Button::Ptr Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled) {
  auto b = std::make_shared<Button>();
  b->loadTextures(normal, pressed, disabled);
  return b;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled) {
  loadTextureNormal(normal);
  loadTexturePressed(pressed);
  loadTextureDisabled(disabled);
}

namespace {
void checkPicture(const std::string& path) {
  if (!path.empty()) FileUtils::fullPath(path);  // logs a missing picture once
}
}  // namespace

void Button::loadTextureNormal(const std::string& path) {
  state_->normal = path;
  // Of the three pictures only the normal one is passed on for sizing.
  sizeToPicture(*this, path);
  markChanged();
}
void Button::loadTexturePressed(const std::string& path) {
  state_->pressed = path;
  checkPicture(path);
  markChanged();
}
void Button::loadTextureDisabled(const std::string& path) {
  state_->disabled = path;
  checkPicture(path);
  markChanged();
}
const std::string& Button::normalTexture() const { return state_->normal; }
const std::string& Button::pressedTexture() const { return state_->pressed; }
const std::string& Button::disabledTexture() const { return state_->disabled; }

bool Button::isEnabled() const { return state_->enabled; }
void Button::setEnabled(bool enabled) {
  if (state_->enabled == enabled) return;
  state_->enabled = enabled;
  // tracking stays set, so lifting the finger still fires release, but no click if the button is
  // still disabled then.
  if (!enabled) state_->down = false;
  markChanged();
}
bool Button::isPressed() const { return state_->down; }

const std::string& Button::title() const { return state_->title; }
void Button::setTitle(const std::string& text) {
  state_->title = text;
  markChanged();
}
void Button::setTitleFont(const std::string& font, float size) {
  state_->titleFont = font;
  state_->titleSize = size;
  markChanged();
}
void Button::setTitleColor(Color c) {
  state_->titleColor = c;
  markChanged();
}

void Button::onClick(Callback cb) { state_->click = std::move(cb); }
void Button::onPress(Callback cb) { state_->press = std::move(cb); }
void Button::onRelease(Callback cb) { state_->release = std::move(cb); }

bool Button::onTouchBegan(const Touch&) {
  if (!state_->enabled || !isShownOnScreen(*this)) return false;
  auto st = state_;  // handlers may drop this button
  st->tracking = true;
  st->down = true;
  markChanged();
  fire(st->press);
  return true;
}

void Button::onTouchMoved(const Touch& t) {
  if (!state_->tracking) return;
  // Sliding off and back on flips the pressed look without a callback.
  bool inside = hitTest(t.location);
  if (inside != state_->down) {
    state_->down = inside;
    markChanged();
  }
}

void Button::onTouchEnded(const Touch& t) {
  auto st = state_;
  if (!st->tracking) return;
  // Settled before release fires, since that handler may disable, hide or drop the button; after
  // it only st is used.
  bool clicked = st->enabled && isRunning() && isShownOnScreen(*this) && hitTest(t.location);
  st->tracking = false;
  st->down = false;
  markChanged();
  fire(st->release);
  if (clicked) fire(st->click);
}

// A cancelled touch still gets its release, so that press is matched, but no click.
void Button::onTouchCancelled(const Touch&) {
  auto st = state_;
  if (!st->tracking) return;
  st->tracking = false;
  st->down = false;
  markChanged();
  fire(st->release);
}

void Button::draw(RenderContext& ctx) {
  const State& st = *state_;
  Rect box = boundingBoxInWorld();
  if (!st.enabled) {
    if (!st.disabled.empty())
      ctx.drawImage(st.disabled, box, 1);
    else if (!st.normal.empty())
      ctx.drawImage(st.normal, box, 0.5f);
  } else if (st.down && !st.pressed.empty()) {
    ctx.drawImage(st.pressed, box, 1);
  } else if (st.down && !st.normal.empty()) {
    // Without a pressed picture the button sinks a little.
    const float k = 0.94f;
    // Shrinks around the centre: a box at x 10, 100 wide, becomes 94 wide at x 13.
    Rect small{box.x + box.width * (1 - k) / 2, box.y + box.height * (1 - k) / 2, box.width * k, box.height * k};
    ctx.drawImage(st.normal, small, 1);
  } else if (!st.normal.empty()) {
    ctx.drawImage(st.normal, box, 1);
  }
  // Drawn after the picture, in the full box even while the picture is shrunk; size 24 at a world
  // scale of 2 gives 48.
  if (!st.title.empty())
    ctx.drawText(st.title, st.titleFont, st.titleSize * worldScaleY(*this), st.titleColor, 1, box,
                 st.enabled ? 1.0f : 0.6f);
}

}  // namespace platform
