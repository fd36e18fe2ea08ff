// What a node's draw() may ask of the renderer. Coordinates are scene (design) units; the
// context applies the window scale and the accumulated opacity. Textures (text included) are
// cached, so drawing an unchanged screen costs no decoding or text shaping.
#pragma once
#include <string>

#include "platform/Geometry.h"

namespace platform {

class RenderContext {
 public:
  virtual ~RenderContext() = default;
  // The world box of the node being drawn and its accumulated opacity are set by the tree walk.
  // The `opacity` argument of every drawing call is an extra factor on top of that accumulated
  // opacity (pass 1 to draw the node as it is).
  void setCurrentNode(const Rect& worldBox, float accumulatedOpacity) {
    currentBox_ = worldBox;
    currentOpacity_ = accumulatedOpacity;
  }
  const Rect& currentBox() const { return currentBox_; }
  float currentOpacity() const { return currentOpacity_; }

  virtual void drawImage(const std::string& path, const Rect& worldBox, float opacity) = 0;
  // Draws a picture rotated clockwise by `degrees` around `pivot` (0..1 within the box).
  virtual void drawImageRotated(const std::string& path, const Rect& worldBox, float degrees, Vec2 pivot,
                                float opacity) {
    (void)degrees;
    (void)pivot;
    drawImage(path, worldBox, opacity);
  }
  virtual void fillRect(const Rect& worldBox, Color c, float opacity) = 0;
  // Draws UTF-8 text inside the box with the given alignment (0 left, 1 centre, 2 right),
  // vertically centred. TTF fonts by path (empty = default font) or ".fnt" bitmap fonts; for a
  // bitmap font fontSize is the line height in design units, 0 = the box height.
  virtual void drawText(const std::string& text, const std::string& font, float fontSize, Color c,
                        int align, const Rect& worldBox, float opacity) = 0;
  // Clipping for children of clipping nodes (nested clips intersect).
  virtual void pushClip(const Rect& worldBox) = 0;
  virtual void popClip() = 0;
  // The natural size of a picture in design units (0,0 when missing).
  virtual Size imageSize(const std::string& path) = 0;
  // Pictures are decoded when first drawn and released after a frame that did not use them.
  // This keeps an already decoded picture for later frames without drawing it (a flip-book's
  // hidden pictures), and decodes nothing. By default nothing.
  virtual void keepImage(const std::string& path) { (void)path; }
  // The size a one-line text takes in design units (0,0 when the font is missing).
  virtual Size measureText(const std::string& text, const std::string& font, float fontSize) {
    (void)text;
    (void)font;
    (void)fontSize;
    return {};
  }

 private:
  Rect currentBox_;
  float currentOpacity_ = 1;
};

}  // namespace platform
