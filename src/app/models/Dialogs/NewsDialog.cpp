/*
 * Opens a news pop-up with a title, a text and, for a known id, a picture. show fills the layout
 * and passes the id to updateImageBasedId, which checks it against a fixed list and leaves the
 * placing to NewsPicture.
 */
#include "app/models/Dialogs/NewsDialog.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "app/models/Dialogs/DialogFrame.h"
#include "app/models/Dialogs/NewsPicture.h"
#include "app/models/GameConstant/GameConstant.h"
#include "app/models/GameState/GameState.h"

namespace {

bool isShown_ = false;

// Ids that have a picture file of the same name. A new id needs its entry here, its picture and a
// larger array size; a size beyond the number of entries would add empty ones, which match an
// empty id.
constexpr std::array<std::string_view, 28> kStandardIds = {
    "Fangjia_zhangdie1", "Fangjia_zhangdie2", "Fangjia_zhangdie3",
    "Chejia_zhangdie1", "Chejia_zhangdie2", "Chejia_zhangdie3",
    "Meizi_zhangdie1", "Meizi_zhangdie2", "Meizi_zhangdie3",
    "yinhang_change1",
    "P2P_change1", "P2P_change2", "P2P_change3",
    "gupiao_change1", "gupiao_change2", "gupiao_change3", "gupiao_change4",
    "Jiankang_change1", "Jiankang_change2", "Jiankang_change3", "Jiankang_change4",
    "Mingsheng_change1", "Mingsheng_change2",
    "zisha1",
    "checkJiankang_PopAlert1", "checkJiankang_PopAlert2", "checkJiankang_PopAlert3",
    "checkMingsheng_PopAlert1",
};

}  // namespace

bool NewsDialog::isDialogShown() { return isShown_; }
void NewsDialog::setDialogShown() { isShown_ = true; }
void NewsDialog::setDialogNotShown() { isShown_ = false; }

void NewsDialog::show(Stage& stage, const std::string& title, const std::string& imageId_, const std::string& neirong,
                      std::optional<int> zOder) {
  // News arriving outside play is dropped, not kept for later.
  if (!GameState::isInPlay()) return;
  // No shown check: news of the player's own stack up, the later one on top.
  auto root = DialogFrame::open(stage, "NewsDialog", zOder.value_or(GameConstant::DialogLayer1));
  setDialogShown();
  DialogFrame::setLabel(root, "Label_title", title);
  DialogFrame::setLabel(root, "Label_neirong", neirong);
  DialogFrame::wireCloseButton(root, "Button_queding", setDialogNotShown);
  updateImageBasedId(root->findByName("Image_1"), root->findByName("Image_id"), imageId_);
}

void NewsDialog::updateImageBasedId(const platform::Node::Ptr& Image1, const platform::Node::Ptr& Image_id,
                                    const std::string& imageId_) {
  // An id not in the list leaves the layout's placeholder as it is. "zisha1" is listed and loads
  // "image/MainScene/NewsDialog/newTexts/zisha1.png".
  if (std::find(kStandardIds.begin(), kStandardIds.end(), imageId_) == kStandardIds.end()) return;
  NewsPicture::place(Image1, Image_id, "image/MainScene/NewsDialog/newTexts/" + imageId_ + ".png");
}
