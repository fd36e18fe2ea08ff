// UTF-8 helpers: code points for glyph lookup, character counts and removal of the last character.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform::utf8 {

// Decodes text into code points; malformed bytes become U+FFFD.
std::vector<std::uint32_t> decode(const std::string& text);
std::size_t length(const std::string& text);
// Removes the last character (not just the last byte).
void popBack(std::string& text);
// The first `count` characters.
std::string prefix(const std::string& text, std::size_t count);
// Splits at '\n'.
std::vector<std::string> lines(const std::string& text);

}  // namespace platform::utf8
