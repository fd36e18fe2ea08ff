/*
 * Draws nodes through an SDL renderer, turning world boxes, whose y grows upwards, into output
 * pixels, whose y grows downwards. drawTree walks the nodes, sets the current box and opacity for
 * each and calls its draw, which comes back to the draw methods here. These combine the opacities,
 * cut source and target to the visible pixels and take textures from two caches. While uses_ is
 * set, paths and text lines are noted there, so that keep can name them to the caches again
 * without drawing.
 */
#include "SdlRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "BitmapFont.h"
#include "BoxClip.h"
#include "Utf8.h"

namespace platform {

SdlRenderContext::SdlRenderContext(SDL_Renderer* renderer, float scale, float designHeight)
    : renderer_(renderer), scale_(scale), designHeight_(designHeight), textures_(renderer), texts_(renderer) {}

// A box is placed by its lower edge, so its upper edge gives the pixel y. At scale 2 and design
// height 100, a box at y 10 with height 20 starts at (100 - 10 - 20) * 2 = 140.
SdlRenderContext::PixelRect SdlRenderContext::toPixels(const Rect& r) const {
  return {r.x * scale_, (designHeight_ - r.y - r.height) * scale_, r.width * scale_, r.height * scale_};
}

float SdlRenderContext::alpha(float opacity) const {
  // The clamp keeps the later rounding to a Uint8 within 0 to 255.
  return std::clamp(opacity * currentOpacity() * treeOpacity_, 0.0f, 1.0f);
}

void SdlRenderContext::drawImage(const std::string& path, const Rect& worldBox, float opacity) {
  drawImageRotated(path, worldBox, 0, {0.5f, 0.5f}, opacity);
}

void SdlRenderContext::drawImageRotated(const std::string& path, const Rect& worldBox, float degrees, Vec2 pivot,
                                        float opacity) {
  float a = alpha(opacity);
  // Leaves before picture(), so an image without opacity or area is neither looked up nor noted.
  if (a <= 0 || worldBox.width == 0 || worldBox.height == 0) return;
  const TextureCache::Entry& shown = picture(path);
  SDL_Texture* tex = shown.texture;
  if (!tex) return;
  PixelRect p = toPixels(worldBox);
  int texW = 0, texH = 0;
  SDL_QueryTexture(tex, nullptr, nullptr, &texW, &texH);
  // The pivot is a fraction counted from the bottom, SDL counts pixels from the top: pivot y 0.25
  // in a box 40 pixels high lies 30 pixels down.
  const auto part = clipCopy({0, 0, texW, texH}, {p.x, p.y, p.w, p.h}, degrees, p.w * pivot.x, p.h * (1 - pivot.y),
                             visiblePixels());
  if (!part) return;
  const SDL_Rect src{part->src.x, part->src.y, part->src.w, part->src.h};
  const SDL_FRect dst{part->dst.x, part->dst.y, part->dst.w, part->dst.h};
  const auto alphaMod = static_cast<Uint8>(std::lround(a * 255));
  SDL_SetTextureAlphaMod(tex, alphaMod);
  // Bitmap text tints the same cached textures, so white has to be put back here.
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  // Blending an opaque picture gives the same pixels as copying it, at many times the cost in
  // the software renderer; a turned picture keeps blending for its transparent corners.
  const bool copy = shown.opaque && alphaMod == SDL_ALPHA_OPAQUE && degrees == 0;
  SDL_SetTextureBlendMode(tex, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (degrees == 0) {
    SDL_RenderCopyF(renderer_, tex, &src, &dst);
  } else {
    // SDL takes the centre relative to dst, so it must be the pivot of the cut rectangle, not of
    // the whole box.
    const SDL_FPoint centre{part->pivotX, part->pivotY};
    SDL_RenderCopyExF(renderer_, tex, &src, &dst, degrees, &centre, SDL_FLIP_NONE);
  }
}

const TextureCache::Entry& SdlRenderContext::picture(const std::string& path) {
  record(path);
  return textures_.texture(path);
}

// Drops a path just when it repeats the one before: A, A, B, A is noted as A, B, A.
void SdlRenderContext::record(const std::string& path) {
  // A bitmap font asks for its page once per glyph.
  if (uses_ && (uses_->pictures.empty() || uses_->pictures.back() != path)) uses_->pictures.push_back(path);
}

void SdlRenderContext::keep(const Uses& uses) {
  for (const auto& path : uses.pictures) textures_.keep(path);
  for (const auto& l : uses.lines) texts_.keep(l.text, l.font, l.pixelSize);
}

void SdlRenderContext::fillRect(const Rect& worldBox, Color c, float opacity) {
  // Both alphas multiply: c.a 128 at a combined opacity of 0.5 gives about 0.25, drawn as 64.
  float a = alpha(opacity) * (c.a / 255.0f);
  if (a <= 0) return;
  PixelRect p = toPixels(worldBox);
  const auto shown = clipBox({p.x, p.y, p.w, p.h}, visiblePixels());
  if (!shown) return;
  const SDL_FRect dst{shown->x, shown->y, shown->w, shown->h};
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, static_cast<Uint8>(std::lround(a * 255)));
  SDL_RenderFillRectF(renderer_, &dst);
}

void SdlRenderContext::drawText(const std::string& text, const std::string& font, float fontSize, Color c, int align,
                                const Rect& worldBox, float opacity) {
  if (text.empty() || alpha(opacity) * c.a <= 0) return;
  if (isBitmapFontName(font))
    drawBitmapText(text, font, fontSize, c, align, worldBox, opacity);
  else
    drawTtfText(text, font, fontSize, c, align, worldBox, opacity);
}

namespace {

// The advance of a line of a bitmap font at scale s; characters missing from the font take no room.
float bitmapLineWidth(const BitmapFontData& font, const std::vector<std::uint32_t>& codePoints, float s) {
  float width = 0;
  for (auto cp : codePoints)
    if (auto g = font.glyphs.find(cp); g != font.glyphs.end()) width += g->second.xadvance * s;
  return width;
}

// Clips to a rectangle in output pixels, widened to whole pixels.
void setClip(SDL_Renderer* renderer, const Rect& r) {
  SDL_Rect pixels{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
                  static_cast<int>(std::ceil(r.width)), static_cast<int>(std::ceil(r.height))};
  SDL_RenderSetClipRect(renderer, &pixels);
}

// 0 is left, 2 is right and anything else centres: a line of 40 in a box of 100 starts 30 in. A
// centred line wider than the box sticks out equally on both sides.
float alignedX(const Rect& box, float width, int align) {
  if (align == 0) return box.x;
  if (align == 2) return box.x + box.width - width;
  return box.x + (box.width - width) / 2;
}

// Splits a line so that each piece fits `maxPixels`, breaking between characters.
std::vector<std::string> wrapLine(TTF_Font* f, const std::string& line, int maxPixels) {
  std::vector<std::string> out;
  std::string rest = line;
  while (!rest.empty()) {
    int extent = 0, count = 0;
    // Takes at least one character even when measuring fails or nothing fits; with 0 the rest
    // would never shrink and the loop would not end.
    if (TTF_MeasureUTF8(f, rest.c_str(), maxPixels, &extent, &count) != 0 || count <= 0) count = 1;
    std::size_t total = utf8::length(rest);
    if (static_cast<std::size_t>(count) >= total) {
      out.push_back(rest);
      break;
    }
    std::string piece = utf8::prefix(rest, count);
    // Prefer breaking Latin text at a space.
    std::size_t space = piece.rfind(' ');
    // The space stays with its piece, so "ab cd ef" cut after "ab cd e" gives "ab cd " and leaves
    // "ef". No character is lost between pieces.
    if (space != std::string::npos && space > 0) piece = piece.substr(0, space + 1);
    out.push_back(piece);
    rest = rest.substr(piece.size());
  }
  return out;
}

}  // namespace

void SdlRenderContext::drawTtfText(const std::string& text, const std::string& font, float fontSize, Color c,
                                   int align, const Rect& box, float opacity) {
  // The font is opened at its size in output pixels: 20 at scale 1.5 opens at 30. Measures taken
  // from it are divided by scale_ to get back to world units.
  int px = std::max(1, static_cast<int>(std::lround(fontSize * scale_)));
  TTF_Font* f = openFont(font, px);
  if (!f) return;
  std::vector<std::string> lines;
  // No line is wrapped wider than the window could ever show (and the width fits an int).
  const float wrapWidth = std::min(box.width * scale_, 4 * (visiblePixels().w + visiblePixels().h));
  // 0 turns wrapping off, as for a box without width.
  int maxPixels = wrapWidth > 0 ? static_cast<int>(wrapWidth) : 0;
  for (const auto& l : utf8::lines(text)) {
    if (maxPixels > 0) {
      for (auto& piece : wrapLine(f, l, maxPixels)) lines.push_back(std::move(piece));
    } else {
      lines.push_back(l);
    }
  }
  float lineHeight = TTF_FontLineSkip(f) / scale_;
  // Centres the block of lines on the box: three lines of 10 in a box from 0 to 50 start at 25 +
  // 15 = 40 and run downwards.
  float top = box.y + box.height / 2 + lineHeight * lines.size() / 2;
  Uint8 a = static_cast<Uint8>(std::lround(alpha(opacity) * c.a));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // An empty line still takes up its height, since positions come from i.
    if (lines[i].empty()) continue;
    // Noted before clipping, so lines outside the visible part are included.
    if (uses_) uses_->lines.push_back({lines[i], font, px});
    const auto* line = texts_.line(lines[i], font, px);
    if (!line) continue;
    float w = line->width / scale_, h = line->height / scale_;
    float lineTop = top - lineHeight * i;
    Rect r{alignedX(box, w, align), lineTop - h, w, h};
    PixelRect p = toPixels(r);
    // Placed on whole pixels at the texture's own size, so the text is copied one to one and not
    // blurred by scaling.
    const auto part = clipCopy({0, 0, line->width, line->height},
                               {std::round(p.x), std::round(p.y), static_cast<float>(line->width),
                                static_cast<float>(line->height)},
                               0, 0, 0, visiblePixels());
    if (!part) continue;
    const SDL_Rect src{part->src.x, part->src.y, part->src.w, part->src.h};
    const SDL_FRect dst{part->dst.x, part->dst.y, part->dst.w, part->dst.h};
    SDL_SetTextureColorMod(line->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(line->texture, a);
    SDL_RenderCopyF(renderer_, line->texture, &src, &dst);
  }
}

void SdlRenderContext::drawBitmapText(const std::string& text, const std::string& font, float fontSize, Color c,
                                      int align, const Rect& box, float opacity) {
  auto data = bitmapFont(font);
  if (!data) return;
  // fontSize is the line height in design units; 0 fits the glyphs to the box height.
  float lineSize = fontSize > 0 ? fontSize : box.height;
  // Turns font units into world units: a line height of 32 drawn at size 16 gives 0.5, so an
  // advance of 20 moves the pen by 10.
  float s = lineSize > 0 ? lineSize / data->lineHeight : 1;
  auto lines = utf8::lines(text);
  float lineHeight = data->lineHeight * s;
  float top = box.y + box.height / 2 + lineHeight * lines.size() / 2;
  Uint8 a = static_cast<Uint8>(std::lround(alpha(opacity) * c.a));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    auto cps = utf8::decode(lines[i]);
    float pen = alignedX(box, bitmapLineWidth(*data, cps, s), align);
    float lineTop = top - lineHeight * i;
    for (auto cp : cps) {
      auto g = data->glyphs.find(cp);
      // The pen stays put, just as bitmapLineWidth counts nothing here; if the two differed,
      // centred and right-aligned lines would shift.
      if (g == data->glyphs.end()) continue;
      const BitmapGlyph& gl = g->second;
      if (gl.page >= 0 && static_cast<std::size_t>(gl.page) < data->pages.size() && gl.width > 0 && gl.height > 0) {
        if (SDL_Texture* tex = picture(data->pages[gl.page]).texture) {
          // Glyph offsets count down from the top of the line: yoffset 4 and height 20 at s = 1
          // put the lower edge 24 below lineTop.
          Rect r{pen + gl.xoffset * s, lineTop - (gl.yoffset + gl.height) * s, gl.width * s, gl.height * s};
          PixelRect p = toPixels(r);
          if (const auto part = clipCopy({gl.x, gl.y, gl.width, gl.height}, {p.x, p.y, p.w, p.h}, 0, 0, 0,
                                         visiblePixels())) {
            const SDL_Rect src{part->src.x, part->src.y, part->src.w, part->src.h};
            const SDL_FRect dst{part->dst.x, part->dst.y, part->dst.w, part->dst.h};
            SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(tex, a);
            SDL_RenderCopyF(renderer_, tex, &src, &dst);
          }
        }
      }
      // Also moves past glyphs that drew nothing, so a space or a clipped glyph keeps its room.
      pen += gl.xadvance * s;
    }
  }
}

void SdlRenderContext::pushClip(const Rect& worldBox) {
  PixelRect p = toPixels(worldBox);
  // Within the window (and any clip around it); an empty clip stays empty, and draws skip it.
  const PixelBox r = clipBox({p.x, p.y, p.w, p.h}, visiblePixels()).value_or(PixelBox{});
  // Stored already cut to the clip around it, so the last entry alone is the visible area and an
  // inner clip cannot widen an outer one.
  clips_.push_back({r.x, r.y, r.w, r.h});
  setClip(renderer_, clips_.back());
}

PixelBox SdlRenderContext::visiblePixels() const {
  if (!clips_.empty()) return {clips_.back().x, clips_.back().y, clips_.back().width, clips_.back().height};
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {0, 0, static_cast<float>(w), static_cast<float>(h)};
}

void SdlRenderContext::popClip() {
  if (!clips_.empty()) clips_.pop_back();
  // SDL holds a single clip rectangle, so the outer one has to be set again; null switches
  // clipping off.
  if (clips_.empty())
    SDL_RenderSetClipRect(renderer_, nullptr);
  else
    setClip(renderer_, clips_.back());
}

Size SdlRenderContext::imageSize(const std::string& path) { return pictureSize(path); }

void SdlRenderContext::keepImage(const std::string& path) {
  record(path);
  textures_.keep(path);
}

void SdlRenderContext::endFrame() {
  textures_.endFrame();
  texts_.endFrame();
}

Size SdlRenderContext::measureText(const std::string& text, const std::string& font, float fontSize) {
  if (isBitmapFontName(font)) {
    auto data = bitmapFont(font);
    if (!data) return {};
    // There is no box to fit as in drawBitmapText, so size 0 measures at the font's own line
    // height.
    float s = fontSize > 0 ? fontSize / data->lineHeight : 1;
    return {bitmapLineWidth(*data, utf8::decode(text), s), data->lineHeight * s};
  }
  // The same rounding as in drawTtfText, so the measure belongs to the font size that is drawn.
  // The text is measured as one line, without wrapping.
  int px = std::max(1, static_cast<int>(std::lround(fontSize * scale_)));
  TTF_Font* f = openFont(font, px);
  int w = 0, h = 0;
  if (!f || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return {};
  return {w / scale_, h / scale_};
}

// Draws children with a negative z-order first, then the node, then the other children. The first
// loop stops at the first child that is not negative, so this relies on children() being sorted by
// z-order. Opacity multiplies on the way down, 0.5 under 0.5 giving 0.25, and a hidden or fully
// transparent node leaves out its whole subtree.
void drawTree(Node& node, RenderContext& ctx, float parentOpacity) {
  if (!node.isVisible()) return;
  float opacity = parentOpacity * node.opacity();
  if (opacity <= 0) return;
  const std::vector<Node::Ptr> kids = node.children();  // a copy: draw() must not break the walk
  bool clip = node.clipsChildren();
  Rect box = node.boundingBoxInWorld();
  if (clip) ctx.pushClip(box);
  std::size_t i = 0;
  for (; i < kids.size() && kids[i]->zOrder() < 0; ++i) drawTree(*kids[i], ctx, opacity);
  // Set after the children behind the node, because each drawn child sets its own box and opacity;
  // done earlier, draw would run with a child's values.
  ctx.setCurrentNode(box, opacity);
  node.draw(ctx);
  for (; i < kids.size(); ++i) drawTree(*kids[i], ctx, opacity);
  if (clip) ctx.popClip();
}

}  // namespace platform
