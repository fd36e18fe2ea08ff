#include "LoadLimits.h"

#include <filesystem>
#include <system_error>

#include "platform/FileUtils.h"

namespace platform::limits {

ParsedJson parseJson(const std::string& text, bool allowComments) {
  bool tooDeep = false;
  auto doc = nlohmann::json::parse(
      text,
      [&tooDeep](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (depth > kMaxJsonDepth) tooDeep = true;
        return !tooDeep;
      },
      /*allow_exceptions=*/false, allowComments);
  if (tooDeep) return {std::nullopt, "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels"};
  if (doc.is_discarded()) return {std::nullopt, "not valid JSON"};
  return {std::move(doc), {}};
}

ReadText readResource(const std::string& path) {
  auto full = FileUtils::fullPath(path);
  if (!full) return {std::nullopt, "file not found"};
  std::error_code ec;
  const auto size = std::filesystem::file_size(*full, ec);
  if (!ec && size > kMaxFileBytes)
    return {std::nullopt, "larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB"};
  auto text = FileUtils::readFile(*full);
  if (!text) return {std::nullopt, "cannot be read"};
  if (text->size() > kMaxFileBytes) return {std::nullopt, "larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB"};
  return {std::move(text), {}};
}

}  // namespace platform::limits
