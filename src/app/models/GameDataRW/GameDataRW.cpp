/*
 * Copies records between the GameData table and the models that hold them while the game runs.
 * Reading goes from the save facility into GameData, then through stored and a type and range
 * check into a model's setter. Writing goes from a model's getter into GameData and then through
 * save, which stores the whole table. The read and write templates carry the shared steps, so a
 * record's own functions mostly name its key, range and accessors. loadGameData has to run before
 * the single reads, since they look only at GameData.
 */
#include "app/models/GameDataRW/GameDataRW.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "app/models/Chengjiu/Chengjiu_chezi.h"
#include "app/models/Chengjiu/Chengjiu_fangzi.h"
#include "app/models/Chengjiu/Chengjiu_meizi.h"
#include "app/models/FirstLoginRecord/FirstLoginRecord.h"
#include "app/models/GameData/GameData.h"
#include "app/models/LoginDay/LoginDay.h"
#include "app/models/Mingci/Mingci.h"
#include "app/models/MusicAndSound/MusicAndSound.h"
#include "app/models/TeachShown/TeachShown.h"
#include "app/models/VeskJiangquan/VeskJiangquan.h"
#include "app/models/Warehouse_Ewai/Warehouse_Ewai_chuzu.h"
#include "app/models/Warehouse_Ewai/Warehouse_Ewai_dulvar.h"
#include "app/models/Warehouse_Ewai/Warehouse_Ewai_tuhao.h"
#include "app/models/Yimai/CheziYimai.h"
#include "app/models/Yimai/FangziYimai.h"
#include "app/models/Yimai/MeiziYimai.h"
#include "app/models/YipinglunDialog/YipinglunDialog.h"
#include "platform/SaveFacility.h"

namespace {

using nlohmann::json;

// Length of each tier array that is written, and the most elements taken from one that is read.
constexpr int kTiers = 10;
constexpr std::int64_t kMax = GameDataRW::kMaxWholeNumber;

namespace key {
// These strings are the names inside existing save files; changing one makes the old record look
// absent, and its model then keeps the value it had.
constexpr const char* first_LoginRecord = "first_LoginRecord";
constexpr const char* music_on = "music_on";
constexpr const char* sound_on = "sound_on";
constexpr const char* dulvar_huocang = "dulvar_huocang";
constexpr const char* tuhao_huocang = "tuhao_huocang";
constexpr const char* loginDay = "loginDay";
constexpr const char* giftTime = "giftTime";
constexpr const char* vesk_Jiangquan = "vesk_Jiangquan";
constexpr const char* teach_shown = "teach_shown";
constexpr const char* yi_pinglun_ = "yi_pinglun_";
constexpr const char* fangzi_yimai_ = "fangzi_yimai_";
constexpr const char* chezi_yimai_ = "chezi_yimai_";
constexpr const char* meizi_yimai_ = "meizi_yimai_";
constexpr const char* chengjiu_fangzi_ = "chengjiu_fangzi_";
constexpr const char* chengjiu_chezi_ = "chengjiu_chezi_";
constexpr const char* chengjiu_meizi_ = "chengjiu_meizi_";
constexpr const char* ming_ci_ = "ming_ci_";
}  // namespace key

void save() { platform::SaveFacility::save(GameData()); }

// The value under `name` in GameData, or nullptr when the key is absent.
const json* stored(const char* name) {
  const json& table = GameData();
  if (!table.is_object()) return nullptr;
  const auto it = table.find(name);
  return it == table.end() ? nullptr : &*it;
}

std::optional<bool> asBool(const json* v) {
  if (v && v->is_boolean()) return v->get<bool>();
  return std::nullopt;
}

// A JSON integer within [lo, hi]; fractions, text and numbers out of range give nothing.
std::optional<std::int64_t> asWhole(const json* v, std::int64_t lo, std::int64_t hi) {
  // The library counts both signed and unsigned integers here, but not 3.0, which it stores as a
  // floating-point number.
  if (!v || !v->is_number_integer()) return std::nullopt;
  std::int64_t n = 0;
  // Parsed numbers without a minus sign are stored as unsigned. The upper bound is compared before
  // the cast, because 18446744073709551615 would otherwise turn into -1. This needs hi to be zero
  // or more, since a negative hi would become a huge unsigned limit.
  if (v->is_number_unsigned()) {
    const auto u = v->get<std::uint64_t>();  // may lie beyond int64
    if (u > static_cast<std::uint64_t>(hi)) return std::nullopt;
    n = static_cast<std::int64_t>(u);
  } else {
    n = v->get<std::int64_t>();
  }
  // Also applies the lower bound to values from the unsigned branch, for example a 0 where lo is
  // 1.
  if (n < lo || n > hi) return std::nullopt;
  return n;
}

template <class Set>
void readBool(const char* name, Set set) {
  if (const auto b = asBool(stored(name))) set(*b);
}

template <class Set>
void readWhole(const char* name, std::int64_t lo, std::int64_t hi, Set set) {
  if (const auto n = asWhole(stored(name), lo, hi)) set(*n);
}

// Element i of the array is tier i + 1; only the first ten elements count, each on its own.
template <class Element, class Set>
void readTiers(const char* name, Element element, Set set) {
  const json* array = stored(name);
  if (!array || !array->is_array()) return;
  // A short array sets only the tiers it has: with three elements, tiers 1 to 3 may change and 4
  // to 10 keep their values. Elements past the tenth are ignored.
  const std::size_t n = std::min<std::size_t>(array->size(), kTiers);
  for (std::size_t i = 0; i < n; ++i)
    if (const auto value = element(&(*array)[i])) set(static_cast<int>(i) + 1, *value);
}

template <class Get>
void writeTiers(const char* name, Get get) {
  // Builds a fresh array of ten from the model, so the next write of this key drops surplus
  // elements and replaces those the reader skipped.
  json array = json::array();
  for (int tier = 1; tier <= kTiers; ++tier) array.push_back(get(tier));
  // Adds the key if it is absent. This relies on GameData being an object, which loadGameData and
  // clearAllData both ensure.
  GameData()[name] = std::move(array);
  save();
}

// Works for any type with static set_I and get_I taking a tier from 1 to 10; the same name must be
// passed to readFlags and writeFlags.
template <class Flags>
void readFlags(const char* name) {
  readTiers(name, asBool, [](int tier, bool value) { Flags::set_I(tier, value); });
}

template <class Flags>
void writeFlags(const char* name) {
  writeTiers(name, [](int tier) { return Flags::get_I(tier); });
}

// The cast to int cannot lose anything, because asWhole has already held the value to 0 through
// 1000000000, which fits a 32-bit int.
template <class Counts>
void readCounts(const char* name) {
  readTiers(
      name, [](const json* v) { return asWhole(v, 0, kMax); },
      [](int tier, std::int64_t value) { Counts::setIndex_Value(tier, static_cast<int>(value)); });
}

template <class Counts>
void writeCounts(const char* name) {
  writeTiers(name, [](int tier) { return Counts::getIndex_Value(tier); });
}

}  // namespace

void GameDataRW::loadGameData() {
  auto loaded = platform::SaveFacility::load();
  // Any loaded value that is not an object is exchanged for an empty one, since setting a key by
  // name on, say, a JSON array would throw in the writers.
  GameData() = loaded && loaded->is_object() ? std::move(*loaded) : json::object();
}

void GameDataRW::readAllData() {
  // Comes first because every read below takes its value from GameData; run later, they would see
  // the previous table.
  loadGameData();
  readFirstLoginRecord();
  readMusicAndSound();
  readLoginDay();
  readVeskJiangquan();
  readEwaiHuocang();
  readTeachShown();
  readFangziYimai();
  readCheziYimai();
  readMeiziYimai();
  readYipinglunDialog();
  readChengjiu_fangzi();
  readChengjiu_chezi();
  readChengjiu_meizi();
  readMingci();
}

// The file then holds an empty object. Each later write brings back only its own keys, with
// whatever the model still holds: after writeMingci the table contains just the rank number.
void GameDataRW::clearAllData() {
  GameData() = json::object();
  save();
}

void GameDataRW::readFirstLoginRecord() { readBool(key::first_LoginRecord, FirstLoginRecord::setFirstLogin); }

void GameDataRW::writeFirstLoginRecord() {
  GameData()[key::first_LoginRecord] = FirstLoginRecord::getFirstLogin();
  save();
}

void GameDataRW::readMusicAndSound() {
  readBool(key::music_on, MusicAndSound::setMusicOn_state);
  readBool(key::sound_on, MusicAndSound::setSoundOn_state);
}

// Both keys are set before the single save, so the stored table never pairs a new music setting
// with an old sound setting.
void GameDataRW::writeMusicAndSound() {
  GameData()[key::music_on] = MusicAndSound::isMusicOn();
  GameData()[key::sound_on] = MusicAndSound::isSoundOn();
  save();
}

void GameDataRW::readEwaiHuocang() {
  // A value over the maximum is ignored, not cut down to it: with a limit of 100, a stored 101
  // leaves the model's count unchanged.
  readWhole(key::dulvar_huocang, 0, Warehouse_Ewai_dulvar::max_dulvar_huocang_,
            [](std::int64_t n) { Warehouse_Ewai_dulvar::set_dulvar_huocang(static_cast<int>(n)); });
  readWhole(key::tuhao_huocang, 0, kMax,
            [](std::int64_t n) { Warehouse_Ewai_tuhao::set_tuhao_huocang(static_cast<int>(n)); });
}

// The totals come from Warehouse_Ewai_chuzu, not from the two models that readEwaiHuocang fills.
// With 3 holds in use and 2 rented out, 5 is saved, and reading it back puts all 5 in use.
void GameDataRW::writeEwaiHuocang() {
  GameData()[key::dulvar_huocang] = Warehouse_Ewai_chuzu::getOwned_dulvar_huocang();
  GameData()[key::tuhao_huocang] = Warehouse_Ewai_chuzu::getOwned_tuhao_huocang();
  save();
}

// The two keys are checked separately, so an unusable loginDay does not stop giftTime from being
// read. giftTime stays 64-bit all the way and so may exceed kMax.
void GameDataRW::readLoginDay() {
  readWhole(key::loginDay, 1, LoginDay::MAX_DAY, [](std::int64_t n) { LoginDay::set(static_cast<int>(n)); });
  readWhole(key::giftTime, 0, std::numeric_limits<std::int64_t>::max(), LoginDay::setGiftTime_);
}

void GameDataRW::writeLoginDay() {
  GameData()[key::loginDay] = LoginDay::get();
  GameData()[key::giftTime] = LoginDay::getGiftTime_();
  save();
}

void GameDataRW::readVeskJiangquan() {
  readWhole(key::vesk_Jiangquan, 0, kMax, [](std::int64_t n) { VeskJiangquan::set(static_cast<int>(n)); });
}

void GameDataRW::writeVeskJiangquan() {
  GameData()[key::vesk_Jiangquan] = VeskJiangquan::get();
  save();
}

void GameDataRW::readTeachShown() { readBool(key::teach_shown, TeachShown::set); }

void GameDataRW::writeTeachShown() {
  GameData()[key::teach_shown] = TeachShown::get();
  save();
}

void GameDataRW::readYipinglunDialog() { readBool(key::yi_pinglun_, YipinglunDialog::setYipinglun); }

void GameDataRW::writeYipinglunDialog() {
  GameData()[key::yi_pinglun_] = YipinglunDialog::getYipinglun();
  save();
}

void GameDataRW::readFangziYimai() { readFlags<FangziYimai>(key::fangzi_yimai_); }
void GameDataRW::writeFangziYimai() { writeFlags<FangziYimai>(key::fangzi_yimai_); }
void GameDataRW::readCheziYimai() { readFlags<CheziYimai>(key::chezi_yimai_); }
void GameDataRW::writeCheziYimai() { writeFlags<CheziYimai>(key::chezi_yimai_); }
void GameDataRW::readMeiziYimai() { readFlags<MeiziYimai>(key::meizi_yimai_); }
void GameDataRW::writeMeiziYimai() { writeFlags<MeiziYimai>(key::meizi_yimai_); }

void GameDataRW::readChengjiu_fangzi() { readCounts<Chengjiu_fangzi>(key::chengjiu_fangzi_); }
void GameDataRW::writeChengjiu_fangzi() { writeCounts<Chengjiu_fangzi>(key::chengjiu_fangzi_); }
void GameDataRW::readChengjiu_chezi() { readCounts<Chengjiu_chezi>(key::chengjiu_chezi_); }
void GameDataRW::writeChengjiu_chezi() { writeCounts<Chengjiu_chezi>(key::chengjiu_chezi_); }
void GameDataRW::readChengjiu_meizi() { readCounts<Chengjiu_meizi>(key::chengjiu_meizi_); }
void GameDataRW::writeChengjiu_meizi() { writeCounts<Chengjiu_meizi>(key::chengjiu_meizi_); }

// The lower bound is 1, so a stored 0 is skipped and the model keeps its rank.
void GameDataRW::readMingci() {
  readWhole(key::ming_ci_, 1, kMax, [](std::int64_t n) { Mingci::set(static_cast<int>(n)); });
}

void GameDataRW::writeMingci() {
  GameData()[key::ming_ci_] = Mingci::get();
  save();
}
