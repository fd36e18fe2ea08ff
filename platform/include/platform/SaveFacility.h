// The key-value save facility. The game hands it a callback that turns a table into a stored
// record ("save") and a stored record back into a table ("load"); the facility keeps the record
// in one file in the data folder.
//
// The record is a JSON object {"data": <bytes>}; the file holds exactly the bytes of "data".
// Writes are atomic (temporary file, flush, rename), so a crash leaves the old or the new file,
// never a torn one. A stored file that the callback cannot read is moved aside (".bad-<time>")
// the first time it is found unreadable, never overwritten in place and never deleted; so is a
// folder or anything else that is not a file, and a file over kMaxRecordBytes (never read).
// When the save file is a link, the record is the link's target: it is read, written (atomically,
// beside the target) and moved aside there, and the link stays.
#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

struct SaveEvent {
  std::optional<int> errorCode;  // set when the facility itself failed
  std::string name;              // "save" or "load"
  nlohmann::json values;         // save: the table; load: the stored record {"data": bytes}
};

class SaveFacility {
 public:
  // Far above any record the game writes (a few hundred bytes).
  static constexpr std::size_t kMaxRecordBytes = 1 << 20;

  using Callback = std::function<std::optional<nlohmann::json>(const SaveEvent&)>;

  // The folder of the save files: --data-dir / LIFETRADER_DATA_DIR if set, else SDL_GetPrefPath.
  static std::string dataFolder();
  static void setDataFolder(const std::string& folder);  // "" = back to the default

  // Must come before any save or load. `facilityKey` is kept by the facility only.
  static void init(Callback callback, const std::string& fileName, const std::string& facilityKey);
  static bool isInitialised();
  // Passes the table through the callback as "save" and stores the returned record's "data".
  // Returns false (logged) when the callback gave nothing or the write failed.
  static bool save(const nlohmann::json& table);
  // Reads the stored record and passes it through the callback as "load"; nullopt when there is
  // no file, it cannot be read, or the callback gave nothing (then the file is moved aside).
  static std::optional<nlohmann::json> load();
  static std::string filePath();
  static void reset();  // forget the set-up (tests); the data folder stays as set
};

}  // namespace platform
