/*
 * A single-line text field that takes typed text, shows a placeholder while empty and blinks a
 * caret while it is being edited. A touch released inside the box starts editing, which takes the
 * focus from any other box; Return or leaving the scene ends it. At most one box is focused, held
 * in gFocused, and SDL text input is switched on and off along with it. The setters, edits and
 * caret timer call markChanged() when the picture must be drawn again, and draw() works from the
 * shared State alone.
 */
#include "platform/EditBox.h"

#include <SDL.h>

#include <algorithm>

#include "NodeUtil.h"
#include "Utf8.h"
#include "platform/Application.h"
#include "platform/RenderContext.h"
#include "platform/Touch.h"

namespace platform {
namespace {
// Weak, so focus does not keep a removed box alive.
std::weak_ptr<EditBox> gFocused;
constexpr float kPadding = 8;
constexpr float kCaretBlink = 0.5f;

// Judges one byte at a time, so "1-e." gets through: whoever reads the text must still parse it.
// Bytes of multi-byte UTF-8 characters are never accepted.
bool acceptsNumeric(char c) {
  return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
}

void startKeyboard(bool on) {
  // Without SDL video there is no text input to switch, yet the editing state still works.
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  if (on)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
}
}  // namespace

struct EditBox::State {
  std::string text, placeholder, background, font;
  float fontSize = 24;
  Color fontColor{40, 40, 40, 255};
  InputMode mode = InputMode::Any;
  ReturnKey returnKey = ReturnKey::Default;
  int maxLength = 64;
  bool editing = false;
  bool caretOn = true;
  TimerId blink = 0;
  std::function<void()> began, ended, returned;
  std::function<void(const std::string&)> changed;
};

EditBox::EditBox() : state_(std::make_shared<State>()) { setTouchEnabled(true); }

EditBox::Ptr EditBox::create(Size size, const std::string& background) {
  auto e = std::make_shared<EditBox>();
  e->setSize(size);
  e->state_->background = background;
  return e;
}

const std::string& EditBox::text() const { return state_->text; }
void EditBox::setText(const std::string& text) {
  // Neither the length limit nor the numeric filter applies here, and the change callback does not
  // fire; only insertText() and deleteBackward() do that.
  state_->text = text;
  markChanged();
}
const std::string& EditBox::placeholder() const { return state_->placeholder; }
void EditBox::setPlaceholder(const std::string& text) {
  state_->placeholder = text;
  markChanged();
}
InputMode EditBox::inputMode() const { return state_->mode; }
void EditBox::setInputMode(InputMode m) { state_->mode = m; }
ReturnKey EditBox::returnKey() const { return state_->returnKey; }
void EditBox::setReturnKey(ReturnKey k) { state_->returnKey = k; }
// Zero or less means no limit. Text already in the box is not shortened.
void EditBox::setMaxLength(int chars) { state_->maxLength = std::max(0, chars); }
void EditBox::setFont(const std::string& font, float size) {
  state_->font = font;
  state_->fontSize = size;
  markChanged();
}
void EditBox::setFontColor(Color c) {
  state_->fontColor = c;
  markChanged();
}

bool EditBox::isEditing() const { return state_->editing; }

void EditBox::beginEditing() {
  auto st = state_;
  if (st->editing) return;
  // The other box must end first, while gFocused still names it: its endEditing() then clears the
  // focus and stops text input, and its ended callback runs before this box's began callback.
  if (auto other = gFocused.lock(); other && other.get() != this) other->endEditing();
  st->editing = true;
  gFocused = std::static_pointer_cast<EditBox>(weak_from_this().lock());
  startKeyboard(true);
  restartCaret();
  fire(st->began);
}

void EditBox::restartCaret() {
  auto st = state_;
  // The old timer goes first, or two would flip the same flag. Restarting on each edit keeps the
  // caret lit for a full interval after a keystroke.
  unschedule(st->blink);
  st->caretOn = true;
  // The timer holds the state strongly but the box weakly, so a pending blink does not keep the
  // box alive.
  st->blink = schedule(
      [st, self = weak_from_this()](float) {
        st->caretOn = !st->caretOn;
        if (auto box = self.lock()) box->markChanged();
      },
      kCaretBlink);
  markChanged();
}

void EditBox::endEditing() {
  auto st = state_;
  if (!st->editing) return;
  // Cleared before the ended callback, so a callback that calls endEditing() again returns at
  // once.
  st->editing = false;
  if (gFocused.lock().get() == this) {
    gFocused.reset();
    startKeyboard(false);
  }
  unschedule(st->blink);
  markChanged();
  fire(st->ended);
}

void EditBox::insertText(const std::string& utf8) {
  auto st = state_;
  std::string add;
  if (st->mode == InputMode::Numeric) {
    for (char c : utf8)
      if (acceptsNumeric(c)) add.push_back(c);
  } else {
    for (char c : utf8)
      if (c != '\n' && c != '\r') add.push_back(c);
  }
  if (st->maxLength > 0) {
    // With a limit of 5 and a text of length 3, room is 2. Text set by setText() may exceed the
    // limit; the min then gives room 0 instead of letting the unsigned subtraction wrap round.
    std::size_t room = static_cast<std::size_t>(st->maxLength) - std::min<std::size_t>(utf8::length(st->text), st->maxLength);
    add = utf8::prefix(add, room);
  }
  if (add.empty()) return;
  st->text += add;
  if (st->editing) restartCaret();
  markChanged();
  fire(st->changed, st->text);
}

void EditBox::deleteBackward() {
  auto st = state_;
  if (st->text.empty()) return;
  utf8::popBack(st->text);
  if (st->editing) restartCaret();
  markChanged();
  fire(st->changed, st->text);
}

void EditBox::returnPressed() {
  auto st = state_;
  // The return callback runs while the box still counts as editing; the ended callback follows.
  fire(st->returned);
  endEditing();
}

void EditBox::onEditingBegan(std::function<void()> cb) { state_->began = std::move(cb); }
void EditBox::onTextChanged(std::function<void(const std::string&)> cb) { state_->changed = std::move(cb); }
void EditBox::onEditingEnded(std::function<void()> cb) { state_->ended = std::move(cb); }
void EditBox::onReturn(std::function<void()> cb) { state_->returned = std::move(cb); }

std::shared_ptr<EditBox> EditBox::focused() { return gFocused.lock(); }

bool EditBox::onTouchBegan(const Touch&) { return isShownOnScreen(*this); }

void EditBox::onTouchEnded(const Touch& t) {
  if (isRunning() && hitTest(t.location)) beginEditing();
}

void EditBox::onExit() { endEditing(); }

void EditBox::draw(RenderContext& ctx) {
  const State& st = *state_;
  Rect box = boundingBoxInWorld();
  if (!st.background.empty()) ctx.drawImage(st.background, box, 1);
  float scale = worldScaleY(*this);
  float fontSize = st.fontSize * scale;
  float pad = kPadding * scale;
  Rect inner{box.x + pad, box.y, std::max(0.0f, box.width - 2 * pad), box.height};
  const bool empty = st.text.empty();
  const std::string& shown = empty ? st.placeholder : st.text;
  Color color = st.fontColor;
  float width = shown.empty() ? 0 : ctx.measureText(shown, st.font, fontSize).width;
  // A text longer than the box shows its end, where the caret is.
  int align = width > inner.width && !empty ? 2 : 0;
  ctx.pushClip(box);
  if (!shown.empty()) ctx.drawText(shown, st.font, fontSize, color, align, inner, empty ? 0.45f : 1.0f);
  if (st.editing && st.caretOn) {
    // While the box is empty, width measures the placeholder, so the caret goes to the left edge
    // instead. For a box at x 0, 200 wide at scale 1, the inner area runs from 8 to 192; a text
    // 250 wide would put the caret at 258, so it is held at 192.
    float x = empty ? inner.x : std::min(inner.x + width, inner.x + inner.width);
    float h = fontSize * 1.1f;
    ctx.fillRect({x + 1, box.y + (box.height - h) / 2, 2 * scale, h}, color, 1);
  }
  ctx.popClip();
}

}  // namespace platform
