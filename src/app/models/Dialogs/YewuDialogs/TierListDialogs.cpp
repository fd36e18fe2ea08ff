// The three goal lists and what sets each apart.
#include "app/models/Dialogs/YewuDialogs/MaifangDialog.h"
#include "app/models/Dialogs/YewuDialogs/PaomeiDialog.h"
#include "app/models/Dialogs/YewuDialogs/TierListDialog.h"
#include "app/models/Dialogs/YewuDialogs/XuancheDialog.h"
#include "app/models/GameGoal/GameGoal.h"
#include "app/models/TierInfo/CheziInfo.h"
#include "app/models/TierInfo/FangziInfo.h"
#include "app/models/TierInfo/MeiziInfo.h"
#include "app/models/Yimai/CheziYimai.h"
#include "app/models/Yimai/FangziYimai.h"
#include "app/models/Yimai/MeiziYimai.h"

namespace {

// The values are positional and must follow the field order of TierListKind. "fangzi" has to match
// a row of kPurchases in QuedingDialog, or the confirmation would not open. The picture stem gets
// the tier and ".png" added: tier 3 loads "image/MainScene/MaifangDialog/fangzi_L3.png".
const TierListKind kHouses{
    "MaifangDialog", "fangzi", "image/MainScene/MaifangDialog/fangzi_L",
    FangziInfo::getFangzi_price_I, FangziInfo::canAffordFangzi_I, FangziInfo::getFangzi_I_name,
    GameGoal::isFangzi_GoalReached, GameGoal::getFangzi_index, FangziYimai::get_I,
    "你1年只能购买1套房子！", false, "你的钱不够！"};

// The false here, as for houses, switches the reputation check off.
const TierListKind kCars{
    "XuancheDialog", "chezi", "image/MainScene/XuancheDialog/chezi_L",
    CheziInfo::getChezi_price_I, CheziInfo::canAffordChezi_I, CheziInfo::getChezi_I_name,
    GameGoal::isChezi_GoalReached, GameGoal::getChezi_index, CheziYimai::get_I,
    "你1年只能购买1辆车子！", false, "你的钱不够！"};

// The one kind with the reputation check on. Its last refusal speaks of an income requirement, not
// of too little money, and is shown when canAffordMeizi_I says no.
const TierListKind kDates{
    "PaomeiDialog", "meizi", "image/MainScene/PaomeiDialog/meizi_L",
    MeiziInfo::getMeizi_price_I, MeiziInfo::canAffordMeizi_I, MeiziInfo::getMeizi_I_name,
    GameGoal::isMeizi_GoalReached, GameGoal::getMeizi_index, MeiziYimai::get_I,
    "你1年只能约会1个妹子！", true, "你没有达到妹子约会的收入要求！"};

// Each object keeps a reference to its kind, not a copy, so the kinds must live as long as the
// lists. The callback is a static module function because QuedingDialog takes a plain function
// pointer, which cannot carry an object.
TierListDialog houses(kHouses, MaifangDialog::updateYimaiImage);
// A separate object per list keeps the shown flag and the tapped tier apart: a car tapped here
// does not change the house to buy.
TierListDialog cars(kCars, XuancheDialog::updateYimaiImage);
TierListDialog dates(kDates, PaomeiDialog::updateYimaiImage);

}  // namespace

// The module functions forward to their one list object and hold no state of their own, so a
// change in behaviour belongs in TierListDialog.
bool MaifangDialog::isDialogShown() { return houses.isDialogShown(); }
void MaifangDialog::setDialogShown() { houses.setDialogShown(); }
void MaifangDialog::setDialogNotShown() { houses.setDialogNotShown(); }
void MaifangDialog::show(Stage& stage) { houses.show(stage); }
// Also reached from QuedingDialog after a purchase, through the pointer given to houses.
void MaifangDialog::updateYimaiImage() { houses.updateYimaiImage(); }
void MaifangDialog::initChooseMark(const platform::Node::Ptr& node) { houses.initChooseMark(node); }
void MaifangDialog::hideAllChooseMark() { houses.hideAllChooseMark(); }
void MaifangDialog::setChooseMarkShow_I(int index) { houses.setChooseMarkShow_I(index); }
// Forwarded for houses alone. The car and date lists get their money label filled by show and
// renewed by the confirmation, which receives the label itself.
void MaifangDialog::updateTotalMoney() { houses.updateTotalMoney(); }

bool XuancheDialog::isDialogShown() { return cars.isDialogShown(); }
void XuancheDialog::setDialogShown() { cars.setDialogShown(); }
void XuancheDialog::setDialogNotShown() { cars.setDialogNotShown(); }
void XuancheDialog::show(Stage& stage) { cars.show(stage); }
void XuancheDialog::updateYimaiImage() { cars.updateYimaiImage(); }
void XuancheDialog::initChooseMark(const platform::Node::Ptr& node) { cars.initChooseMark(node); }
void XuancheDialog::hideAllChooseMark() { cars.hideAllChooseMark(); }
void XuancheDialog::setChooseMarkShow_I(int index) { cars.setChooseMarkShow_I(index); }

bool PaomeiDialog::isDialogShown() { return dates.isDialogShown(); }
void PaomeiDialog::setDialogShown() { dates.setDialogShown(); }
// Clears just the flag; the nodes of an open list stay, and a later show would open a second one.
void PaomeiDialog::setDialogNotShown() { dates.setDialogNotShown(); }
void PaomeiDialog::show(Stage& stage) { dates.show(stage); }
void PaomeiDialog::updateYimaiImage() { dates.updateYimaiImage(); }
void PaomeiDialog::initChooseMark(const platform::Node::Ptr& node) { dates.initChooseMark(node); }
void PaomeiDialog::hideAllChooseMark() { dates.hideAllChooseMark(); }
void PaomeiDialog::setChooseMarkShow_I(int index) { dates.setChooseMarkShow_I(index); }
