// Picture textures: decoded when first drawn, released after a frame that did not use them,
// and converted into the software renderer's textures without changing a pixel.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TextureCache.h"
#include "platform/FileUtils.h"
#include "support/TempFolder.h"

using platform::TextureCache;

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

SurfacePtr surface(SDL_Surface* s) { return SurfacePtr(s, SDL_FreeSurface); }

// A 32 x 32 picture with every kind of pixel: alpha 255 everywhere when `opaque`, else alpha
// ramps from 0 to 255 across it.
SurfacePtr rgbaPicture(bool opaque) {
  auto s = surface(SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA32));
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
      p[0] = static_cast<Uint8>(x * 8), p[1] = static_cast<Uint8>(y * 8), p[2] = 90;
      p[3] = opaque ? 255 : static_cast<Uint8>(x * 8 + 7);
    }
  return s;
}

// The same as a 256-colour picture (as our art scripts store the large ones).
SurfacePtr palettePicture(bool opaque) {
  auto s = surface(SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 8, SDL_PIXELFORMAT_INDEX8));
  SDL_Color colours[256];
  for (int i = 0; i < 256; ++i)
    colours[i] = {static_cast<Uint8>(i), static_cast<Uint8>(255 - i), 60, static_cast<Uint8>(opaque ? 255 : i)};
  SDL_SetPaletteColors(s->format->palette, colours, 0, 256);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) static_cast<Uint8*>(s->pixels)[y * s->pitch + x] = static_cast<Uint8>(x * 8 + y / 4);
  return s;
}

class TextureCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::initMediaLibraries();
    platform::FileUtils::clearSearchPaths();
    platform::FileUtils::addSearchPath(tmp.path().string());
    target = surface(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGB888));
    renderer = SDL_CreateSoftwareRenderer(target.get());
    ASSERT_NE(renderer, nullptr);
  }
  void TearDown() override { SDL_DestroyRenderer(renderer); }

  void save(const std::string& name, const SurfacePtr& picture) {
    ASSERT_EQ(IMG_SavePNG(picture.get(), tmp.file(name).string().c_str()), 0) << IMG_GetError();
  }

  // The window's pixels after drawing `texture` over a coloured ground, half faded.
  std::vector<Uint32> drawn(SDL_Texture* texture, bool copy) {
    SDL_SetRenderDrawColor(renderer, 50, 100, 150, 255);
    SDL_RenderClear(renderer);
    SDL_SetTextureBlendMode(texture, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(texture, copy ? 255 : 200);
    SDL_Rect dst{8, 8, 48, 40};  // stretched, as most pictures are
    SDL_RenderCopy(renderer, texture, nullptr, &dst);
    SDL_RenderPresent(renderer);
    const auto* first = static_cast<const Uint32*>(target->pixels);
    return std::vector<Uint32>(first, first + target->h * target->pitch / 4);
  }

  test_support::TempFolder tmp;
  SurfacePtr target{nullptr, SDL_FreeSurface};
  SDL_Renderer* renderer = nullptr;
};

TEST_F(TextureCacheTest, APictureLivesWhileFramesUseItOrKeepIt) {
  save("a.png", rgbaPicture(false));
  save("b.png", rgbaPicture(true));
  save("c.png", rgbaPicture(true));
  TextureCache cache(renderer);
  EXPECT_NE(cache.texture("a.png").texture, nullptr);
  EXPECT_NE(cache.texture("b.png").texture, nullptr);
  cache.endFrame();
  EXPECT_TRUE(cache.has("a.png") && cache.has("b.png"));

  cache.texture("a.png");
  cache.keep("c.png");  // never drawn: keeping does not decode it
  cache.endFrame();
  EXPECT_TRUE(cache.has("a.png"));
  EXPECT_FALSE(cache.has("b.png"));
  EXPECT_FALSE(cache.has("c.png"));

  cache.keep("a.png");  // hidden for a frame, as a flip-book's picture is
  cache.endFrame();
  EXPECT_TRUE(cache.has("a.png"));
  cache.endFrame();
  EXPECT_FALSE(cache.has("a.png"));
  EXPECT_NE(cache.texture("a.png").texture, nullptr);  // decoded again when drawn again
}

TEST_F(TextureCacheTest, AMissingPictureIsForgottenLikeAnyOther) {
  TextureCache cache(renderer);
  EXPECT_EQ(cache.texture("missing.png").texture, nullptr);
  cache.endFrame();
  EXPECT_TRUE(cache.has("missing.png"));
  cache.endFrame();
  EXPECT_FALSE(cache.has("missing.png"));
}

TEST_F(TextureCacheTest, SoftwareTexturesDrawTheSamePixelsAsSdlsOwnConversion) {
  struct Case {
    const char* name;
    SurfacePtr (*make)(bool);
    bool opaque;
  };
  const Case cases[] = {{"translucent RGBA", rgbaPicture, false},
                        {"opaque RGBA", rgbaPicture, true},
                        {"translucent 256 colours", palettePicture, false},
                        {"opaque 256 colours", palettePicture, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = std::string(c.name) + ".png";
    save(file, c.make(c.opaque));
    TextureCache cache(renderer);
    const TextureCache::Entry& entry = cache.texture(file);
    ASSERT_NE(entry.texture, nullptr);
    EXPECT_EQ(entry.opaque, c.opaque);

    auto loaded = surface(IMG_Load(tmp.file(file).string().c_str()));
    ASSERT_TRUE(loaded);
    auto reference = c.opaque ? surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGB888, 0))
                              : std::move(loaded);
    SDL_Texture* expected = SDL_CreateTextureFromSurface(renderer, reference.get());
    ASSERT_NE(expected, nullptr);
    SDL_SetTextureScaleMode(expected, SDL_ScaleModeLinear);  // as the cache sets every picture
    for (bool copy : {false, true}) {
      if (copy && !c.opaque) continue;
      EXPECT_EQ(drawn(entry.texture, copy), drawn(expected, copy)) << (copy ? "copied" : "blended");
    }
    SDL_DestroyTexture(expected);
  }
}

}  // namespace
