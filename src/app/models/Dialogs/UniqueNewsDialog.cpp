/*
 * Shows one news item in the "NewsDialog" layout and drops further items until it is closed.
 * show() sets the texts, wires the OK button and then lets the title choose the picture's route:
 * market news is looked up in the goods catalogue here, other news is passed to NewsDialog. The
 * shown flag is the state kept between calls; it is set on opening and cleared by OK.
 */
#include "app/models/Dialogs/UniqueNewsDialog.h"

#include <memory>

#include "app/models/Dialogs/DialogFrame.h"
#include "app/models/Dialogs/NewsDialog.h"
#include "app/models/Dialogs/NewsPicture.h"
#include "app/models/GameConstant/GameConstant.h"
#include "app/models/GameState/GameState.h"
#include "app/models/ItemBase/ItemBase.h"
#include "app/models/MarketBgData/MarketBgData.h"

namespace {

bool isShown_ = false;

// The market-news picture for a goods' display name followed by its price type digit: the fall
// picture for the low band ("1"), the rise picture for the high band ("3"), numbered like the
// goods in the catalogue. "" for any other id.
std::string marketPicture(const std::string& imageId_) {
  // Goods are numbered from 1 to GOODS_COUNT inclusive. For goods 4, its name followed by "3"
  // gives zhang_wupin4.png and followed by "1" gives die_wupin4.png.
  for (int k = 1; k <= ItemBase::GOODS_COUNT; ++k) {
    const std::string name = ItemBase::catalogue(k).name;
    const std::string number = std::to_string(k);
    if (imageId_ == name + "1") return "image/MainScene/NewsDialog/newTexts_shichang/die_wupin" + number + ".png";
    if (imageId_ == name + "3") return "image/MainScene/NewsDialog/newTexts_shichang/zhang_wupin" + number + ".png";
  }
  return "";
}

}  // namespace

bool UniqueNewsDialog::isDialogShown() { return isShown_; }
void UniqueNewsDialog::setDialogShown() { isShown_ = true; }
void UniqueNewsDialog::setDialogNotShown() { isShown_ = false; }

void UniqueNewsDialog::show(Stage& stage, const std::string& title, const std::string& imageId_,
                            const std::string& neirong, std::optional<int> zOder) {
  // News that arrives outside play, or while one is open, is discarded and not queued.
  if (!GameState::isInPlay()) return;
  if (isShown_) return;
  auto root = DialogFrame::open(stage, "NewsDialog", zOder.value_or(GameConstant::DialogLayer1));
  setDialogShown();
  DialogFrame::setLabel(root, "Label_title", title);
  DialogFrame::setLabel(root, "Label_neirong", neirong);
  // The handler belongs to a button below root, so a strong pointer to root would form a cycle and
  // keep the dialog alive.
  DialogFrame::wireButton(root, "Button_queding", [weakRoot = std::weak_ptr<platform::Node>(root)] {
    // Cleared before the root is checked, so that later news can open even if the root has already
    // gone.
    setDialogNotShown();
    auto r = weakRoot.lock();
    if (!r) return;
    if (auto picture = r->findByName(NewsPicture::kName)) picture->removeFromParent();
    r->removeFromParent();
  });
  const auto panel = root->findByName("Image_1");
  const auto placeholder = root->findByName("Image_id");
  // The title must equal NEWS_TITLE exactly, since that decides how imageId_ is read: as a goods
  // name with a digit, or as an id for NewsDialog.
  if (title == MarketBgData::NEWS_TITLE)
    processShichangNews(panel, placeholder, imageId_);
  else
    updateImageBasedId(panel, placeholder, imageId_);
}

void UniqueNewsDialog::updateImageBasedId(const platform::Node::Ptr& Image1, const platform::Node::Ptr& Image_id,
                                          const std::string& imageId_) {
  NewsDialog::updateImageBasedId(Image1, Image_id, imageId_);
}

void UniqueNewsDialog::processShichangNews(const platform::Node::Ptr& Image1, const platform::Node::Ptr& Image_id,
                                           const std::string& imageId_) {
  // Hidden before the lookup, so an id without a picture leaves the text alone on the panel and
  // not the layout's placeholder.
  if (Image_id) Image_id->hide();
  if (const std::string picture = marketPicture(imageId_); !picture.empty())
    NewsPicture::place(Image1, Image_id, picture);
}
