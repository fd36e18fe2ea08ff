#pragma once
#include "app/models/Chengjiu/TierChengjiu.h"

// Saved as "chengjiu_meizi_".
using Chengjiu_meizi = TierChengjiu<struct Chengjiu_meiziKind>;
