/*
 * Walks the visible nodes of the running scene and reports, as sentences, what crosses the screen
 * edges or does not fit its box. Each checked node draws into a recorder that keeps its texts and
 * pictures instead of painting them; the texts are then measured with real font metrics and
 * compared with their box, their parent panel and the screen. On request a screenshot is also
 * searched for columns left black. Fonts and picture sizes are cached for one check and passed
 * down the recursion, and all steps append to one list of problems.
 */
#include "ScreenStandard.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <unordered_map>

#include "platform/Application.h"
#include "platform/Armature.h"
#include "platform/Button.h"
#include "platform/EditBox.h"
#include "platform/FileUtils.h"
#include "platform/Label.h"
#include "platform/RenderContext.h"

namespace test_support {
namespace {

using platform::Node;
using platform::Rect;
using platform::Screen;

// Half a unit of slack: positions are floats and the renderer rounds to pixels.
constexpr float kSlack = 0.5f;
// A column counts as uncovered when this share of its pixels is the window's clear colour.
constexpr float kUncoveredShare = 0.05f;

std::string nameOf(const Node& n) {
  if (!n.name().empty()) return n.name();
  if (auto* a = dynamic_cast<const platform::Armature*>(&n)) return "armature " + a->armatureName();
  return "(unnamed node)";
}

// Rounds to one decimal: 12.34 reads "12.3", and a whole 12 reads "12" with no trailing zero.
std::string fmt(float v) {
  std::ostringstream s;
  s << std::round(v * 10) / 10;
  return s.str();
}

// A node can be visible itself and still be hidden by an ancestor, so the whole chain up to the
// root must be visible and not fully transparent.
bool isShown(const Node& n) {
  for (const Node* p = &n; p; p = p->parent().get())
    if (!p->isVisible() || p->opacity() <= 0) return false;
  return true;
}

bool named(const Node& n, const std::vector<std::string>& names) {
  return std::find(names.begin(), names.end(), n.name()) != names.end();
}

// Naming a node in mayCrossEdge excuses everything below it too, because the ancestors are
// searched as well as the node.
bool letOff(const Node& n, const ScreenChecks& checks) {
  for (const Node* p = &n; p; p = p->parent().get())
    if (named(*p, checks.mayCrossEdge)) return true;
  return false;
}

// The box cut down by every clipping ancestor; nullopt when nothing of it is left.
std::optional<Rect> clippedBox(const Node& n, Rect box) {
  for (auto p = n.parent(); p; p = p->parent()) {
    if (!p->clipsChildren()) continue;
    Rect c = p->boundingBoxInWorld();
    float x0 = std::max(box.x, c.x), y0 = std::max(box.y, c.y);
    float x1 = std::min(box.x + box.width, c.x + c.width), y1 = std::min(box.y + box.height, c.y + c.height);
    // Boxes that merely touch count as nothing left. A box of zero width or height is therefore
    // dropped as soon as there is a clipping ancestor.
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    box = {x0, y0, x1 - x0, y1 - y0};
  }
  return box;
}

// Which edges of the screen the rectangle crosses, as words; empty when it lies inside.
std::string edgesCrossed(const Rect& r) {
  std::string out;
  auto add = [&](bool crossed, const char* edge, float by) {
    if (!crossed) return;
    if (!out.empty()) out += ", ";
    out += std::string(edge) + " edge by " + fmt(by);
  };
  // The slack only decides whether an edge is reported; the distance is measured from the edge
  // itself. With the right edge at 960, a box ending at 960.4 passes and one ending at 970 gives
  // "right edge by 10". Here y grows upwards, so the bottom edge is the smaller y.
  add(r.x < Screen::left() - kSlack, "left", Screen::left() - r.x);
  add(r.x + r.width > Screen::right() + kSlack, "right", r.x + r.width - Screen::right());
  add(r.y < Screen::bottom() - kSlack, "bottom", Screen::bottom() - r.y);
  add(r.y + r.height > Screen::top() + kSlack, "top", r.y + r.height - Screen::top());
  return out;
}

std::string describeRect(const Rect& r) {
  return "x " + fmt(r.x) + ".." + fmt(r.x + r.width) + ", y " + fmt(r.y) + ".." + fmt(r.y + r.height);
}

// --- text measuring, the way the renderer lays text out ---

std::size_t utf8Advance(const std::string& s, std::size_t at) {
  auto c = static_cast<unsigned char>(s[at]);
  // The lead byte tells the length of the character. A stray continuation byte counts as one, so
  // callers always move forward, and the min below keeps a character cut off at the end inside the
  // string. The result is the next offset, not the length.
  std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
  return std::min(s.size(), at + len);
}

std::vector<std::uint32_t> codePoints(const std::string& s) {
  std::vector<std::uint32_t> out;
  for (std::size_t i = 0; i < s.size();) {
    std::size_t next = utf8Advance(s, i);
    auto c = static_cast<unsigned char>(s[i]);
    // The mask strips the length bits from the lead byte; for three bytes, 0xFF >> 4 leaves 0x0F.
    // The bytes E4 B8 80 give 0x4, then 0x138, then 0x4E00, as each continuation byte adds six
    // bits.
    std::uint32_t cp = next - i == 1 ? c : c & (0xFF >> (next - i + 1));
    for (std::size_t k = i + 1; k < next; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[k]) & 0x3F);
    out.push_back(cp);
    i = next;
  }
  return out;
}

// The result is never empty: an empty text gives one empty line, and "a\n" gives "a" and an empty
// line.
std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
    out.push_back(text.substr(start, nl - start));
  out.push_back(text.substr(start));
  return out;
}

// A text after layout. Empty lines have an entry of width 0, so they count towards the height.
struct TextBlock {
  std::vector<float> lineWidths;  // design units
  float lineHeight = 0;
  float height() const { return lineHeight * lineWidths.size(); }
  float width() const { return lineWidths.empty() ? 0 : *std::max_element(lineWidths.begin(), lineWidths.end()); }
};

// Bitmap fonts: line height and advances read from the .fnt text.
struct BitmapMetrics {
  float lineHeight = 0;
  std::unordered_map<std::uint32_t, float> advance;
};

std::optional<BitmapMetrics> readBitmapFont(const std::string& font) {
  auto text = platform::FileUtils::readFile(font);
  if (!text) return std::nullopt;
  BitmapMetrics m;
  std::istringstream in(*text);
  auto field = [](const std::string& line, const std::string& key) -> std::optional<float> {
    // The leading space and the equals sign keep a key from matching the end of a longer one, so
    // "id" is not found in "charid=". The 2 added below skips these two characters to reach the
    // number.
    auto at = line.find(" " + key + "=");
    if (at == std::string::npos) return std::nullopt;
    return std::strtof(line.c_str() + at + key.size() + 2, nullptr);
  };
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("common ", 0) == 0) m.lineHeight = field(line, "lineHeight").value_or(0);
    if (line.rfind("char ", 0) == 0) {
      auto id = field(line, "id"), adv = field(line, "xadvance");
      // The id passes through a float, which holds whole numbers exactly up to 2^24, well above
      // the largest Unicode code point.
      if (id && adv) m.advance[static_cast<std::uint32_t>(*id)] = *adv;
    }
  }
  // layoutBitmap divides by the line height, so a font without a positive one is refused here.
  if (m.lineHeight <= 0) return std::nullopt;
  return m;
}

// The fonts of one check: TrueType fonts by (path, pixel size), bitmap fonts by path.
class Fonts {
 public:
  ~Fonts() {
    for (auto& [key, font] : fonts_)
      if (font) TTF_CloseFont(font);
  }
  TTF_Font* open(const std::string& font, int px) {
    auto key = font + "@" + std::to_string(px);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    // SDL_ttf must be initialised before a font is opened, and this check may be the first to need
    // it.
    if (!TTF_WasInit()) TTF_Init();
    std::string path = font.empty() ? platform::FileUtils::defaultFontPath()
                                    : platform::FileUtils::fullPath(font).value_or("");
    TTF_Font* f = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), px);
    // A failed open is stored as null too, so a missing font is tried once per size; the
    // destructor skips these entries.
    fonts_[key] = f;
    return f;
  }
  const BitmapMetrics* bitmap(const std::string& font) {
    auto it = bitmaps_.find(font);
    if (it == bitmaps_.end()) it = bitmaps_.emplace(font, readBitmapFont(font)).first;
    // The pointer stays valid while more fonts are added, since a std::map does not move its
    // elements. An unreadable font is remembered as nullopt and gives null.
    return it->second ? &*it->second : nullptr;
  }

 private:
  std::map<std::string, TTF_Font*> fonts_;
  std::map<std::string, std::optional<BitmapMetrics>> bitmaps_;
};

// The lines the renderer makes of `text` in a box `maxPixels` wide (0 = no wrapping).
TextBlock layoutTtf(TTF_Font* f, const std::string& text, float scale, int maxPixels) {
  TextBlock block;
  // The font is measured in pixels; dividing by the scale gives design units, so a line skip of 36
  // pixels at scale 1.5 becomes 24.
  block.lineHeight = TTF_FontLineSkip(f) / scale;
  auto widthOf = [&](const std::string& s) {
    int w = 0, h = 0;
    TTF_SizeUTF8(f, s.c_str(), &w, &h);
    return w / scale;
  };
  for (const auto& line : splitLines(text)) {
    std::string rest = line;
    if (maxPixels <= 0 || rest.empty()) {
      block.lineWidths.push_back(rest.empty() ? 0 : widthOf(rest));
      continue;
    }
    while (!rest.empty()) {
      int extent = 0, count = 0;
      // Taking at least one character, even when it is wider than the box or measuring fails,
      // makes sure that the loop ends.
      if (TTF_MeasureUTF8(f, rest.c_str(), maxPixels, &extent, &count) != 0 || count <= 0) count = 1;
      std::size_t cut = 0;
      // The count is in characters but the cut is a byte offset, so step through the UTF-8 to
      // avoid splitting a character.
      for (int i = 0; i < count && cut < rest.size(); ++i) cut = utf8Advance(rest, cut);
      if (cut >= rest.size()) {
        block.lineWidths.push_back(widthOf(rest));
        break;
      }
      std::string piece = rest.substr(0, cut);
      std::size_t space = piece.rfind(' ');
      // Break after the last space that fits, leaving the space on the upper line. If "buy ten ap"
      // fits from "buy ten apples", the piece becomes "buy ten " and the next line starts with
      // "apples". Without a space, or with only a leading one, the line breaks between characters.
      if (space != std::string::npos && space > 0) piece = piece.substr(0, space + 1);
      block.lineWidths.push_back(widthOf(piece));
      rest = rest.substr(piece.size());
    }
  }
  return block;
}

TextBlock layoutBitmap(const BitmapMetrics& m, const std::string& text, float fontSize, float boxHeight) {
  float lineSize = fontSize > 0 ? fontSize : boxHeight;
  // A font with line height 32 drawn at size 24 gives 0.75, so an advance of 20 counts as 15.
  // Without a font size the box height sets the size, and with neither the font keeps its natural
  // size.
  float s = lineSize > 0 ? lineSize / m.lineHeight : 1;
  TextBlock block;
  block.lineHeight = m.lineHeight * s;
  for (const auto& line : splitLines(text)) {
    float w = 0;
    // Characters the font does not list add no width.
    for (auto cp : codePoints(line))
      if (auto it = m.advance.find(cp); it != m.advance.end()) w += it->second * s;
    block.lineWidths.push_back(w);
  }
  return block;
}

bool isBitmapFontName(const std::string& font) {
  return font.size() > 4 && font.compare(font.size() - 4, 4, ".fnt") == 0;
}

// The natural size of a picture file, read once per check.
class PictureSizes {
 public:
  platform::Size of(const std::string& path) {
    if (auto it = sizes_.find(path); it != sizes_.end()) return it->second;
    platform::Size size;
    if (auto full = platform::FileUtils::fullPath(path)) {
      if (SDL_Surface* s = IMG_Load(full->c_str())) {
        size = {static_cast<float>(s->w), static_cast<float>(s->h)};
        SDL_FreeSurface(s);
      }
    }
    // A picture that cannot be found or decoded is stored with the default size, so it is not
    // loaded again.
    return sizes_[path] = size;
  }

 private:
  std::map<std::string, platform::Size> sizes_;
};

// Records what a node asks to draw, without drawing anything: its texts, and its pictures as
// far as its clipping lets them show.
class DrawRecorder : public platform::RenderContext {
 public:
  struct Text {
    std::string text, font;
    float fontSize;
    int align;
    Rect box;
  };
  struct Picture {
    std::string path;
    Rect box;
  };
  explicit DrawRecorder(PictureSizes& sizes) : sizes_(sizes) {}
  std::vector<Text> texts;
  std::vector<Picture> pictures;

  void drawImage(const std::string& path, const Rect& box, float) override {
    if (auto shown = clipped(box)) pictures.push_back({path, *shown});
  }
  void drawImageRotated(const std::string& path, const Rect& box, float, platform::Vec2, float) override {
    // The rotation is left out: the box is recorded as it lies before turning.
    drawImage(path, box, 1);
  }
  void fillRect(const Rect&, platform::Color, float) override {}
  void drawText(const std::string& text, const std::string& font, float fontSize, platform::Color, int align,
                const Rect& box, float) override {
    // The box is kept whole, not cut by the clip, because the text is measured against its full
    // width and height.
    texts.push_back({text, font, fontSize, align, box});
  }
  void pushClip(const Rect& box) override {
    // Each entry is already cut by the one before it, so the last alone is the current clip. When
    // nothing is left, a zero-sized box is pushed instead of skipping the push: it hides all
    // pictures inside and keeps popClip paired.
    clips_.push_back(clips_.empty() ? box : clipped(box).value_or(Rect{box.x, box.y, 0, 0}));
  }
  void popClip() override {
    if (!clips_.empty()) clips_.pop_back();
  }
  platform::Size imageSize(const std::string& path) override { return sizes_.of(path); }

 private:
  std::optional<Rect> clipped(const Rect& r) const {
    if (clips_.empty()) return r;
    const Rect& c = clips_.back();
    float x0 = std::max(r.x, c.x), y0 = std::max(r.y, c.y);
    float x1 = std::min(r.x + r.width, c.x + c.width), y1 = std::min(r.y + r.height, c.y + c.height);
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return Rect{x0, y0, x1 - x0, y1 - y0};
  }
  PictureSizes& sizes_;
  std::vector<Rect> clips_;
};

std::optional<TextBlock> measure(Fonts& fonts, const DrawRecorder::Text& t) {
  if (isBitmapFontName(t.font)) {
    const BitmapMetrics* m = fonts.bitmap(t.font);
    if (!m) return std::nullopt;
    return layoutBitmap(*m, t.text, t.fontSize, t.box.height);
  }
  float scale = Screen::scale();
  // The font is opened at its size on screen: 20 units at scale 1.5 make 30 pixels. SDL_ttf needs
  // a whole size, and the lower bound of 1 keeps tiny text measurable.
  int px = std::max(1, static_cast<int>(std::lround(t.fontSize * scale)));
  TTF_Font* f = fonts.open(t.font, px);
  if (!f) return std::nullopt;
  return layoutTtf(f, t.text, scale, static_cast<int>(t.box.width * scale));
}

// Where the text lands: aligned across the box, centred on it vertically.
Rect textExtent(const TextBlock& block, const DrawRecorder::Text& t) {
  float w = block.width(), h = block.height();
  // Align 0 starts at the left, 2 ends at the right and other values centre. A text 40 wide in a
  // box at x 100 that is 60 wide starts at 100, 120 or 110.
  float x = t.align == 0 ? t.box.x : t.align == 2 ? t.box.x + t.box.width - w : t.box.x + (t.box.width - w) / 2;
  return {x, t.box.y + t.box.height / 2 - h / 2, w, h};
}

void checkTexts(Fonts& fonts, const Node& n, const std::vector<DrawRecorder::Text>& texts,
                std::vector<std::string>& problems) {
  for (const auto& t : texts) {
    if (t.text.empty()) continue;
    const std::string who = "\"" + nameOf(n) + "\" (text \"" + t.text + "\")";
    auto block = measure(fonts, t);
    if (!block) {
      problems.push_back(who + ": its font \"" + t.font + "\" cannot be measured");
      continue;
    }
    // A box height or width of 0 sets no limit, so such a text is judged only by the panel and
    // screen tests below.
    if (t.box.height > 0 && block->height() > t.box.height + kSlack) {
      problems.push_back(who + ": takes " + std::to_string(block->lineWidths.size()) + " line(s), " +
                         fmt(block->height()) + " high, in a box " + fmt(t.box.height) + " high");
    }
    if (t.box.width > 0 && block->width() > t.box.width + kSlack) {
      problems.push_back(who + ": a line " + fmt(block->width()) + " wide in a box " + fmt(t.box.width) + " wide");
    }
    Rect extent = textExtent(*block, t);
    // A label without a box width grows from its position; it must stay on the panel it is on.
    if (t.box.width <= 0) {
      // Directly on the scene there is no panel to run off; the screen edge test below covers that
      // case.
      if (auto parent = n.parent(); parent && !dynamic_cast<const platform::Scene*>(parent.get())) {
        Rect panel = parent->boundingBoxInWorld();
        if (panel.width > 0 && (extent.x < panel.x - kSlack || extent.x + extent.width > panel.x + panel.width + kSlack))
          problems.push_back(who + ": text at " + describeRect(extent) + " runs off \"" + nameOf(*parent) + "\" (" +
                             describeRect(panel) + ")");
      }
    }
    // The extent of the text is tested, not its box, so a short text in a box reaching past the
    // edge is not reported.
    if (auto clipped = clippedBox(n, extent)) {
      if (auto edges = edgesCrossed(*clipped); !edges.empty())
        problems.push_back(who + ": text at " + describeRect(*clipped) + " crosses the " + edges);
    }
  }
}

bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

void checkPictures(const Node& n, const std::vector<DrawRecorder::Picture>& pictures, const ScreenChecks& checks,
                   std::vector<std::string>& problems) {
  for (const auto& p : pictures) {
    // The slash makes the whole file name match: "bg.png" fits "ui/bg.png" but not
    // "ui/big_bg.png".
    bool listed = std::any_of(checks.picturesInside.begin(), checks.picturesInside.end(),
                              [&](const std::string& file) { return endsWith(p.path, "/" + file) || p.path == file; });
    if (!listed) continue;
    if (auto clipped = clippedBox(n, p.box)) {
      if (auto edges = edgesCrossed(*clipped); !edges.empty())
        problems.push_back("picture \"" + p.path + "\" of \"" + nameOf(n) + "\" at " + describeRect(*clipped) +
                           " crosses the " + edges);
    }
  }
}

// A label without text shows nothing, so its box does not have to stay on the screen.
bool isControl(const Node& n) {
  if (dynamic_cast<const platform::Button*>(&n) || dynamic_cast<const platform::EditBox*>(&n)) return true;
  auto* label = dynamic_cast<const platform::Label*>(&n);
  return label && !label->text().empty();
}

struct Measures {
  Fonts fonts;
  PictureSizes pictures;
};

// Checks the nodes below the given one, not that node itself. A hidden child is skipped with
// everything under it. A child that is let off is still descended into, but its descendants find
// it among their ancestors and are let off as well.
void checkTree(const Node& node, const ScreenChecks& checks, Measures& m, std::vector<std::string>& problems) {
  for (const auto& child : node.children()) {
    if (!isShown(*child)) continue;
    if (!letOff(*child, checks)) {
      const bool control = isControl(*child);
      Rect box = child->boundingBoxInWorld();
      // A label without a box width is judged by where its text lands (checkTexts).
      const bool hasBox = box.width > 0 || box.height > 0;
      if ((control || named(*child, checks.alsoInside)) && hasBox) {
        if (auto clipped = clippedBox(*child, box)) {
          if (auto edges = edgesCrossed(*clipped); !edges.empty())
            problems.push_back("\"" + nameOf(*child) + "\" at " + describeRect(*clipped) + " crosses the " + edges);
        }
      }
      DrawRecorder rec(m.pictures);
      rec.setCurrentNode(box, 1);
      child->draw(rec);
      // An edit box scrolls and clips its own text, so only its place counts.
      if (!dynamic_cast<const platform::EditBox*>(child.get())) checkTexts(m.fonts, *child, rec.texts, problems);
      checkPictures(*child, rec.pictures, checks, problems);
    }
    checkTree(*child, checks, m, problems);
  }
}

// The window rendered offscreen; the columns left at the clear colour are black bars.
void checkBackground(platform::Application& app, std::vector<std::string>& problems) {
  static std::atomic<int> counter{0};
  // The process id and the counter keep file names apart when several test programs or checks run
  // at once.
  auto png = std::filesystem::temp_directory_path() /
             ("screen-standard-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + ".png");
  if (!app.saveScreenshot(png.string())) {
    problems.push_back("the screen could not be rendered to check its background");
    return;
  }
  SDL_Surface* loaded = IMG_Load(png.string().c_str());
  std::error_code ec;
  // Removed before the results are tested, so the early return below leaves no file behind. The
  // error code keeps a failed removal from throwing.
  std::filesystem::remove(png, ec);
  // RGBA32 puts the bytes in the order red, green, blue, alpha on any machine, which the pixel
  // test below relies on.
  SDL_Surface* s = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  if (loaded) SDL_FreeSurface(loaded);
  if (!s) {
    problems.push_back("the rendered screen could not be read back");
    return;
  }
  std::vector<bool> uncovered(s->w);
  for (int x = 0; x < s->w; ++x) {
    int black = 0;
    for (int y = 0; y < s->h; ++y) {
      auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
      if (p[0] == 0 && p[1] == 0 && p[2] == 0) ++black;
    }
    // In a window 640 pixels high, a column with more than 32 black pixels is marked. Black drawn
    // by the scene itself counts the same as the clear colour.
    uncovered[x] = black > kUncoveredShare * s->h;
  }
  const float unitsPerPixel = 1 / Screen::scale();
  for (int x = 0; x < s->w;) {
    if (!uncovered[x]) {
      ++x;
      continue;
    }
    int end = x;
    while (end < s->w && uncovered[end]) ++end;
    // Neighbouring columns are joined into one problem. Columns 0 to 59 at scale 2 stop with end
    // at 60 and are reported as x 0..30.
    problems.push_back("the background leaves x " + fmt(x * unitsPerPixel) + ".." + fmt(end * unitsPerPixel) +
                       " uncovered (black)");
    x = end;
  }
  SDL_FreeSurface(s);
}

}  // namespace

// Without a scene there is nothing to walk, so that is the only problem returned. A running
// transition is reported too, but the checks still go on with the screen as it is.
std::vector<std::string> screenStandardProblems(AppHarness& harness, const ScreenChecks& checks) {
  std::vector<std::string> problems;
  auto scene = harness.scene();
  if (!scene) return {"no scene is running"};
  if (harness.app().inTransition()) problems.push_back("a scene transition is still running");
  Measures measures;
  checkTree(*scene, checks, measures, problems);
  if (checks.background) checkBackground(harness.app(), problems);
  return problems;
}

// Adds one non-fatal failure per problem, so a single run lists them all. The screen width is
// included because the same screen may pass at one width and fail at another.
void expectScreenStandard(AppHarness& harness, const std::string& what, const ScreenChecks& checks) {
  for (const auto& problem : screenStandardProblems(harness, checks))
    ADD_FAILURE() << what << " (" << fmt(Screen::width()) << " wide): " << problem;
}

}  // namespace test_support
