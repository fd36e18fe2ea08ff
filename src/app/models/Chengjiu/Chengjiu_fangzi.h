#pragma once
#include "app/models/Chengjiu/TierChengjiu.h"

// Saved as "chengjiu_fangzi_".
using Chengjiu_fangzi = TierChengjiu<struct Chengjiu_fangziKind>;
