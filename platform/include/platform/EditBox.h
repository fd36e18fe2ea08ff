// A one-line text field over a background picture. Tapping it starts editing (SDL text input on
// the desktop, the on-screen keyboard on phones); typed text arrives through SDL text events.
// In Numeric mode only the characters 0-9 . - + e E are accepted. Return ("send") ends editing.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/Node.h"

namespace platform {

enum class InputMode { Any, Numeric };
enum class ReturnKey { Default, Done, Send };

class EditBox : public Node {
 public:
  using Ptr = std::shared_ptr<EditBox>;
  static Ptr create(Size size, const std::string& background);
  EditBox();  // prefer create(); takes touches
  const std::string& text() const;
  void setText(const std::string& text);  // does not fire textChanged
  const std::string& placeholder() const;
  void setPlaceholder(const std::string& text);
  InputMode inputMode() const;
  void setInputMode(InputMode m);
  ReturnKey returnKey() const;
  void setReturnKey(ReturnKey k);
  void setMaxLength(int chars);  // 0 = no limit (default 64)
  void setFont(const std::string& font, float size);
  void setFontColor(Color c);

  bool isEditing() const;
  void beginEditing();  // fires editingBegan
  void endEditing();    // fires editingEnded
  // Feeds typed UTF-8 text / a backspace, as the keyboard would; fire textChanged.
  void insertText(const std::string& utf8);
  void deleteBackward();
  // The return key: fires onReturn, then ends editing.
  void returnPressed();

  void onEditingBegan(std::function<void()> cb);
  void onTextChanged(std::function<void(const std::string&)> cb);
  void onEditingEnded(std::function<void()> cb);
  void onReturn(std::function<void()> cb);

  // The box being edited right now, if any (receives the keyboard).
  static std::shared_ptr<EditBox> focused();

  bool onTouchBegan(const Touch& t) override;
  void onTouchEnded(const Touch& t) override;
  void draw(RenderContext& ctx) override;

 protected:
  void onExit() override;  // a box that leaves the screen stops editing

 private:
  void restartCaret();  // the caret shows at once after every keystroke
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace platform
