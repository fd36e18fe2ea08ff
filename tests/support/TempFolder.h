// A temporary folder under /tmp for one test, removed with everything in it at the end. It is
// also the save facility's data folder while it lives, and the facility starts unset.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace test_support {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path file(std::string_view name) const { return path_ / name; }
  // Writes (creating folders on the way) or reads a file below the folder.
  void write(std::string_view name, std::string_view bytes) const;
  std::optional<std::string> read(std::string_view name) const;
  bool exists(std::string_view name) const;
  // Names of the files directly in the folder, sorted.
  std::vector<std::string> fileNames() const;

 private:
  std::filesystem::path path_;
};

}  // namespace test_support
