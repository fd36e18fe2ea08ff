/*
 * Defines the constant catalogues that FangziInfo, CheziInfo and MeiziInfo declare. A row's
 * position is its tier number, so moving a row changes what that number means to callers. Each
 * catalogue stores the address of its own getTotalScale, not a value, so the tables stay fixed
 * while the prices follow the scale at the time of the call.
 */
#include "app/models/JinrongShichang/Chejia_zhangdie.h"
#include "app/models/JinrongShichang/Fangjia_zhangdie.h"
#include "app/models/JinrongShichang/Meizi_zhangdie.h"
#include "app/models/TierInfo/CheziInfo.h"
#include "app/models/TierInfo/FangziInfo.h"
#include "app/models/TierInfo/MeiziInfo.h"

// constinit makes the compiler reject an initializer that is not constant, so the table is ready
// before any dynamic initialization runs. Keep all ten rows: a missing one would be filled with
// price 0 and a null name, which name() cannot turn into a string. At scale 1.5, tier 3 costs
// 7830000.
constinit const TierCatalogue FangziInfo::catalogue_{{{
                                                         {800000, "城中村单间"},
                                                         {2600000, "郊区老破小"},
                                                         {5220000, "地铁口两居室"},
                                                         {7250000, "学区房三居室"},
                                                         {10880000, "市中心江景房"},
                                                         {18130000, "高端小区复式"},
                                                         {36270000, "湖畔独栋别墅"},
                                                         {108000000, "CBD顶层豪宅"},
                                                         {181000000, "海景私人庄园"},
                                                         {544000000, "环球私家海岛"},
                                                     }},
                                                     &Fangjia_zhangdie::getTotalScale};

// Rows are kept in rising price order by hand; nothing sorts or checks them. At scale 0.5, tier 1
// costs 18000 and tier 10 costs 67000000.
constinit const TierCatalogue CheziInfo::catalogue_{{{
                                                        {36000, "二手电动车"},
                                                        {60000, "国产小型代步车"},
                                                        {170000, "合资家用轿车"},
                                                        {280000, "中级SUV越野"},
                                                        {470000, "豪华品牌轿车"},
                                                        {980000, "进口高端商务车"},
                                                        {1700000, "德系顶级豪车"},
                                                        {4880000, "英伦手工跑车"},
                                                        {32000000, "限量版超级跑车"},
                                                        {134000000, "私人定制飞行汽车"},
                                                    }},
                                                    &Chejia_zhangdie::getTotalScale};

// Only money is compared against these prices; the reputation needed for a date is not part of the
// catalogue. At scale 1.25, tier 2 costs 87500, and a total of exactly that is enough.
constinit const TierCatalogue MeiziInfo::catalogue_{{{
                                                        {20000, "隔壁工厂女工"},
                                                        {70000, "邻家温柔姑娘"},
                                                        {150000, "写字楼白领丽人"},
                                                        {330000, "大学青春校花"},
                                                        {960000, "知性海归硕士"},
                                                        {3000000, "人气网络主播"},
                                                        {11000000, "当红影视明星"},
                                                        {52000000, "国际超级名模"},
                                                        {243000000, "豪门千金小姐"},
                                                        {500000000, "女神级世界小姐"},
                                                    }},
                                                    &Meizi_zhangdie::getTotalScale};
