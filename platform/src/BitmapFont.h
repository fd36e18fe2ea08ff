// Bitmap fonts in the AngelCode BMFont text format: "info", "common", "page" and "char" lines;
// the page pictures lie beside the .fnt file. Glyphs are looked up by Unicode code point.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

struct BitmapGlyph {
  int x = 0, y = 0, width = 0, height = 0;
  int xoffset = 0, yoffset = 0, xadvance = 0;
  int page = 0;
};

struct BitmapFontData {
  float lineHeight = 0;
  std::vector<std::string> pages;  // full paths, by page id
  std::unordered_map<std::uint32_t, BitmapGlyph> glyphs;
};

bool isBitmapFontName(const std::string& font);
// Parses the text of a .fnt file; `folder` is where its pictures lie. nullptr when unusable.
std::shared_ptr<const BitmapFontData> parseBitmapFont(const std::string& text, const std::string& folder);
// Loads (once) a font by resource path; nullptr (logged once) when missing or malformed.
std::shared_ptr<const BitmapFontData> bitmapFont(const std::string& path);
void clearBitmapFonts();

}  // namespace platform
