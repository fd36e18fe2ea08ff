// The save file end to end: GameDataRW, the save callback and the real save facility, with a
// real encrypted "data.txt" in a temporary folder.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/models/Chengjiu/Chengjiu_chezi.h"
#include "app/models/Chengjiu/Chengjiu_fangzi.h"
#include "app/models/Chengjiu/Chengjiu_meizi.h"
#include "app/models/FirstLoginRecord/FirstLoginRecord.h"
#include "app/models/GameData/GameData.h"
#include "app/models/GameDataRW/GameDataRW.h"
#include "app/models/GameDataRW/SaveCallback.h"
#include "app/models/LoginDay/LoginDay.h"
#include "app/models/Mingci/Mingci.h"
#include "app/models/MusicAndSound/MusicAndSound.h"
#include "app/models/TeachShown/TeachShown.h"
#include "app/models/VeskJiangquan/VeskJiangquan.h"
#include "app/models/Warehouse_Ewai/Warehouse_Ewai.h"
#include "app/models/Warehouse_Ewai/Warehouse_Ewai_chuzu.h"
#include "app/models/Warehouse_Ewai/Warehouse_Ewai_dulvar.h"
#include "app/models/Warehouse_Ewai/Warehouse_Ewai_tuhao.h"
#include "app/models/Yimai/CheziYimai.h"
#include "app/models/Yimai/FangziYimai.h"
#include "app/models/Yimai/MeiziYimai.h"
#include "app/models/YipinglunDialog/YipinglunDialog.h"
#include "build_settings.h"
#include "platform/SaveFacility.h"
#include "platform/Xxtea.h"
#include "support/TempFolder.h"

namespace {

using nlohmann::json;

// The values the models hold when no save has been read. Element 0 of each array is tier 1. JSON
// types count in the comparisons, so a flag must be true or false and not 1 or 0. The default rank
// is not 0 because 0 lies outside the range accepted for it.
const json kDefaults = {
    {"first_LoginRecord", true},
    {"music_on", true},
    {"sound_on", true},
    {"dulvar_huocang", 0},
    {"tuhao_huocang", 0},
    {"loginDay", 1},
    {"giftTime", 0},
    {"vesk_Jiangquan", 0},
    {"teach_shown", false},
    {"yi_pinglun_", false},
    {"fangzi_yimai_", json(std::vector<bool>(10, false))},
    {"chezi_yimai_", json(std::vector<bool>(10, false))},
    {"meizi_yimai_", json(std::vector<bool>(10, false))},
    {"chengjiu_fangzi_", json(std::vector<int>(10, 0))},
    {"chengjiu_chezi_", json(std::vector<int>(10, 0))},
    {"chengjiu_meizi_", json(std::vector<int>(10, 0))},
    {"ming_ci_", 51326},
};

// Every record away from its default.
const json kFull = {
    {"first_LoginRecord", false},
    {"music_on", false},
    {"sound_on", false},
    {"dulvar_huocang", 20},
    {"tuhao_huocang", 15},
    {"loginDay", 7},
    {"giftTime", 1700000000},
    {"vesk_Jiangquan", 123000},
    {"teach_shown", true},
    {"yi_pinglun_", true},
    {"fangzi_yimai_", {true, false, true, false, false, false, false, false, false, true}},
    {"chezi_yimai_", {false, true, false, false, false, false, false, false, false, false}},
    {"meizi_yimai_", {true, true, true, true, true, true, true, true, true, true}},
    {"chengjiu_fangzi_", {3, 0, 1, 0, 0, 0, 0, 0, 0, 2}},
    {"chengjiu_chezi_", {0, 5, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"chengjiu_meizi_", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    {"ming_ci_", 4321},
};

using Op = void (*)();
// Fourteen writers cover seventeen keys, as the music and sound, extra hold and login day writers
// store two keys each. The names are used only in failure traces. A newly saved key needs its
// writer here, or the tests that run them all will not see it.
const std::vector<std::pair<const char*, Op>> kWriters = {
    {"writeFirstLoginRecord", GameDataRW::writeFirstLoginRecord},
    {"writeMusicAndSound", GameDataRW::writeMusicAndSound},
    {"writeEwaiHuocang", GameDataRW::writeEwaiHuocang},
    {"writeLoginDay", GameDataRW::writeLoginDay},
    {"writeVeskJiangquan", GameDataRW::writeVeskJiangquan},
    {"writeTeachShown", GameDataRW::writeTeachShown},
    {"writeYipinglunDialog", GameDataRW::writeYipinglunDialog},
    {"writeFangziYimai", GameDataRW::writeFangziYimai},
    {"writeCheziYimai", GameDataRW::writeCheziYimai},
    {"writeMeiziYimai", GameDataRW::writeMeiziYimai},
    {"writeChengjiu_fangzi", GameDataRW::writeChengjiu_fangzi},
    {"writeChengjiu_chezi", GameDataRW::writeChengjiu_chezi},
    {"writeChengjiu_meizi", GameDataRW::writeChengjiu_meizi},
    {"writeMingci", GameDataRW::writeMingci},
};

// Turns a getter that counts tiers from 1 into an array that counts from 0, so get(1) lands in
// element 0. It serves both the bought flags and the achievement counts, because push_back takes
// either type.
template <class Get>
json tiers(Get get) {
  json a = json::array();
  for (int i = 1; i <= 10; ++i) a.push_back(get(i));
  return a;
}

// What the models hold now, in the document's shape (holds as in use).
json models() {
  // Asks the models themselves and not GameData, so tests can tell the two apart: after
  // clearAllData the table is empty while this still returns the full set.
  return {
      {"first_LoginRecord", FirstLoginRecord::getFirstLogin()},
      {"music_on", MusicAndSound::isMusicOn()},
      {"sound_on", MusicAndSound::isSoundOn()},
      {"dulvar_huocang", Warehouse_Ewai_dulvar::get_dulvar_huocang()},
      {"tuhao_huocang", Warehouse_Ewai_tuhao::get_tuhao_huocang()},
      {"loginDay", LoginDay::get()},
      {"giftTime", LoginDay::getGiftTime_()},
      {"vesk_Jiangquan", VeskJiangquan::get()},
      {"teach_shown", TeachShown::get()},
      {"yi_pinglun_", YipinglunDialog::getYipinglun()},
      {"fangzi_yimai_", tiers(FangziYimai::get_I)},
      {"chezi_yimai_", tiers(CheziYimai::get_I)},
      {"meizi_yimai_", tiers(MeiziYimai::get_I)},
      {"chengjiu_fangzi_", tiers(Chengjiu_fangzi::getIndex_Value)},
      {"chengjiu_chezi_", tiers(Chengjiu_chezi::getIndex_Value)},
      {"chengjiu_meizi_", tiers(Chengjiu_meizi::getIndex_Value)},
      {"ming_ci_", Mingci::get()},
  };
}

// The key is a parameter so that a test can also make a file encrypted under a wrong key.
std::string encrypt(const std::string& text, std::string_view key = build_settings::kSaveCipherKey) {
  return platform::xxtea::encrypt(text, key);
}

// Each test gets a new fixture object and so its own folder. A test that needs an existing save
// calls storeDocument before startUp, because the models are filled during startUp.
class SaveFileTest : public ::testing::Test {
 protected:
  // The application's set-up, exactly as it makes it.
  void startUp() {
    // The facility must know the callback and the file name before anything is loaded. readAllData
    // comes last, as it is the step that copies loaded values into the models.
    platform::SaveFacility::init(saveCallback, "data.txt", std::string(build_settings::kSaveFacilityKey));
    GameDataRW::loadGameData();
    GameDataRW::readAllData();
  }
  void storeDocument(const json& doc) { folder.write("data.txt", encrypt(doc.dump())); }
  // The stored file, decrypted with any standard XXTEA under the cipher key.
  json storedDocument() const {
    // A missing or undecryptable file comes back as a JSON text instead of stopping the test. It
    // can never equal an expected object, so the failed comparison prints the reason.
    const auto bytes = folder.read("data.txt");
    if (!bytes) return "no file";
    const auto text = platform::xxtea::decrypt(*bytes, build_settings::kSaveCipherKey);
    if (!text) return "does not decrypt";
    return json::parse(*text);
  }
  std::vector<std::string> filesMovedAside() const {
    std::vector<std::string> out;
    for (const auto& name : folder.fileNames())
      if (name.rfind("data.txt.bad-", 0) == 0) out.push_back(name);
    return out;
  }

  test_support::TempFolder folder;
};

// GameData must be empty here and not filled with defaults: the defaults live in the models only,
// and a key enters the table when it is loaded or written.
TEST_F(SaveFileTest, FirstLaunchLeavesEveryRecordAtItsDefaultAndWritesNothing) {
  startUp();
  EXPECT_EQ(models(), kDefaults);
  EXPECT_EQ(GameData(), json::object());
  EXPECT_FALSE(folder.exists("data.txt"));
}

TEST_F(SaveFileTest, EveryWriterOnAFreshStartStoresTheSeventeenDefaults) {
  startUp();
  for (const auto& [name, write] : kWriters) write();
  EXPECT_EQ(storedDocument(), kDefaults);
  // The count is written out separately from kDefaults, so a key added to both the writers and the
  // defaults still has to be acknowledged here.
  EXPECT_EQ(storedDocument().size(), 17u);
}

// The byte comparison at the end works because XXTEA adds no random part and nlohmann objects dump
// their keys in sorted order, so equal tables give equal cipher text.
TEST_F(SaveFileTest, AFullDocumentIsReadIntoEveryModelAndWrittenBackUnchanged) {
  storeDocument(kFull);
  startUp();
  EXPECT_EQ(models(), kFull);
  EXPECT_EQ(GameData(), kFull);
  for (const auto& [name, write] : kWriters) write();
  EXPECT_EQ(storedDocument(), kFull);
  // The record is the raw cipher text of the JSON, nothing around it.
  EXPECT_EQ(*folder.read("data.txt"), encrypt(GameData().dump()));
}

// The unknown keys include a nested object and non-ASCII text, so they must survive parsing,
// dumping and encryption as well as the merge. The file is checked after each writer, which lets
// the trace name the one that dropped something.
TEST_F(SaveFileTest, KeysTheGameDoesNotKnowSurviveEveryWrite) {
  json doc = {{"ming_ci_", 900}, {"future_feature", {{"level", 3}, {"tags", {"a", "b"}}}}, {"note", "保留"}};
  storeDocument(doc);
  startUp();
  for (const auto& [name, write] : kWriters) {
    SCOPED_TRACE(name);
    write();
    const json stored = storedDocument();
    EXPECT_EQ(stored["future_feature"], doc["future_feature"]);
    EXPECT_EQ(stored["note"], "保留");
  }
  GameDataRW::clearAllData();  // the one write that empties the table
  EXPECT_EQ(storedDocument(), json::object());
}

TEST_F(SaveFileTest, APartialDocumentSetsOnlyWhatItHolds) {
  storeDocument({{"vesk_Jiangquan", 5000}, {"music_on", false}, {"ming_ci_", 77}});
  startUp();
  // Keys absent from the document leave their models alone, so the expected result is the defaults
  // with just the three stored values replaced.
  json expected = kDefaults;
  expected["vesk_Jiangquan"] = 5000;
  expected["music_on"] = false;
  expected["ming_ci_"] = 77;
  EXPECT_EQ(models(), expected);
  // A write stores only the keys loaded or written so far.
  GameDataRW::writeTeachShown();
  EXPECT_EQ(storedDocument(), (json{{"vesk_Jiangquan", 5000}, {"music_on", false}, {"ming_ci_", 77}, {"teach_shown", false}}));
}

// Reading goes element by element. The file's three house flags replace tiers 1 to 3, and tier 5,
// set beforehand, stays true. The 4 put into achievement tier 9 is overwritten, because that array
// does reach tier 9. An empty array changes nothing.
TEST_F(SaveFileTest, ShortArraysSetOnlyTheTiersPresentAndTheNextWriteStoresTen) {
  FangziYimai::set_I(5, true);       // not in the file: must stay as it is
  Chengjiu_meizi::setIndex_Value(9, 4);
  storeDocument({{"fangzi_yimai_", {true, false, true}},
                 {"chengjiu_meizi_", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},  // extra elements ignored
                 {"chezi_yimai_", json::array()}});
  startUp();
  EXPECT_EQ(tiers(FangziYimai::get_I), json({true, false, true, false, true, false, false, false, false, false}));
  EXPECT_EQ(tiers(Chengjiu_meizi::getIndex_Value), json({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(tiers(CheziYimai::get_I), json(std::vector<bool>(10, false)));
  // The writer builds its array from the model, so three stored elements become ten, with the true
  // of tier 5 now included.
  GameDataRW::writeFangziYimai();
  EXPECT_EQ(storedDocument()["fangzi_yimai_"], json({true, false, true, false, true, false, false, false, false, false}));
  EXPECT_EQ(storedDocument()["chengjiu_meizi_"].size(), 12u);  // untouched until its own writer runs
  GameDataRW::writeChengjiu_meizi();
  EXPECT_EQ(storedDocument()["chengjiu_meizi_"], json({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

// Models and GameData are allowed to drift apart during a run. A writer brings only its own keys
// up to date in the table and then saves the whole table, so half-finished run state of other
// groups stays out of the file.
TEST_F(SaveFileTest, AWriteOfOneGroupNeverSavesAnotherGroupsNewerValue) {
  storeDocument(kFull);
  startUp();
  // A run: the rank moves in memory, holds are rented out, a house is bought.
  Mingci::set(1);
  Warehouse_Ewai_chuzu::save(25);
  // Renting out 25 holds takes them from the first kind before the second: 20 - 20 leaves 0, and
  // the other 5 come off 15, leaving 10.
  Warehouse_Ewai::minusChuzu_EwaiHuocang(25);
  ASSERT_EQ(Warehouse_Ewai_dulvar::get_dulvar_huocang(), 0);
  ASSERT_EQ(Warehouse_Ewai_tuhao::get_tuhao_huocang(), 10);
  VeskJiangquan::set(1);

  GameDataRW::writeVeskJiangquan();
  // Changed step by step alongside the writes, so each comparison also proves that the earlier
  // writes are still in the file. The new rank 1 never appears in it: the file keeps 4321.
  json expected = kFull;
  expected["vesk_Jiangquan"] = 1;
  EXPECT_EQ(storedDocument(), expected);  // still the loaded rank and hold counts

  // Buying a house: two saves, each carrying every other key as GameData holds it.
  FangziYimai::set_I_true(2);
  GameDataRW::writeFangziYimai();
  // Tier 2 is element 1, which is false in kFull, so the purchase is a visible change.
  expected["fangzi_yimai_"][1] = true;
  EXPECT_EQ(storedDocument(), expected);
  Chengjiu_fangzi::addIndex_One(2);
  GameDataRW::writeChengjiu_fangzi();
  expected["chengjiu_fangzi_"][1] = 1;
  EXPECT_EQ(storedDocument(), expected);

  // The hold writer stores the holds owned, rented-out ones included.
  GameDataRW::writeEwaiHuocang();
  // The counts in use are 0 and 10 at this point, yet the file must still say 20 and 15. Storing
  // the counts in use would lose the rented holds for good.
  EXPECT_EQ(storedDocument(), expected);
  // The end of the run brings the counts in use back to the saved ones.
  GameDataRW::readEwaiHuocang();
  EXPECT_EQ(Warehouse_Ewai_dulvar::get_dulvar_huocang(), 20);
  EXPECT_EQ(Warehouse_Ewai_tuhao::get_tuhao_huocang(), 15);
}

// Clearing saves an encrypted empty object and does not delete the file. As the models keep their
// values, the next writer stores its own key with the old value, 4321, and nothing else.
TEST_F(SaveFileTest, ClearAllDataEmptiesTheFileButNotTheModels) {
  storeDocument(kFull);
  startUp();
  GameDataRW::clearAllData();
  EXPECT_EQ(storedDocument(), json::object());
  EXPECT_EQ(models(), kFull);
  GameDataRW::writeMingci();
  EXPECT_EQ(storedDocument(), (json{{"ming_ci_", 4321}}));
}

TEST_F(SaveFileTest, AnUnreadableFileLeavesDefaultsAndIsMovedAsideNotDestroyed) {
  const std::string valid = encrypt(kFull.dump());
  // The brackets balance, so this is well-formed JSON that can only be refused for its depth of
  // 200 arrays.
  std::string nested = "{\"deep\":" + std::string(200, '[') + std::string(200, ']') + "}";
  // The cases fail at different stages. XXTEA works on four-byte words, so cutting 3 bytes breaks
  // a word, while cutting 8 leaves whole words that no longer decrypt to the text. Others decrypt
  // but do not parse, and the array, number, text and null parse well but are not the object the
  // table has to be.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"wrong cipher key", encrypt(kFull.dump(), "abcd")},
      {"truncated inside a word", valid.substr(0, valid.size() - 3)},
      {"truncated by whole words", valid.substr(0, valid.size() - 8)},
      {"one byte", "x"},
      {"empty file", ""},
      {"plain JSON, not encrypted", kFull.dump()},
      {"not JSON", encrypt("this is not json")},
      {"JSON array", encrypt("[1,2,3]")},
      {"JSON number", encrypt("42")},
      {"JSON text", encrypt("\"ming_ci_\"")},
      {"JSON null", encrypt("null")},
      {"JSON cut short", encrypt(kFull.dump().substr(0, 40))},
      {"nested far too deep", encrypt(nested)},
  };
  // The models are shared by all cases and are not reset between them. That works because no case
  // changes them: the file is refused, and the closing write only stores the current value 0.
  for (const auto& [what, bytes] : cases) {
    SCOPED_TRACE(what);
    test_support::TempFolder caseFolder;  // fresh folder, facility and models' view of it
    caseFolder.write("data.txt", bytes);
    platform::SaveFacility::init(saveCallback, "data.txt", std::string(build_settings::kSaveFacilityKey));
    GameDataRW::loadGameData();
    GameDataRW::readAllData();
    EXPECT_EQ(models(), kDefaults);
    EXPECT_EQ(GameData(), json::object());
    EXPECT_FALSE(caseFolder.exists("data.txt"));
    const auto names = caseFolder.fileNames();
    // Exactly one file means the bad save was renamed and not copied, and the byte check further
    // down shows that its content is intact for a later rescue.
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].rfind("data.txt.bad-", 0), 0u) << names[0];
    EXPECT_EQ(caseFolder.read(names[0]), bytes);
    // The next write starts a fresh file and leaves the unreadable one alone.
    GameDataRW::writeVeskJiangquan();
    EXPECT_EQ(caseFolder.read(names[0]), bytes);
    // Only one key is expected, since the refused file left the table empty and a write adds no
    // other defaults.
    EXPECT_EQ(platform::xxtea::decrypt(*caseFolder.read("data.txt"), build_settings::kSaveCipherKey),
              json({{"vesk_Jiangquan", 0}}).dump());
  }
}

// Arrays are judged by element, so a bad neighbour does not spoil a good one. Of the house flags
// only elements 1 and 4 are real booleans, and of the house achievements only the 4 in element 3
// is taken. 2000000000 would fit in an int but is still refused as too large.
TEST_F(SaveFileTest, ValuesOfTheWrongTypeOrRangeKeepTheDefaultAndStayInTheTable) {
  const json bad = {
      {"first_LoginRecord", 0},
      {"music_on", 0},
      {"sound_on", "false"},
      {"dulvar_huocang", 101},
      {"tuhao_huocang", -1},
      {"loginDay", 11},
      {"giftTime", -5},
      {"vesk_Jiangquan", 12.5},
      {"teach_shown", 1},
      {"yi_pinglun_", nullptr},
      {"fangzi_yimai_", {1, true, "true", nullptr, false, 0}},
      {"chezi_yimai_", {{"not", "an array"}}},
      {"meizi_yimai_", "all"},
      {"chengjiu_fangzi_", {-1, 2.5, "3", 4, 1e12, nullptr, 18446744073709551615ull, 2000000000}},
      {"chengjiu_chezi_", 7},
      {"chengjiu_meizi_", {true}},
      {"ming_ci_", 0},
  };
  storeDocument(bad);
  startUp();
  json expected = kDefaults;
  expected["fangzi_yimai_"][1] = true;
  expected["chengjiu_fangzi_"][3] = 4;
  EXPECT_EQ(models(), expected);
  // Other writes carry the unreadable values back unchanged; each goes only with its own writer.
  GameDataRW::writeMingci();
  json stored = storedDocument();
  // The refused 0 is replaced by the model's value, because this key's own writer ran. The key is
  // then removed from both sides, so that all the others can be compared with the original bad
  // values.
  EXPECT_EQ(stored["ming_ci_"], 51326);
  stored.erase("ming_ci_");
  json rest = bad;
  rest.erase("ming_ci_");
  EXPECT_EQ(stored, rest);
}

// Both sides of a limit are tried where it matters: login day 10 is taken here and 11 is refused
// in the test above, and the rank stops at 1000000000. 3.0 is refused although it is whole,
// because JSON holds it as a floating-point number. 18446744073709551615 does not fit in a signed
// 64-bit integer.
TEST_F(SaveFileTest, WholeNumbersAtTheEdgesOfTheirRanges) {
  struct Case {
    const char* key;
    json value;
    bool taken;
  };
  const Case cases[] = {
      {"loginDay", 1, true},          {"loginDay", 10, true},        {"loginDay", 0, false},
      {"dulvar_huocang", 100, true},  {"dulvar_huocang", 101, false}, {"ming_ci_", 1, true},
      {"ming_ci_", 1000000000, true}, {"ming_ci_", 1000000001, false}, {"vesk_Jiangquan", 0, true},
      {"vesk_Jiangquan", -1, false},  {"vesk_Jiangquan", 3.0, false}, {"giftTime", 9000000000000000000ll, true},
      {"giftTime", 18446744073709551615ull, false}, {"tuhao_huocang", 1000000000, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.value.dump());
    test_support::TempFolder caseFolder;
    caseFolder.write("data.txt", encrypt(json{{c.key, c.value}}.dump()));
    // Models carry over from case to case, so a refused value is measured against what was there
    // just before and not against the default. Login day 0 comes after 10 was taken and must leave
    // 10.
    const json before = models()[c.key];
    platform::SaveFacility::init(saveCallback, "data.txt", std::string(build_settings::kSaveFacilityKey));
    // loadGameData is not called here, so the stored value has to reach the models through init
    // and readAllData alone.
    GameDataRW::readAllData();
    EXPECT_EQ(models()[c.key], c.taken ? c.value : before);
  }
}

// The two events are inverses: "save" turns the table into a record whose "data" is the cipher
// text, and "load" turns that record back into the table. An empty result stands for failure, so a
// reported error, an unknown event name or a record without a text in "data" must not yield a
// table.
TEST(SaveCallbackTest, EncodesAndDecodesOnlyItsOwnEvents) {
  const json table = {{"ming_ci_", 12}, {"music_on", false}};
  const auto record = saveCallback({std::nullopt, "save", table});
  ASSERT_TRUE(record);
  ASSERT_TRUE((*record)["data"].is_string());
  EXPECT_EQ(platform::xxtea::decrypt((*record)["data"].get<std::string>(), build_settings::kSaveCipherKey), table.dump());
  EXPECT_EQ(saveCallback({std::nullopt, "load", *record}), table);

  EXPECT_FALSE(saveCallback({1, "save", table}));     // the facility reported an error
  EXPECT_FALSE(saveCallback({-5, "load", *record}));
  EXPECT_FALSE(saveCallback({std::nullopt, "erase", table}));
  // Three malformed records: no "data" key, a "data" that is a number, and a record that is not an
  // object at all.
  EXPECT_FALSE(saveCallback({std::nullopt, "load", json::object()}));
  EXPECT_FALSE(saveCallback({std::nullopt, "load", {{"data", 42}}}));
  EXPECT_FALSE(saveCallback({std::nullopt, "load", json::array()}));
}

// Besides the shape of the key, this looks in the cipher text for the key itself and for a known
// key name of the table. Finding "ming_ci_" would mean the JSON had been stored as plain text.
TEST(SaveCallbackTest, TheCipherKeyIsFourLowercaseLettersAndNeverInTheFile) {
  ASSERT_EQ(build_settings::kSaveCipherKey.size(), 4u);
  for (char c : build_settings::kSaveCipherKey) EXPECT_TRUE(c >= 'a' && c <= 'z');
  const auto record = saveCallback({std::nullopt, "save", kFull});
  const std::string data = (*record)["data"].get<std::string>();
  EXPECT_EQ(data.find(build_settings::kSaveCipherKey), std::string::npos);
  EXPECT_EQ(data.find("ming_ci_"), std::string::npos);
}

}  // namespace
