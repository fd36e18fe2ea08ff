/*
 * Loads bitmap fonts from text files and keeps them by the path they were asked for. A request
 * looks in the cache, then reads the file and hands its text to the parser, which splits each line
 * into a tag and its pairs and collects line height, page paths and glyphs. Failures are cached as
 * nullptr too, so a path is tried once until the cache is cleared.
 */
#include "BitmapFont.h"

#include <charconv>
#include <filesystem>
#include <map>
#include <sstream>

#include "platform/FileUtils.h"
#include "platform/Log.h"

namespace platform {
namespace {

std::map<std::string, std::shared_ptr<const BitmapFontData>>& fonts() {
  static std::map<std::string, std::shared_ptr<const BitmapFontData>> f;
  return f;
}

// Splits `key=value key="quoted value"` pairs after the tag of a line.
std::map<std::string, std::string> attributes(const std::string& line, std::string& tag) {
  std::map<std::string, std::string> out;
  std::size_t i = 0, n = line.size();
  auto skipSpace = [&] {
    while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
  };
  skipSpace();
  std::size_t start = i;
  while (i < n && line[i] != ' ' && line[i] != '\t') ++i;
  tag = line.substr(start, i - start);
  while (i < n) {
    skipSpace();
    start = i;
    while (i < n && line[i] != '=' && line[i] != ' ') ++i;
    std::string key = line.substr(start, i - start);
    if (i >= n || line[i] != '=') continue;
    ++i;
    std::string value;
    // Quotes let a value hold spaces: file="my font.png" gives my font.png.
    if (i < n && line[i] == '"') {
      std::size_t close = line.find('"', i + 1);
      // An unclosed quote takes the rest of the line, and i then passes n, which ends the loop.
      if (close == std::string::npos) close = n;
      value = line.substr(i + 1, close - i - 1);
      i = close + 1;
    } else {
      start = i;
      while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
      value = line.substr(start, i - start);
    }
    if (!key.empty()) out[key] = value;
  }
  return out;
}

// A missing key, a value that doesn't start with a number and a number too big for int all give 0;
// 12px gives 12.
int toInt(const std::map<std::string, std::string>& a, const char* key) {
  auto it = a.find(key);
  if (it == a.end()) return 0;
  int v = 0;
  std::from_chars(it->second.data(), it->second.data() + it->second.size(), v);
  return v;
}

}  // namespace

bool isBitmapFontName(const std::string& font) {
  return font.size() >= 4 && font.compare(font.size() - 4, 4, ".fnt") == 0;
}

std::shared_ptr<const BitmapFontData> parseBitmapFont(const std::string& text, const std::string& folder) {
  auto font = std::make_shared<BitmapFontData>();
  std::istringstream in(text);
  std::string line, tag;
  while (std::getline(in, line)) {
    auto a = attributes(line, tag);
    if (tag == "common") {
      font->lineHeight = static_cast<float>(toInt(a, "lineHeight"));
    } else if (tag == "page") {
      int id = toInt(a, "id");
      // The range keeps a wild id from growing the list past 256 entries.
      if (id < 0 || id > 255 || !a.count("file")) continue;
      // Pages may come in any order: id 2 first makes three entries, with 0 and 1 empty until
      // their lines come.
      if (font->pages.size() <= static_cast<std::size_t>(id)) font->pages.resize(id + 1);
      font->pages[id] = (std::filesystem::path(folder) / a["file"]).lexically_normal().string();
    } else if (tag == "char") {
      BitmapGlyph g{toInt(a, "x"),       toInt(a, "y"),       toInt(a, "width"),    toInt(a, "height"),
                    toInt(a, "xoffset"), toInt(a, "yoffset"), toInt(a, "xadvance"), toInt(a, "page")};
      font->glyphs[static_cast<std::uint32_t>(toInt(a, "id"))] = g;
    }
  }
  if (font->pages.empty() || font->glyphs.empty() || font->lineHeight <= 0) return nullptr;
  return font;
}

std::shared_ptr<const BitmapFontData> bitmapFont(const std::string& path) {
  if (auto it = fonts().find(path); it != fonts().end()) return it->second;
  std::shared_ptr<const BitmapFontData> font;
  if (auto full = FileUtils::fullPath(path)) {
    if (auto text = FileUtils::readFile(*full)) {
      font = parseBitmapFont(*text, std::filesystem::path(*full).parent_path().string());
      if (!font) Log::print("bitmap font " + path + ": not a usable BMFont text file");
    }
  }
  fonts()[path] = font;
  return font;
}

// Fonts already handed out live on through their shared pointers.
void clearBitmapFonts() { fonts().clear(); }

}  // namespace platform
