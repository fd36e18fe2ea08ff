#pragma once
#include "app/models/Chengjiu/TierChengjiu.h"

// Saved as "chengjiu_chezi_".
using Chengjiu_chezi = TierChengjiu<struct Chengjiu_cheziKind>;
