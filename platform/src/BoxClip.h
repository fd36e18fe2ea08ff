// Cutting what is drawn down to the part that can show, before it reaches SDL: SDL turns boxes
// into whole pixels (which a huge or broken number overflows) and its software renderer makes a
// picture of a turned box's full size. Internal to the platform layer; all boxes are in output
// pixels with the origin at the top left.
#pragma once
#include <optional>

namespace platform {

struct PixelBox {
  float x = 0, y = 0, w = 0, h = 0;
};

struct TexelBox {  // a part of a picture, in whole texels
  int x = 0, y = 0, w = 0, h = 0;
};

// A picture part to copy: `src` into `dst`, turned clockwise by the caller's angle around
// `pivot` (relative to dst's top left).
struct ClippedCopy {
  TexelBox src;
  PixelBox dst;
  float pivotX = 0, pivotY = 0;
};

// The part of `box` inside `visible`; nullopt when nothing of it shows or a number is not finite.
std::optional<PixelBox> clipBox(const PixelBox& box, const PixelBox& visible);

// The part of picture part `src`, stretched over `dst` and turned clockwise by `degrees` around
// `pivotX`, `pivotY` (relative to dst), that can show inside `visible`: the same texels land on
// the same pixels as in the whole copy. nullopt when nothing shows or a number is not finite.
std::optional<ClippedCopy> clipCopy(const TexelBox& src, const PixelBox& dst, double degrees, float pivotX,
                                    float pivotY, const PixelBox& visible);

}  // namespace platform
