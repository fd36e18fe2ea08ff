// Screen layouts: one JSON file per screen, dialog or page, in our own simple format.
//
//   {
//     "size": [720, 960],                 // design size of the root (optional, default 720 x 960)
//     "root": { ...widget... }
//   }
//
// A widget is an object with these members (all optional but "type"):
//   "type":     "Node" | "Image" | "Button" | "Label" | "ScrollView" | "Panel"
//               (Panel: a plain node that draws a solid "color" rectangle when given one)
//   "name":     node name, found later with Node::findByName
//   "pos":      [x, y] position in the parent, origin bottom-left, y up (default [0, 0])
//   "anchor":   [ax, ay] (default [0.5, 0.5]; the root defaults to [0, 0])
//   "size":     [w, h] content size; required for Image/Button hit tests and drawing
//   "scale":    [sx, sy] or a number
//   "visible":  bool (default true)
//   "opacity":  0..1
//   "touch":    bool, takes touches (default true for Button and ScrollView, false otherwise;
//               a Panel or Image with "touch": true swallows touches to what lies beneath)
//   "swallow":  bool (default true)
//   "image":    picture path (Image; normal picture of a Button)
//   "pressed", "disabled": the Button's other pictures
//   "enabled":  bool (Button, default true)
//   "text":     UTF-8 text (Label; title of a Button)
//   "font":     font path, ".fnt" for bitmap fonts; empty = default CJK font
//   "fontSize": number (default 24)
//   "color":    "#rrggbb" or "#rrggbbaa" (Label text, Button title, Panel fill)
//   "align":    "left" | "center" | "right" (Label)
//   "inner":    [w, h] inner size (ScrollView); "direction": "vertical" | "horizontal" | "both"
//   "z":        z-order among its siblings (default: 0, later siblings above)
//   "children": [ ...widgets... ]   (a ScrollView's children go into its inner container)
//
// Sizes come from the file, so loading a layout never decodes a picture: logic and hit tests
// work headless. Each file is parsed once and cached; every load builds fresh nodes.
//
// Numbers keep to ranges far beyond any screen: "pos" within +-100000, "size" and "inner" 0 to
// 100000, "scale" and "anchor" within +-100, "opacity" 0 to 1, "fontSize" 0 to 1000, "z" within
// +-1000000. A widget with a number out of its range is left out with its children (one log line
// names the file and the widget). A file nested more than 64 levels deep, of more than 10000
// widgets or of more than 4 MiB is refused like a missing one.
#pragma once
#include <memory>
#include <string>

#include "platform/Node.h"

namespace platform {

class Layout {
 public:
  // Loads a layout by path relative to the resource search paths (for example
  // "image/UI_json/TitleScene/TitleScene.json"). A missing or malformed file is logged and
  // yields an empty node of the design size, so the game goes on.
  static Node::Ptr load(const std::string& path);
  // Builds nodes from layout JSON text directly (used by tests and tools).
  static Node::Ptr fromString(const std::string& json);
  // Forgets the parsed files (tests that rewrite layouts).
  static void clearCache();
};

}  // namespace platform
