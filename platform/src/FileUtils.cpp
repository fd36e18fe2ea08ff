/*
 * Turns resource names into file paths by trying the search paths in the order they were added,
 * and reads the files found. findResource() does the lookup and remembers hits; fullPath() adds a
 * log line for a missing name, and readFile() builds on that. Paths, remembered hits and reported
 * names share one State.
 */
#include "platform/FileUtils.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <system_error>
#include <unordered_map>

#include "FileLookup.h"
#include "platform/Log.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

struct State {
  std::vector<std::string> paths;
  std::unordered_map<std::string, std::string> resolved;  // relative -> full path
  std::set<std::string> reportedMissing;
};

State& state() {
  static State s;
  return s;
}

const fs::path& executableFolder() {
  static const fs::path folder = [] {
    // The error_code overload does not throw on a failed read; the folder is then empty and
    // candidates() leaves it out.
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
  }();
  return folder;
}

bool isRegularFile(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

std::string withSlash(std::string folder) {
  // "res" and "res/" become the same entry, so addSearchPath() sees the second as a duplicate.
  if (!folder.empty() && folder.back() != '/') folder.push_back('/');
  return folder;
}

// The places a search-path entry stands for, in the order they are tried.
std::vector<fs::path> candidates(const std::string& entry) {
  fs::path p(entry);
  if (p.is_absolute()) return {p};
  std::vector<fs::path> out;
  // With the program in /opt/game, the entry "res/" stands for /opt/game/res/ first, then res/
  // under the working directory.
  if (!executableFolder().empty()) out.push_back(executableFolder() / p);
  out.push_back(p);
  return out;
}

}  // namespace

void FileUtils::addSearchPath(const std::string& folder) {
  auto& s = state();
  std::string entry = withSlash(folder);
  for (const auto& existing : s.paths)
    if (existing == entry) return;
  s.paths.push_back(entry);
  // A name may resolve differently under the new list, so remembered hits are dropped.
  s.resolved.clear();
}

const std::vector<std::string>& FileUtils::searchPaths() { return state().paths; }

void FileUtils::clearSearchPaths() {
  auto& s = state();
  s.paths.clear();
  s.resolved.clear();
}

std::optional<std::string> findResource(const std::string& relative) {
  if (relative.empty()) return std::nullopt;
  auto& s = state();
  if (auto it = s.resolved.find(relative); it != s.resolved.end()) {
    // A remembered file may have been deleted since; the entry is then erased and the search runs
    // afresh.
    if (isRegularFile(it->second)) return it->second;
    s.resolved.erase(it);
  }
  fs::path rel(relative);
  std::optional<std::string> found;
  if (rel.is_absolute()) {
    if (isRegularFile(rel)) found = rel.string();
  } else {
    for (const auto& entry : s.paths) {
      for (const auto& base : candidates(entry)) {
        fs::path full = base / rel;
        if (isRegularFile(full)) {
          found = full.lexically_normal().string();
          break;
        }
      }
      if (found) break;
    }
    // Last resort for a relative name: the working directory itself.
    if (!found && isRegularFile(rel)) found = rel.string();
  }
  // Only hits are stored, so a file that appears later is found on the next call.
  if (found) s.resolved[relative] = *found;
  return found;
}

std::optional<std::string> FileUtils::fullPath(const std::string& relative) {
  auto found = findResource(relative);
  // insert() reports true only for a new name, so each missing name is logged once, even after the
  // search paths change.
  if (!found && !relative.empty() && state().reportedMissing.insert(relative).second)
    Log::print("missing resource: " + relative);
  return found;
}

std::optional<std::string> FileUtils::readFile(const std::string& relative) {
  auto full = fullPath(relative);
  if (!full) return std::nullopt;
  std::ifstream in(*full, std::ios::binary);
  if (!in) {
    Log::print("cannot read resource: " + *full);
    return std::nullopt;
  }
  std::ostringstream out;
  // An empty file gives an empty string, distinct from the nullopt of a failure.
  out << in.rdbuf();
  return out.str();
}

std::string FileUtils::defaultFontPath() {
  static const char* kSystemFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
  if (isRegularFile(kSystemFont)) return kSystemFont;
  if (auto bundled = findResource("fonts/wqy-microhei.ttc")) return *bundled;
  // Returned even when no font file was found, so the caller must cope with a path that does not
  // open.
  return kSystemFont;
}

}  // namespace platform
