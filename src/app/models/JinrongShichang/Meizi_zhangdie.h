// Dates: the scale of the income the dates ask for, which multiplies the date tiers' base prices.
#pragma once
#include "app/models/JinrongShichang/PriceScale.h"

using Meizi_zhangdie = PriceScaleModule<struct Meizi_zhangdie_kind>;
