// Cutting drawn boxes to the window: what shows must not change, only what SDL is asked for.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "BoxClip.h"

using platform::clipBox;
using platform::clipCopy;
using platform::PixelBox;
using platform::TexelBox;

namespace {

const PixelBox kWindow{0, 0, 720, 960};

// The texel of `src` that a copy shows at screen point (sx, sy), or nullopt when it shows none
// there (or the point lies too near a texel edge to tell).
std::optional<std::pair<int, int>> texelAt(const TexelBox& src, const PixelBox& dst, double degrees, double pivotX,
                                           double pivotY, double sx, double sy) {
  const double px = dst.x + pivotX, py = dst.y + pivotY;
  const double r = degrees * M_PI / 180, c = std::cos(r), s = std::sin(r);
  const double dx = sx - px, dy = sy - py;
  const double ux = px + c * dx + s * dy, uy = py - s * dx + c * dy;
  const double fu = (ux - dst.x) / dst.w * src.w, fv = (uy - dst.y) / dst.h * src.h;
  if (fu < 0 || fv < 0 || fu >= src.w || fv >= src.h) return std::nullopt;
  auto nearEdge = [](double f) { return std::fabs(f - std::round(f)) < 1e-3; };
  if (nearEdge(fu) || nearEdge(fv)) return std::nullopt;
  return std::pair{src.x + int(std::floor(fu)), src.y + int(std::floor(fv))};
}

}  // namespace

TEST(BoxClip, ACutCopyShowsTheSameTexelsAtTheSamePixels) {
  struct Case {
    const char* what;
    TexelBox src;
    PixelBox dst;
    double degrees;
    float pivotX, pivotY;
  };
  const std::vector<Case> cases = {
      {"inside the window", {0, 0, 8, 8}, {100, 100, 400, 400}, 0, 200, 200},
      {"hanging over the edges", {0, 0, 64, 32}, {-300, 500, 1600, 800}, 0, 800, 400},
      {"a sub-picture (a glyph)", {40, 8, 16, 20}, {-50, -70, 400, 500}, 0, 0, 0},
      {"turned a little", {0, 0, 16, 16}, {-1000, -1000, 3000, 3000}, 30, 1500, 1500},
      {"turned a quarter", {0, 0, 10, 40}, {200, -2000, 300, 5000}, 90, 150, 2500},
      {"turned right round, off centre", {0, 0, 32, 32}, {-4000, -3000, 9000, 8000}, 215, 4000, 3500},
      {"a huge picture turned", {0, 0, 4096, 4096}, {-5e5f, -5e5f, 1e6f, 1e6f}, 17, 5e5f, 5e5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto cut = clipCopy(c.src, c.dst, c.degrees, c.pivotX, c.pivotY, kWindow);
    ASSERT_TRUE(cut);
    // Never much more than the window is asked for, however large the picture.
    EXPECT_LE(cut->dst.w, 4 * (kWindow.w + kWindow.h));
    EXPECT_LE(cut->dst.h, 4 * (kWindow.w + kWindow.h));
    EXPECT_GE(cut->src.x, c.src.x);
    EXPECT_LE(cut->src.x + cut->src.w, c.src.x + c.src.w);
    int compared = 0;
    for (double sx = 3.7; sx < kWindow.w; sx += 23.3)
      for (double sy = 5.1; sy < kWindow.h; sy += 29.9) {
        const auto whole = texelAt(c.src, c.dst, c.degrees, c.pivotX, c.pivotY, sx, sy);
        const auto part = texelAt(cut->src, cut->dst, c.degrees, cut->pivotX, cut->pivotY, sx, sy);
        if (!whole) continue;
        ASSERT_TRUE(part) << sx << ", " << sy;
        EXPECT_EQ(*part, *whole) << sx << ", " << sy;
        ++compared;
      }
    EXPECT_GT(compared, 100);
  }
}

// Magnified so far that one texel is wider than the window, the texel is all that shows.
TEST(BoxClip, ATexelLargerThanTheWindowIsStretchedOverItAlone) {
  for (const double degrees : {0.0, 40.0}) {
    SCOPED_TRACE(degrees);
    const auto cut = clipCopy({0, 0, 2, 2}, {-6e8f, -6e8f, 1e9f, 1e9f}, degrees, 6e8f + 360, 6e8f + 480, kWindow);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->src.x, 1);
    EXPECT_EQ(cut->src.y, 1);
    EXPECT_EQ(cut->src.w, 1);
    EXPECT_EQ(cut->src.h, 1);
    EXPECT_LE(cut->dst.w, 4 * (kWindow.w + kWindow.h));
    EXPECT_LE(cut->dst.h, 4 * (kWindow.w + kWindow.h));
    // Still around the whole window once turned: its corners are at most a diagonal from the pivot.
    const double reach = std::hypot(kWindow.w, kWindow.h);
    EXPECT_LE(cut->dst.x, 360 - reach);
    EXPECT_LE(cut->dst.y, 480 - reach);
    EXPECT_GE(cut->dst.x + cut->dst.w, 360 + reach);
    EXPECT_GE(cut->dst.y + cut->dst.h, 480 + reach);
  }
}

TEST(BoxClip, NothingOutsideTheWindowOrNotFiniteIsDrawn) {
  const std::vector<PixelBox> boxes = {
      {800, 0, 100, 100}, {-200, 0, 100, 100}, {0, 2000, 10, 10}, {NAN, 0, 10, 10},
      {0, 0, INFINITY, 10}, {0, 0, 0, 10}, {0, 0, -5, 10}, {5e37f, 5e37f, 3e38f, 3e38f},
  };
  for (const auto& b : boxes) {
    SCOPED_TRACE(b.x);
    EXPECT_FALSE(clipBox(b, kWindow));
    EXPECT_FALSE(clipCopy({0, 0, 4, 4}, b, 0, 0, 0, kWindow));
  }
  EXPECT_FALSE(clipCopy({0, 0, 4, 4}, {0, 0, 10, 10}, NAN, 0, 0, kWindow));
  EXPECT_FALSE(clipCopy({0, 0, 0, 4}, {0, 0, 10, 10}, 0, 0, 0, kWindow));
  EXPECT_FALSE(clipBox({0, 0, 10, 10}, PixelBox{}));  // an empty clip shows nothing
}

TEST(BoxClip, AFillCoversJustTheWindowPartOfItsBox) {
  const auto cut = clipBox({-1e30f, 100, 2e30f, 50}, kWindow);
  ASSERT_TRUE(cut);
  EXPECT_FLOAT_EQ(cut->x, 0);
  EXPECT_FLOAT_EQ(cut->y, 100);
  EXPECT_FLOAT_EQ(cut->w, 720);
  EXPECT_FLOAT_EQ(cut->h, 50);
}
