// Resource search paths. Every resource path of the game is relative to them ("res/" first).
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace platform {

class FileUtils {
 public:
  // Adds a folder to search (relative folders are tried against the executable's folder, then
  // the current folder). Adding one twice has no effect.
  static void addSearchPath(const std::string& folder);
  static const std::vector<std::string>& searchPaths();
  static void clearSearchPaths();
  // The full path of an existing resource, or nullopt. A missing resource is logged once.
  static std::optional<std::string> fullPath(const std::string& relative);
  static std::optional<std::string> readFile(const std::string& relative);
  // The CJK font used when a label names no font.
  static std::string defaultFontPath();
};

}  // namespace platform
