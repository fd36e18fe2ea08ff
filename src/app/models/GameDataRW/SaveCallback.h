// The save facility's encode/decode callback: the table as JSON text, encrypted with XXTEA
// under the build's save cipher key, is the stored record's "data" (the raw cipher bytes).
#pragma once
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/SaveFacility.h"

// "save": {"data": cipher text} for the table in `values`.
// "load": the table decoded from `values`["data"], or nothing when it does not decrypt under
// the key or is not a JSON object (the facility then moves the file aside).
// An error code or any other name: nothing.
std::optional<nlohmann::json> saveCallback(const platform::SaveEvent& event);
