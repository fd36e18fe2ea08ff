/*
 * Treats text as plain bytes in which 10xxxxxx continues a character and every other byte starts
 * one. Decoding takes the sequence length from the lead byte, while counting, trimming and cutting
 * need only the test for continuation bytes. No state is kept between calls.
 */
#include "Utf8.h"

namespace platform::utf8 {
namespace {
bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the sequence that starts with c, 0 for a stray byte.
int sequenceLength(unsigned char c) {
  if (c < 0x80) return 1;
  if ((c & 0xE0) == 0xC0) return 2;
  if ((c & 0xF0) == 0xE0) return 3;
  if ((c & 0xF8) == 0xF0) return 4;
  return 0;
}
}  // namespace

std::vector<std::uint32_t> decode(const std::string& text) {
  std::vector<std::uint32_t> out;
  for (std::size_t i = 0; i < text.size();) {
    auto c = static_cast<unsigned char>(text[i]);
    int n = sequenceLength(c);
    if (n == 0 || i + n > text.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // The mask keeps the payload bits of the lead byte: 5, 4 or 3 of them for n = 2, 3 or 4. E4 B8
    // AD starts as 4, becomes 0x138 and ends as 0x4E2D.
    std::uint32_t cp = n == 1 ? c : c & (0xFF >> (n + 1));
    bool ok = true;
    for (int k = 1; k < n; ++k) {
      auto cc = static_cast<unsigned char>(text[i + k]);
      if (!isContinuation(cc)) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (cc & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      // Skips one byte rather than n, so a valid character right after a broken lead byte is still
      // decoded.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += n;
  }
  return out;
}

std::size_t length(const std::string& text) {
  std::size_t n = 0;
  for (unsigned char c : text)
    if (!isContinuation(c)) ++n;
  return n;
}

void popBack(std::string& text) {
  while (!text.empty()) {
    auto c = static_cast<unsigned char>(text.back());
    text.pop_back();
    if (!isContinuation(c)) break;
  }
}

std::string prefix(const std::string& text, std::size_t count) {
  std::size_t i = 0, seen = 0;
  // Stops at the start byte of character count + 1, so the last kept character retains its
  // continuation bytes. A count beyond the end returns the whole text.
  for (; i < text.size(); ++i) {
    if (!isContinuation(static_cast<unsigned char>(text[i]))) {
      if (seen == count) break;
      ++seen;
    }
  }
  return text.substr(0, i);
}

std::vector<std::string> lines(const std::string& text) {
  // One line exists from the start, which keeps out.back() valid; empty text therefore gives one
  // empty line.
  std::vector<std::string> out(1);
  for (char c : text) {
    if (c == '\n')
      out.emplace_back();
    else
      out.back().push_back(c);
  }
  return out;
}

}  // namespace platform::utf8
