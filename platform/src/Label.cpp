/*
 * Shows a text in a scalable or bitmap font. The setters store a value and mark the node changed,
 * and draw() passes everything to the render context, scaled by the node's world scale.
 */
#include "platform/Label.h"

#include "BitmapFont.h"
#include "NodeUtil.h"
#include "platform/RenderContext.h"

namespace platform {

Label::Ptr Label::create(const std::string& text, const std::string& font, float fontSize) {
  auto l = std::make_shared<Label>();
  l->text_ = text;
  l->font_ = font;
  l->fontSize_ = fontSize;
  return l;
}

const std::string& Label::text() const { return text_; }
void Label::setString(const std::string& text) {
  // Setting the same text again causes no redraw, so callers may do it every frame.
  if (text_ == text) return;
  text_ = text;
  markChanged();
}
const std::string& Label::font() const { return font_; }
void Label::setFont(const std::string& font) {
  font_ = font;
  markChanged();
}
float Label::fontSize() const { return fontSize_; }
void Label::setFontSize(float size) {
  fontSize_ = size;
  markChanged();
}
Color Label::color() const { return color_; }
void Label::setColor(Color c) {
  color_ = c;
  markChanged();
}
TextAlign Label::align() const { return align_; }
void Label::setAlign(TextAlign a) {
  align_ = a;
  markChanged();
}

bool Label::isBitmapFont() const { return isBitmapFontName(font_); }

void Label::draw(RenderContext& ctx) {
  if (text_.empty()) return;
  float size = fontSize_;
  if (isBitmapFont() && size > 0) {
    // Bitmap fonts are drawn at their own size; the context takes that as a line height.
    auto data = bitmapFont(font_);
    // A bitmap font that cannot be loaded gives size 0.
    size = data ? data->lineHeight : 0;
  }
  // The alignment goes over as a plain number, so the order of TextAlign's values matters to
  // drawText().
  ctx.drawText(text_, font_, size * worldScaleY(*this), color_, static_cast<int>(align_), boundingBoxInWorld(), 1);
}

}  // namespace platform
