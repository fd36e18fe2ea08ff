// The only code that moves records between GameData and the models.
//
// Start (once, after SaveFacility::init with saveCallback): readAllData(), which loads the
// file into GameData and copies every record into its model.
//
// A read copies each of its keys into the model only when the key is present with a value of
// the key's type and range (booleans only from JSON true/false, whole numbers only from JSON
// integers, and for an array each of its first ten elements on its own); anything else leaves
// the model's value as it is, and stays untouched in GameData until that key's own writer runs.
// A write copies the model's values into its keys of GameData and saves the whole table, so a
// write never saves another record's newer value, and keys the game does not know survive.
//
// Ranges: "loginDay" 1 to 10; "giftTime" 0 or more; "dulvar_huocang" 0 to 100; "ming_ci_" 1 to
// kMaxWholeNumber; every other whole number 0 to kMaxWholeNumber.
#pragma once

class GameDataRW {
 public:
  // The largest saved count or rank number taken from a file: far above anything a player can
  // reach, and low enough that adding to it cannot overflow.
  static constexpr int kMaxWholeNumber = 1'000'000'000;

  // GameData = what the save facility loads, or an empty table when it yields nothing (no
  // file, unreadable file, not set up).
  static void loadGameData();
  // loadGameData, then every read operation: first-launch flag, music and sound, sign-in,
  // vouchers, extra holds, tutorial shown, house/car/date ever-bought flags, reviewed,
  // house/car/date achievement counts, rank number.
  static void readAllData();
  // Empties GameData and saves it; the models keep their values.
  static void clearAllData();

  static void readFirstLoginRecord();
  static void writeFirstLoginRecord();
  static void readMusicAndSound();
  static void writeMusicAndSound();
  // Also called at the end of a run: the counts in use go back to the saved (owned) ones.
  static void readEwaiHuocang();
  // Saves the holds owned: in use plus rented out this run.
  static void writeEwaiHuocang();
  static void readLoginDay();
  static void writeLoginDay();
  static void readVeskJiangquan();
  static void writeVeskJiangquan();
  static void readTeachShown();
  static void writeTeachShown();
  static void readYipinglunDialog();
  static void writeYipinglunDialog();
  static void readFangziYimai();
  static void writeFangziYimai();
  static void readCheziYimai();
  static void writeCheziYimai();
  static void readMeiziYimai();
  static void writeMeiziYimai();
  static void readChengjiu_fangzi();
  static void writeChengjiu_fangzi();
  static void readChengjiu_chezi();
  static void writeChengjiu_chezi();
  static void readChengjiu_meizi();
  static void writeChengjiu_meizi();
  static void readMingci();
  static void writeMingci();
};
