/*
 * Defines the one scale object behind each price module, with its name and its three cases.
 */
#include "app/models/JinrongShichang/Chejia_zhangdie.h"
#include "app/models/JinrongShichang/Fangjia_zhangdie.h"
#include "app/models/JinrongShichang/Meizi_zhangdie.h"

// Rows must stay in the order big rise, small rise, fall, because PriceScale::change picks them by
// position. constinit makes the compiler reject any initializer that would need to run at startup.
template <>
constinit PriceScale Fangjia_zhangdie::scale_{"Fangjia_zhangdie",
                                    {{{30, 40, "楼市快报", "房价大涨百分之"},
                                      {1, 10, "地产周刊", "本周涨幅百分之"},
                                      {10, 20, "房产观察网", "房价大跌百分之"}}}};

template <>
constinit PriceScale Chejia_zhangdie::scale_{"Chejia_zhangdie",
                                   {{{10, 20, "汽车之友报", "车价大涨百分之"},
                                     {2, 5, "车市晨报", "车价上涨百分之"},
                                     {3, 8, "汽车消费周刊", "车价降低百分之"}}}};

template <>
constinit PriceScale Meizi_zhangdie::scale_{"Meizi_zhangdie",
                                  {{{20, 30, "都市情感杂志", "姑娘们对男友的收入要求提高百分之"},
                                    {1, 7, "婚恋调查报告", "姑娘们对男友的收入要求提高百分之"},
                                    {4, 10, "相亲网观察", "姑娘们对男友的收入要求降低百分之"}}}};
