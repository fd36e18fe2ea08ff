// Text. A font ending in ".fnt" is a bitmap font (AngelCode BMFont text format, pictures beside
// it); any other font is a TrueType/OpenType file drawn with SDL_ttf. An empty font name uses the
// default CJK font (see FileUtils::defaultFontPath).
//
// The text is centred vertically in the label's box and aligned horizontally in it; "\n" starts a
// new line. TrueType text wider than the box wraps onto further lines (a box of width 0 never
// wraps). A bitmap font is drawn at its own size, or scaled to fill the box height when the font
// size is 0.
#pragma once
#include <memory>
#include <string>

#include "platform/Node.h"

namespace platform {

enum class TextAlign { Left, Center, Right };

class Label : public Node {
 public:
  using Ptr = std::shared_ptr<Label>;
  static Ptr create(const std::string& text = "", const std::string& font = "", float fontSize = 24);
  const std::string& text() const;
  void setString(const std::string& text);  // UTF-8
  const std::string& font() const;
  void setFont(const std::string& font);  // TTF file or ".fnt" bitmap font
  float fontSize() const;
  void setFontSize(float size);
  Color color() const;
  void setColor(Color c);
  TextAlign align() const;
  void setAlign(TextAlign a);
  // Whether the font is a bitmap font.
  bool isBitmapFont() const;
  void draw(RenderContext& ctx) override;

 private:
  std::string text_, font_;
  float fontSize_ = 24;
  Color color_{};
  TextAlign align_ = TextAlign::Center;
};

}  // namespace platform
