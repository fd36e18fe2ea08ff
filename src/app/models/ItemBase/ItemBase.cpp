/*
 * Holds the catalogue of goods and fills an item from its row. describe copies the name, picture
 * paths and price bands, then randomPrice picks a band, draws a price inside it and notes the band
 * used. Later calls to randomPrice redraw from the same stored bands.
 */
#include "app/models/ItemBase/ItemBase.h"

#include <stdexcept>

#include "platform/Random.h"

namespace {

const std::array<ItemCatalogueEntry, ItemBase::GOODS_COUNT> kCatalogue{{
    {"翡翠宝石", "1_feicui_baoshi", {1000, 2000}, {2000, 4000}, {10000, 15000}},
    {"青岛大虾", "2_qingdao_daxia", {50, 150}, {150, 300}, {300, 600}},
    {"雾霾口罩", "3_wumai_kouzhao", {100, 300}, {300, 1700}, {1400, 4500}},
    {"注水猪肉", "4_zhushui_zhurou", {40, 100}, {100, 300}, {300, 600}},
    {"电动汽车", "5_diandong_qiche", {4000, 15000}, {15000, 30000}, {30000, 70000}},
    {"金箔酒", "6_jinbo_jiu", {100, 300}, {300, 700}, {700, 2000}},
    {"进口马桶", "7_jinkou_matong", {130, 300}, {300, 1500}, {1500, 3000}},
    {"水果手机", "8_shuiguo_shouji", {3000, 6000}, {6000, 9000}, {9000, 26000}},
}};

int draw(PriceBand band) { return platform::Random::uniform(band.min, band.max); }

}  // namespace

const ItemCatalogueEntry& ItemBase::catalogue(int k) {
  // Goods 1 is entry 0, so 0 or 9 would index outside the array; they throw instead.
  if (k < 1 || k > GOODS_COUNT) throw std::out_of_range("goods number " + std::to_string(k));
  return kCatalogue[k - 1];
}

void ItemBase::describe(int k) {
  const ItemCatalogueEntry& row = catalogue(k);
  name_ = row.name;
  m_pic_path_ = std::string(MARKET_PIC_DIR) + row.stem + ".png";
  h_pic_path_ = std::string(HUOCANG_PIC_DIR) + row.stem + ".png";
  low_price_ = row.low;
  mid_price_ = row.mid;
  high_price_ = row.high;
  // Has to follow the band assignments, because it draws from them.
  randomPrice();
}

void ItemBase::randomPrice() {
  const int r = platform::Random::uniform(1, 10);
  // For goods 1, a roll of 1 to 8 gives a price of 1000 to 2000, 9 gives 2000 to 4000 and 10 gives
  // 10000 to 15000.
  if (r <= 8) {
    price_ = draw(low_price_);
    price_change_type_ = TYPE_LOW;
  } else if (r == 9) {
    price_ = draw(mid_price_);
    price_change_type_ = TYPE_MID;
  } else {
    price_ = draw(high_price_);
    price_change_type_ = TYPE_HIGH;
  }
}
