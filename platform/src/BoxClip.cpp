#include "BoxClip.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

bool finite(const PixelBox& b) {
  return std::isfinite(b.x) && std::isfinite(b.y) && std::isfinite(b.w) && std::isfinite(b.h);
}

}  // namespace

std::optional<PixelBox> clipBox(const PixelBox& box, const PixelBox& visible) {
  if (!finite(box) || !finite(visible)) return std::nullopt;
  // Work in double: the far edge of a float box may not be a float itself.
  const double x0 = std::max<double>(box.x, visible.x), y0 = std::max<double>(box.y, visible.y);
  const double x1 = std::min<double>(double(box.x) + box.w, double(visible.x) + visible.w);
  const double y1 = std::min<double>(double(box.y) + box.h, double(visible.y) + visible.h);
  if (!(x1 > x0 && y1 > y0)) return std::nullopt;
  return PixelBox{float(x0), float(y0), float(x1 - x0), float(y1 - y0)};
}

std::optional<ClippedCopy> clipCopy(const TexelBox& src, const PixelBox& dst, double degrees, float pivotX,
                                    float pivotY, const PixelBox& visible) {
  if (!finite(dst) || !finite(visible) || !std::isfinite(degrees) || !std::isfinite(pivotX) ||
      !std::isfinite(pivotY) || src.w <= 0 || src.h <= 0 || !(dst.w > 0) || !(dst.h > 0))
    return std::nullopt;
  // The pivot stays put on the screen, so the window can be taken back into the unturned
  // picture: the box around its four corners there is all of the picture that can show.
  const double px = double(dst.x) + pivotX, py = double(dst.y) + pivotY;
  double seen[4] = {double(visible.x), double(visible.y), double(visible.x) + visible.w,
                    double(visible.y) + visible.h};
  if (degrees != 0) {
    const double r = degrees * M_PI / 180, c = std::cos(r), s = std::sin(r);
    double lo[2] = {INFINITY, INFINITY}, hi[2] = {-INFINITY, -INFINITY};
    for (double cx : {seen[0], seen[2]})
      for (double cy : {seen[1], seen[3]}) {
        const double dx = cx - px, dy = cy - py;
        const double ux = px + c * dx + s * dy, uy = py - s * dx + c * dy;  // turned back
        lo[0] = std::min(lo[0], ux), hi[0] = std::max(hi[0], ux);
        lo[1] = std::min(lo[1], uy), hi[1] = std::max(hi[1], uy);
      }
    seen[0] = lo[0], seen[1] = lo[1], seen[2] = hi[0], seen[3] = hi[1];
  }
  const double x0 = std::max<double>(dst.x, seen[0]), y0 = std::max<double>(dst.y, seen[1]);
  const double x1 = std::min(double(dst.x) + dst.w, seen[2]), y1 = std::min(double(dst.y) + dst.h, seen[3]);
  if (!(x1 > x0 && y1 > y0)) return std::nullopt;
  // The texels under that part, widened to whole ones, and the pixels they cover.
  const double perTexelX = dst.w / double(src.w), perTexelY = dst.h / double(src.h);
  const int u0 = std::clamp(int(std::floor((x0 - dst.x) / perTexelX)), 0, src.w - 1);
  const int v0 = std::clamp(int(std::floor((y0 - dst.y) / perTexelY)), 0, src.h - 1);
  const int u1 = std::clamp(int(std::ceil((x1 - dst.x) / perTexelX)), u0 + 1, src.w);
  const int v1 = std::clamp(int(std::ceil((y1 - dst.y) / perTexelY)), v0 + 1, src.h);
  double left = dst.x + u0 * perTexelX, top = dst.y + v0 * perTexelY;
  double right = dst.x + u1 * perTexelX, bottom = dst.y + v1 * perTexelY;
  // A texel wider than the window itself would still be a huge box: beyond a window's width of
  // the part that shows nothing is seen, so the box stops there (its texel is merely stretched).
  const double margin = std::max<double>(visible.w, visible.h);
  left = std::max(left, x0 - margin), top = std::max(top, y0 - margin);
  right = std::min(right, x1 + margin), bottom = std::min(bottom, y1 + margin);
  ClippedCopy out;
  out.src = {src.x + u0, src.y + v0, u1 - u0, v1 - v0};
  out.dst = {float(left), float(top), float(right - left), float(bottom - top)};
  out.pivotX = float(px - left);
  out.pivotY = float(py - top);
  return out;
}

}  // namespace platform
