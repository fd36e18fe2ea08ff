#pragma once
#include "app/models/Yimai/TierYimai.h"

// Saved as "fangzi_yimai_".
using FangziYimai = TierYimai<struct FangziYimaiKind>;
