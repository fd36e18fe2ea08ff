// Resource lookup without the missing-file notice, for probes such as the default font.
#pragma once
#include <optional>
#include <string>

namespace platform {
std::optional<std::string> findResource(const std::string& relative);
}
