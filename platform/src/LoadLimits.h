// The bounds every loader of resource files holds a file to (internal to the platform layer).
// They lie far beyond anything our screens and animations use, and low enough that no later
// conversion (to float, to whole pixels) and no allocation made from a number can run away.
#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace platform::limits {

constexpr std::size_t kMaxFileBytes = 4 << 20;  // our largest file is some 40 KB
constexpr int kMaxJsonDepth = 64;               // our files nest a dozen levels at most
constexpr double kMaxCoordinate = 100'000;      // positions, sizes and offsets, in design units
constexpr double kMaxScale = 100;
constexpr double kMaxAnchor = 100;
constexpr double kMaxFontSize = 1000;
constexpr long long kMaxZ = 1'000'000;

// Parses JSON text nested at most kMaxJsonDepth deep (a deeper value cannot be copied or walked
// without risking the stack). nullopt with the reason when the text is malformed or too deep.
struct ParsedJson {
  std::optional<nlohmann::json> doc;
  std::string fault;  // why there is no document
};
ParsedJson parseJson(const std::string& text, bool allowComments);

// The reason a loader gives for a number out of its range: "key" is <value>, out of its range ...
std::string outOfRange(const char* key, const nlohmann::json& value, double lo, double hi);

// Reads a resource of at most kMaxFileBytes; `fault` says why there is no text.
struct ReadText {
  std::optional<std::string> text;
  std::string fault;
};
ReadText readResource(const std::string& path);

}  // namespace platform::limits
