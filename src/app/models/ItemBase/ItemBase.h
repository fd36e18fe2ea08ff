// The goods class. Exactly one object per goods lives for the whole process, shared by the
// market, the warehouse, the dialogs and the news; the display name is the goods' identity.
#pragma once
#include <array>
#include <memory>
#include <string>

struct PriceBand {
  int min = 0;  // both ends included
  int max = 0;
};

// One row of the goods catalogue; goods are numbered 1 to 8 in catalogue order.
struct ItemCatalogueEntry {
  const char* name;  // display name
  const char* stem;  // picture file stem, shared by the market and the warehouse picture
  PriceBand low, mid, high;
};

class ItemBase {
 public:
  using Ptr = std::shared_ptr<ItemBase>;
  static constexpr int GOODS_COUNT = 8;
  static constexpr const char* MARKET_PIC_DIR = "image/MainScene/ItemsPics/Market/";
  static constexpr const char* HUOCANG_PIC_DIR = "image/MainScene/ItemsPics/Huocang/";
  // Price types: the band the current price was drawn from.
  static constexpr int TYPE_LOW = 1, TYPE_MID = 2, TYPE_HIGH = 3;

  // Goods k (1..8) of the catalogue; the news pictures are numbered by the same k.
  static const ItemCatalogueEntry& catalogue(int k);

  virtual ~ItemBase() = default;

  const std::string& getName() const { return name_; }
  int getPrice() const { return price_; }
  // The tutorial's fixed prices: the price type stays as it was.
  void setPrice(int price) { price_ = price; }
  int getPriceChangedType() const { return price_change_type_; }
  const std::string& getMarketPath() const { return m_pic_path_; }
  const std::string& getHuocangPath() const { return h_pic_path_; }
  // Low band 8 in 10, middle band 1 in 10, high band 1 in 10.
  void randomPrice();

 protected:
  ItemBase() = default;
  // Fills every field from catalogue row k, then draws the first price.
  void describe(int k);

 private:
  std::string name_;
  int price_ = 0;
  std::string m_pic_path_;
  std::string h_pic_path_;
  PriceBand low_price_, mid_price_, high_price_;
  int price_change_type_ = TYPE_LOW;
};

// The eight goods differ only in their catalogue row.
template <int K>
class ItemOfCatalogue : public ItemBase {
  static_assert(K >= 1 && K <= ItemBase::GOODS_COUNT);

 public:
  ItemOfCatalogue() { describe(K); }
};

using Item_1_huangjin = ItemOfCatalogue<1>;
using Item_2_siliaoji = ItemOfCatalogue<2>;
using Item_3_fangdumianju = ItemOfCatalogue<3>;
using Item_4_zhuanjiyindou = ItemOfCatalogue<4>;
using Item_5_guochanjiche = ItemOfCatalogue<5>;
using Item_6_digouyou = ItemOfCatalogue<6>;
using Item_7_jinkounaifen = ItemOfCatalogue<7>;
using Item_8_shenpaishouji = ItemOfCatalogue<8>;
