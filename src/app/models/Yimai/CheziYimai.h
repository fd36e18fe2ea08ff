#pragma once
#include "app/models/Yimai/TierYimai.h"

// Saved as "chezi_yimai_".
using CheziYimai = TierYimai<struct CheziYimaiKind>;
