#include "platform/SaveFacility.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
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

}  // namespace

std::string SaveFacility::dataFolder() {
  auto& s = state();
  if (!s.folderOverride.empty()) return s.folderOverride;
  if (const char* env = std::getenv("LIFETRADER_DATA_DIR"); env && *env) return env;
  if (s.prefPath.empty()) {
    if (char* pref = SDL_GetPrefPath("LifeTrader", "LifeTrader")) {
      s.prefPath = pref;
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
  if (!record || !record->is_object() || !record->contains("data") || !(*record)["data"].is_string()) {
    report("the save callback gave no record with a \"data\" text; the stored file is kept");
    return false;
  }
  const std::string path = filePath();
  if (path.empty()) return false;
  std::error_code ec;
  fs::create_directories(fs::path(path).parent_path(), ec);
  if (ec) {
    report("cannot create the data folder " + fs::path(path).parent_path().string() + ": " + ec.message());
    return false;
  }
  if (auto error = writeFileAtomically(path, (*record)["data"].get_ref<const std::string&>())) {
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
  std::error_code ec;
  if (path.empty() || !fs::exists(path, ec)) return std::nullopt;
  if (!fs::is_regular_file(path, ec)) {
    report(path + " is not a file");
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::string bytes(std::istreambuf_iterator<char>(in), {});
  if (!in || in.bad()) {
    report("cannot read " + path);
    return std::nullopt;
  }
  in.close();
  auto table = callBack("load", nlohmann::json{{"data", bytes}});
  if (!table) {
    if (auto aside = moveAside(path, Device::wallClockSeconds()))
      report("the stored record cannot be read; it is kept as " + aside->string());
    else
      report("the stored record cannot be read, nor moved aside: " + path);
  }
  return table;
}

void SaveFacility::reset() { state().setup.reset(); }

}  // namespace platform
