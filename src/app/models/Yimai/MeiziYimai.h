#pragma once
#include "app/models/Yimai/TierYimai.h"

// Saved as "meizi_yimai_".
using MeiziYimai = TierYimai<struct MeiziYimaiKind>;
