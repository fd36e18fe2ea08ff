/*
 * Rolls the dice for the player's health and reputation and reports what happened through dialogs.
 * Both values live in the PlayerInfo data classes, which each step reads afresh, so the order of
 * calls decides which value a step sees. The suicide check runs before this step's losses, so it
 * judges the health left by earlier play, and a warning raised afterwards tells the player what a
 * later check would do at the reduced value.
 */
#include "app/models/Jiankang_Mingsheng/Jiankang_Mingsheng.h"

#include <string>

#include "app/models/Dialogs/LoseDialog.h"
#include "app/models/Dialogs/NewsDialog.h"
#include "app/models/GameConstant/GameConstant.h"
#include "app/models/PlayerInfo/PlayerInfo.h"
#include "app/models/PlayerInfo/PlayerInfo_Jiankang_data.h"
#include "app/models/PlayerInfo/PlayerInfo_mingsheng_data.h"
#include "platform/Random.h"

namespace {

struct News {
  const char* title;
  const char* imageId;
};

constexpr News kJiankangNews[] = {
    {"心情低落，心情-1", "Jiankang_change1"},
    {"心情很差，心情-1", "Jiankang_change2"},
    {"宝宝心里苦，心情-1", "Jiankang_change3"},
    {"鸭梨好大，心情-1", "Jiankang_change4"},
};
constexpr News kMingshengNews[] = {
    {"大妈议论，名声-1", "Mingsheng_change1"},
    {"抹黑产品，名声-1", "Mingsheng_change2"},
};

void pop(Stage& stage, const News& news) { NewsDialog::show(stage, news.title, news.imageId, ""); }

// N is deduced from the table, so a row added to a table joins the draw without a change here. The
// draw counts from 1, hence the - 1: a 3 picks index 2.
template <std::size_t N>
void popOneOf(Stage& stage, const News (&news)[N]) {
  pop(stage, news[platform::Random::uniform(1, static_cast<int>(N)) - 1]);
}

}  // namespace

void Jiankang_Mingsheng::change(Stage& stage) {
  checkEffect(stage);
  Jiankang_change(stage);
  Mingsheng_change(stage);
  PlayerInfo::update_jiangkan_xinyu();
}

void Jiankang_Mingsheng::checkEffect(Stage& stage) {
  const int h = PlayerInfo_Jiankang_data::get_jiankang();
  bool suicide = false;
  if (h < 90) {
    suicide = true;
  } else if (h <= 92) {
    suicide = platform::Random::uniform(1, 5) == 1;
  } else if (h <= 95) {
    suicide = platform::Random::uniform(1, 10) == 1;
  }
  if (suicide) zisha(stage);
}

void Jiankang_Mingsheng::zisha(Stage& stage) {
  // This news names its dialog layer explicitly, unlike the news made by pop.
  NewsDialog::show(stage, "自杀身亡", "zisha1", "", GameConstant::DialogLayer3);
  LoseDialog::show(stage);
}

// Three draws in four end here with health untouched and no dialog.
void Jiankang_Mingsheng::Jiankang_change(Stage& stage) {
  if (platform::Random::uniform(1, 4) != 1) return;
  PlayerInfo_Jiankang_data::minus(1);
  // The warning reads the stored health, so it has to follow the deduction: a fall from 96 to 95
  // already brings the 10% warning.
  checkJiankang_PopAlert(stage);
  popOneOf(stage, kJiankangNews);
}

void Jiankang_Mingsheng::checkJiankang_PopAlert(Stage& stage) {
  const int h = PlayerInfo_Jiankang_data::get_jiankang();
  // The bands must match those of checkEffect, although they are written differently: for whole
  // numbers h < 93 is the same as h <= 92.
  if (h < 90) {
    pop(stage, {"100%自杀风险提示", "checkJiankang_PopAlert1"});
  } else if (h < 93) {
    pop(stage, {"20%自杀风险提示", "checkJiankang_PopAlert2"});
  } else if (h < 96) {
    pop(stage, {"10%自杀风险提示", "checkJiankang_PopAlert3"});
  }
}

void Jiankang_Mingsheng::Mingsheng_change(Stage& stage) {
  if (platform::Random::uniform(1, 8) != 1) return;
  PlayerInfo_mingsheng_data::minus(1);
  checkMingsheng_PopAlert(stage);
  popOneOf(stage, kMingshengNews);
}

void Jiankang_Mingsheng::checkMingsheng_PopAlert(Stage& stage) {
  // The first loss to reach 95 triggers this, and each further loss repeats it while reputation
  // stays under 96.
  if (PlayerInfo_mingsheng_data::get_mingsheng() < 96) pop(stage, {"妹子约会警告", "checkMingsheng_PopAlert1"});
}
