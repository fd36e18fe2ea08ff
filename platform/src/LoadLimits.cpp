/*
 * Checks the size of a resource and the nesting of its JSON before the costly step that follows,
 * and returns failures as text for the caller to log.
 */
#include "LoadLimits.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/FileUtils.h"

namespace platform::limits {

namespace {

// Whether brackets nest deeper than `limit` anywhere in the text (those inside strings and
// comments do not count). A scan, so that a hostile file costs no parse at all.
bool nestsDeeperThan(const std::string& text, int limit, bool allowComments) {
  int depth = 0;
  for (std::size_t i = 0, n = text.size(); i < n; ++i) {
    const char c = text[i];
    if (c == '"') {
      // The character after a backslash is skipped, so an escaped quote does not end the string.
      for (++i; i < n && text[i] != '"'; ++i)
        if (text[i] == '\\') ++i;
    } else if (c == '[' || c == '{') {
      // With a limit of 64, the 64th open bracket passes and the 65th ends the scan.
      if (++depth > limit) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    } else if (allowComments && c == '/' && i + 1 < n && text[i + 1] == '/') {
      i = text.find('\n', i);
      if (i == std::string::npos) break;
    } else if (allowComments && c == '/' && i + 1 < n && text[i + 1] == '*') {
      i = text.find("*/", i + 2);
      if (i == std::string::npos) break;
      ++i;
    }
  }
  return false;
}

}  // namespace

ParsedJson parseJson(const std::string& text, bool allowComments) {
  if (nestsDeeperThan(text, kMaxJsonDepth, allowComments))
    return {std::nullopt, "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels"};
  // With exceptions off, malformed text comes back as a discarded value instead of a throw.
  auto doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false, allowComments);
  if (doc.is_discarded()) return {std::nullopt, "not valid JSON"};
  return {std::move(doc), {}};
}

std::string outOfRange(const char* key, const nlohmann::json& value, double lo, double hi) {
  char range[64];
  std::snprintf(range, sizeof range, "%g to %g", lo, hi);
  return std::string("\"") + key + "\" is " + value.dump() + ", out of its range " + range;
}

ReadText readResource(const std::string& path) {
  auto full = FileUtils::fullPath(path);
  if (!full) return {std::nullopt, "file not found"};
  std::error_code ec;
  // Asked first so that a huge file is not read at all. When the size cannot be told, the check
  // after reading decides.
  const auto size = std::filesystem::file_size(*full, ec);
  if (!ec && size > kMaxFileBytes)
    return {std::nullopt, "larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB"};
  auto text = FileUtils::readFile(*full);
  if (!text) return {std::nullopt, "cannot be read"};
  if (text->size() > kMaxFileBytes) return {std::nullopt, "larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB"};
  return {std::move(text), {}};
}

}  // namespace platform::limits
