/*
 * Replaces a file's contents, follows links to the path behind them and renames a file out of the
 * way, using POSIX calls. New bytes go to a neighbouring temporary file first and reach the real
 * name only by a rename. Writing and moving aside both end by syncing the parent folder. Failures
 * come back as return values: a message, or nullopt.
 */
#include "AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace fs = std::filesystem;

namespace platform {
namespace {

std::string reason(const std::string& what) { return what + ": " + std::strerror(errno); }

// Makes a finished rename survive a power cut.
void syncFolder(const fs::path& folder) {
  // A bare file name has an empty parent path, which stands for the current folder.
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::optional<std::string> writeFileAtomically(const fs::path& file, std::string_view bytes) {
  const fs::path tmp = fs::path(file) += ".tmp";
  std::FILE* out = std::fopen(tmp.c_str(), "wb");
  if (!out) return reason("cannot create " + tmp.string());
  std::optional<std::string> error;
  // fsync reaches only what the kernel already holds, so stdio's own buffer has to be flushed
  // first.
  if (std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size() || std::fflush(out) != 0)
    error = reason("cannot write " + tmp.string());
  else if (::fsync(::fileno(out)) != 0)
    error = reason("cannot flush " + tmp.string());
  if (std::fclose(out) != 0 && !error) error = reason("cannot close " + tmp.string());
  // Reached with no error so far, because a short write must not replace the old file.
  if (!error && std::rename(tmp.c_str(), file.c_str()) != 0) error = reason("cannot replace " + file.string());
  if (error) {
    std::error_code ignored;
    fs::remove(tmp, ignored);
    return error;
  }
  syncFolder(file.parent_path());
  return std::nullopt;
}

std::optional<fs::path> resolveLinks(const fs::path& file) {
  constexpr int kMaxHops = 40;  // as the kernel allows
  fs::path p = file;
  for (int hop = 0; hop < kMaxHops; ++hop) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(p, ec))) return p;
    const fs::path target = fs::read_symlink(p, ec);
    if (ec) return std::nullopt;
    // A relative target counts from the link's folder: /a/s pointing to b/t gives /a/b/t.
    p = target.is_absolute() ? target : p.parent_path() / target;
  }
  return std::nullopt;
}

std::optional<fs::path> moveAside(const fs::path& file, long long seconds) {
  const std::string base = file.string() + ".bad-" + std::to_string(seconds);
  for (int attempt = 1; attempt < 1000; ++attempt) {
    fs::path target = attempt == 1 ? fs::path(base) : fs::path(base + "-" + std::to_string(attempt));
    // link + unlink instead of rename: link never replaces an existing file.
    if (::link(file.c_str(), target.c_str()) == 0) {
      ::unlink(file.c_str());
      syncFolder(file.parent_path());
      return target;
    }
    if (errno == EEXIST) continue;
    // A file system without hard links: rename, having made sure the name is free.
    std::error_code ec;
    // rename would overwrite, so a name that can't be checked counts as taken.
    if (fs::exists(target, ec) || ec) continue;
    if (std::rename(file.c_str(), target.c_str()) != 0) return std::nullopt;
    syncFolder(file.parent_path());
    return target;
  }
  return std::nullopt;
}

}  // namespace platform
