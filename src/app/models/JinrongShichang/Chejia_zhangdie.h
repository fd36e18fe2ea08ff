// Car prices: the price scale that multiplies the car tiers' base prices.
#pragma once
#include "app/models/JinrongShichang/PriceScale.h"

using Chejia_zhangdie = PriceScaleModule<struct Chejia_zhangdie_kind>;
