/*
 * Passes the main screen's status labels to one class per value and writes cash, deposit, health
 * and reputation to them. The money texts are formatted here in groups of four digits, while
 * health and reputation are shown by their own classes. Labels do not follow the data by
 * themselves, so code that changes a value calls the matching update afterwards, as the weekly
 * steps do.
 */
#include "app/models/PlayerInfo/PlayerInfo.h"

#include "app/models/MyApi/MyApi.h"
#include "app/models/PlayerInfo/PlayerInfo_Jiankang.h"
#include "app/models/PlayerInfo/PlayerInfo_cunkuan.h"
#include "app/models/PlayerInfo/PlayerInfo_mingsheng.h"
#include "app/models/PlayerInfo/PlayerInfo_xianjin.h"
#include "app/models/PlayerMoney/PlayerCunkuan.h"
#include "app/models/PlayerMoney/PlayerMoney.h"
#include "app/models/Yule_playedData/Yule_playedData.h"

void PlayerInfo::setFromMainStage(const platform::Label::Ptr& Label_jiankang, const platform::Label::Ptr& Label_xianjin,
                                  const platform::Label::Ptr& Label_mingsheng, const platform::Label::Ptr& Label_cunkuan,
                                  const platform::Node::Ptr& Image_gantanhao_xinqing,
                                  const platform::Node::Ptr& Image_gantanhao_mingsheng) {
  // Health and reputation come with a warning mark; the two money labels have none.
  PlayerInfo_Jiankang::setLabel(Label_jiankang, Image_gantanhao_xinqing);
  PlayerInfo_xianjin::setLabel(Label_xianjin);
  PlayerInfo_mingsheng::setLabel(Label_mingsheng, Image_gantanhao_mingsheng);
  PlayerInfo_cunkuan::setLabel(Label_cunkuan);
}

void PlayerInfo::init(Stage& /*stage*/) {
  // Fixed starting texts, written without reading the player's money.
  PlayerInfo_xianjin::setContent("0");
  PlayerInfo_cunkuan::setContent("0");
  PlayerInfo_Jiankang::setContent("100");
  PlayerInfo_mingsheng::setContent("100");
}

void PlayerInfo::initWhenNewGame(Stage& /*stage*/) {
  PlayerInfo_xianjin::setContent(MyApi::splitEach4Bits(PlayerMoney::getPlayerMoney()));
  // The cash label shows the real amount, but the deposit label gets a literal 0 without asking
  // PlayerCunkuan.
  PlayerInfo_cunkuan::setContent("0");
  PlayerInfo_mingsheng::init();
  PlayerInfo_Jiankang::init();
  Yule_playedData::init();
}

void PlayerInfo::updatePlayerTotalMoney() {
  // Both labels are rewritten together, so one call is enough after money moves between cash and
  // deposit.
  PlayerInfo_xianjin::setContent(MyApi::splitEach4Bits(PlayerMoney::getPlayerMoney()));
  PlayerInfo_cunkuan::setContent(MyApi::splitEach4Bits(PlayerCunkuan::getPlayerCunkuan()));
}

void PlayerInfo::update_jiangkan_xinyu() {
  PlayerInfo_mingsheng::showMingSheng();
  PlayerInfo_Jiankang::showJianKang();
}
