// File operations of the save facility that never leave a torn or lost file behind.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Writes "<file>.tmp", flushes it to the disk and renames it over `file`. On failure `file` is
// untouched, the temporary file removed, and the reason returned.
std::optional<std::string> writeFileAtomically(const std::filesystem::path& file, std::string_view bytes);

// The path that `file` stands for once the links at its last component are followed (a link
// whose target is missing gives that target). nullopt when the links go round in a loop.
std::optional<std::filesystem::path> resolveLinks(const std::filesystem::path& file);

// Renames `file` to "<file>.bad-<seconds>" (with "-2", "-3", ... when that name is taken).
// Returns the new path, or nullopt when the rename failed.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file, long long seconds);

}  // namespace platform
