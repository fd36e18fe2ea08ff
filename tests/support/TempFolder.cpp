/*
 * Ties a folder on disk to the life of one object and points the save facility at it. That
 * facility is shared by the whole process, so only one of these objects should live at a time.
 */
#include "support/TempFolder.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "platform/SaveFacility.h"

namespace fs = std::filesystem;

namespace test_support {

TempFolder::TempFolder() {
  std::string pattern = "/tmp/lifetrader-test-XXXXXX";
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
  path_ = pattern;
  platform::SaveFacility::reset();
  platform::SaveFacility::setDataFolder(path_.string());
}

TempFolder::~TempFolder() {
  platform::SaveFacility::reset();
  platform::SaveFacility::setDataFolder("");
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

void TempFolder::write(std::string_view name, std::string_view bytes) const {
  const fs::path target = file(name);
  fs::create_directories(target.parent_path());
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A failed open also leaves the stream in a failed state, so this one test covers both opening
  // and writing.
  if (!out) throw std::runtime_error("cannot write " + target.string());
}

std::optional<std::string> TempFolder::read(std::string_view name) const {
  std::ifstream in(file(name), std::ios::binary);
  // A missing file gives nullopt, while an empty one gives an empty string.
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool TempFolder::exists(std::string_view name) const {
  std::error_code ec;
  return fs::exists(file(name), ec);
}

std::vector<std::string> TempFolder::fileNames() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(path_)) names.push_back(entry.path().filename().string());
  // The directory iterator promises no order, so sorting keeps comparisons in tests stable.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace test_support
