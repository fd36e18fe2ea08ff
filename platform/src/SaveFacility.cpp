/*
 * Stores one text record in a file, with the game's callback translating between tables and that
 * text. save passes its table to the callback, takes the "data" string from the answer and writes
 * it out; load reads the bytes and gives them to the same callback under "data". Both need a
 * successful init first and refuse to work without one. load moves a record that is no regular
 * file, is too large or makes the callback fail out of the way under another name.
 */
#include "platform/SaveFacility.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "AtomicFile.h"
#include "platform/Device.h"
#include "platform/Log.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

struct Setup {
  SaveFacility::Callback callback;
  std::string fileName;
  std::string facilityKey;  // ours alone: never logged, never written
};

// reset drops just the setup; the folder override and the cached path stay for the next init.
struct State {
  std::string folderOverride;
  std::string prefPath;  // SDL_GetPrefPath, asked once
  std::optional<Setup> setup;
};

State& state() {
  static State s;
  return s;
}

void report(const std::string& line) { Log::print("save facility: " + line); }

// The callback is the game's code: whatever it throws must not take the game down.
std::optional<nlohmann::json> callBack(const char* name, const nlohmann::json& values) {
  try {
    return state().setup->callback(SaveEvent{std::nullopt, name, values});
  } catch (const std::exception& e) {
    report(std::string("the ") + name + " callback failed: " + e.what());
    return std::nullopt;
  }
}

// Keeps what stands at the save path under another name, so that the next save starts afresh.
void setAside(const fs::path& record, const std::string& why) {
  if (auto aside = moveAside(record, Device::wallClockSeconds()))
    report("the stored record " + why + "; it is kept as " + aside->string());
  else
    report("the stored record " + why + ", and cannot be moved aside: " + record.string());
}

}  // namespace

// The override wins, then a non-empty environment variable, then the folder SDL picks. A failed
// SDL lookup is not cached, so the next call tries and reports again; until it succeeds the result
// is empty.
std::string SaveFacility::dataFolder() {
  auto& s = state();
  if (!s.folderOverride.empty()) return s.folderOverride;
  if (const char* env = std::getenv("LIFETRADER_DATA_DIR"); env && *env) return env;
  if (s.prefPath.empty()) {
    if (char* pref = SDL_GetPrefPath("LifeTrader", "LifeTrader")) {
      s.prefPath = pref;
      // SDL allocates this string and leaves it to the caller to free with SDL_free.
      SDL_free(pref);
    } else {
      report(std::string("no user data folder: ") + SDL_GetError());
    }
  }
  return s.prefPath;
}

void SaveFacility::setDataFolder(const std::string& folder) { state().folderOverride = folder; }

void SaveFacility::init(Callback callback, const std::string& fileName, const std::string& facilityKey) {
  if (!callback || fileName.empty()) {
    report("set up without a callback or a file name; nothing will be saved");
    // Drops an earlier setup as well, so later saves are refused instead of going to the old file.
    state().setup.reset();
    return;
  }
  state().setup = Setup{std::move(callback), fileName, facilityKey};
}

bool SaveFacility::isInitialised() { return state().setup.has_value(); }

std::string SaveFacility::filePath() {
  if (!isInitialised()) return {};
  const std::string folder = dataFolder();
  if (folder.empty()) return {};
  return (fs::path(folder) / state().setup->fileName).string();
}

bool SaveFacility::save(const nlohmann::json& table) {
  if (!isInitialised()) {
    report("save before set-up; nothing stored");
    return false;
  }
  const auto record = callBack("save", table);
  // Checked before the disk is touched, so a failed callback leaves the previous record as it was.
  if (!record || !record->is_object() || !record->contains("data") || !(*record)["data"].is_string()) {
    report("the save callback gave no record with a \"data\" text; the stored file is kept");
    return false;
  }
  const std::string path = filePath();
  if (path.empty()) return false;
  // The folder is made and the file written where the links lead, not where the link stands.
  const auto target = resolveLinks(path);
  if (!target) {
    report(path + " is a link that leads round in a loop; nothing stored");
    return false;
  }
  std::error_code ec;
  fs::create_directories(target->parent_path(), ec);
  if (ec) {
    report("cannot create the data folder " + target->parent_path().string() + ": " + ec.message());
    return false;
  }
  if (auto error = writeFileAtomically(*target, (*record)["data"].get_ref<const std::string&>())) {
    report(*error);
    return false;
  }
  return true;
}

std::optional<nlohmann::json> SaveFacility::load() {
  if (!isInitialised()) {
    report("load before set-up");
    return std::nullopt;
  }
  const std::string path = filePath();
  if (path.empty()) return std::nullopt;
  // A link loop is itself the thing in the way: moving it aside lets the next save work.
  const fs::path record = resolveLinks(path).value_or(fs::path(path));
  std::error_code ec;
  // Does not follow links, so a link still standing here (a loop) counts as existing but not as a
  // regular file, and is set aside below. A missing record is no error and is not reported.
  const fs::file_status status = fs::symlink_status(record, ec);
  if (!fs::exists(status)) return std::nullopt;
  if (!fs::is_regular_file(status)) {
    setAside(record, "is not a file");
    return std::nullopt;
  }
  std::ifstream in(record, std::ios::binary);
  std::string bytes;
  char chunk[64 * 1024];
  // Past the limit it is not one of ours: no need to read (and hold) the rest.
  while (bytes.size() <= kMaxRecordBytes && (in.read(chunk, sizeof chunk) || in.gcount() > 0))
    bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
  // The record stays in place here: a failed read says nothing about its contents.
  if (!in.is_open() || in.bad()) {
    report("cannot read " + record.string());
    return std::nullopt;
  }
  // Closed before it may be moved aside, as some systems refuse to rename an open file.
  in.close();
  // A record of exactly the limit is still accepted. The loop stops after the chunk that passes
  // it, so at most 64 KiB too much is held.
  if (bytes.size() > kMaxRecordBytes) {
    setAside(record, "is far larger than any saved record");
    return std::nullopt;
  }
  auto table = callBack("load", nlohmann::json{{"data", bytes}});
  if (!table) setAside(record, "cannot be read");
  return table;
}

void SaveFacility::reset() { state().setup.reset(); }

}  // namespace platform
