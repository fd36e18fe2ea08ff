/*
 * Stores one record in the scratch folder, runs the game's load over it and aborts through check()
 * on the first broken promise. loadAndCheck takes the verdict `readable` from its caller, so the
 * loader is measured against a decision made outside it. The loaded values live in static models
 * shared by the whole process, so set-up comes first and the folder is emptied before each record
 * is written. Range checks and the save-and-load round trip follow on both branches.
 */
#include "SaveOracle.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "app/models/Chengjiu/Chengjiu_chezi.h"
#include "app/models/Chengjiu/Chengjiu_fangzi.h"
#include "app/models/Chengjiu/Chengjiu_meizi.h"
#include "app/models/GameData/GameData.h"
#include "app/models/GameDataRW/GameDataRW.h"
#include "app/models/GameDataRW/SaveCallback.h"
#include "app/models/LoginDay/LoginDay.h"
#include "app/models/Mingci/Mingci.h"
#include "app/models/VeskJiangquan/VeskJiangquan.h"
#include "app/models/Warehouse_Ewai/Warehouse_Ewai_dulvar.h"
#include "app/models/Warehouse_Ewai/Warehouse_Ewai_tuhao.h"
#include "build_settings.h"
#include "platform/Device.h"
#include "platform/SaveFacility.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace fuzz {
namespace {

std::string readBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The model class is passed as a type because its counts are read through a static getter; tiers
// start at 1, not 0.
template <class Counts>
void checkCounts(const char* name) {
  for (int tier = 1; tier <= 10; ++tier) {
    const int n = Counts::getIndex_Value(tier);
    check(n >= 0 && n <= GameDataRW::kMaxWholeNumber, std::string(name) + " count out of range");
  }
}

void checkRanges() {
  constexpr int kMax = GameDataRW::kMaxWholeNumber;
  check(LoginDay::get() >= 1 && LoginDay::get() <= LoginDay::MAX_DAY, "sign-in day out of range");
  check(LoginDay::getGiftTime_() >= 0, "gift time before 1970");
  check(Warehouse_Ewai_dulvar::get_dulvar_huocang() >= 0 && Warehouse_Ewai_dulvar::get_dulvar_huocang() <= 100,
        "earned holds out of range");
  check(Warehouse_Ewai_tuhao::get_tuhao_huocang() >= 0 && Warehouse_Ewai_tuhao::get_tuhao_huocang() <= kMax,
        "premium holds out of range");
  check(VeskJiangquan::get() >= 0 && VeskJiangquan::get() <= kMax, "vouchers out of range");
  check(Mingci::get() >= 1 && Mingci::get() <= kMax, "rank number out of range");
  checkCounts<Chengjiu_fangzi>("house");
  checkCounts<Chengjiu_chezi>("car");
  checkCounts<Chengjiu_meizi>("date");
}

// The static initialiser runs on the first call only. The fixed clock keeps a result from
// depending on the day an input is replayed.
void setUpOnce() {
  static const bool ready = [] {
    platform::Device::setWallClockOverride([] { return 1'700'000'000LL; });
    platform::SaveFacility::setDataFolder(scratch().string());
    platform::SaveFacility::init(saveCallback, "data.txt", std::string(build_settings::kSaveFacilityKey));
    return true;
  }();
  (void)ready;
}

}  // namespace

bool isSaveDocument(const std::string& text) {
  int deepest = 0;
  // With exceptions off, bad text gives a discarded value instead of a throw. The callback returns
  // true to keep every value and only records depth: {} reports 0, {"a":1} reports 1.
  const json doc = json::parse(
      text,
      [&deepest](int depth, json::parse_event_t, json&) {
        deepest = std::max(deepest, depth);
        return true;
      },
      /*allow_exceptions=*/false);
  return !doc.is_discarded() && doc.is_object() && deepest <= 64;
}

void loadAndCheck(const std::string& stored, bool readable, const std::string& expectedTable) {
  setUpOnce();
  clearScratch();
  clearLog();
  const fs::path file = scratch() / "data.txt";
  // The temporary stream closes at the end of this statement, so the whole record is in the file
  // before the load reads it.
  std::ofstream(file, std::ios::binary).write(stored.data(), static_cast<std::streamsize>(stored.size()));

  GameDataRW::readAllData();

  if (readable) {
    check(fs::exists(file), "a readable record was moved away");
    check(readBytes(file) == stored, "loading changed the stored record");
    check(GameData() == json::parse(expectedTable), "the loaded table is not the document");
  } else {
    check(!fs::exists(file), "an unreadable record was left in place");
    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(scratch())) aside.push_back(entry.path());
    // rfind from position 0 is a prefix test. The count of one relies on the folder having been
    // emptied first.
    check(aside.size() == 1 && aside[0].filename().string().rfind("data.txt.bad-", 0) == 0,
          "an unreadable record was not moved aside once");
    check(readBytes(aside[0]) == stored, "the record moved aside is not byte for byte the stored one");
    check(GameData().empty(), "an unreadable record filled the table");
    fs::remove(aside[0]);
  }
  // An empty table must give legal values too, such as a sign-in day of at least 1.
  checkRanges();

  // The table survives a save and a load unchanged (with the record just written).
  GameDataRW::writeMingci();
  const auto back = platform::SaveFacility::load();
  // fail() does not return, so the dereference below is reached only with a value.
  check(back.has_value(), "a saved table cannot be loaded again");
  check(*back == GameData(), "a saved table loads back different");
}

}  // namespace fuzz
