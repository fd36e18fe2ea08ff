// House prices: the price scale that multiplies the house tiers' base prices.
#pragma once
#include "app/models/JinrongShichang/PriceScale.h"

using Fangjia_zhangdie = PriceScaleModule<struct Fangjia_zhangdie_kind>;
