// Sharing and inviting through the messaging app (iOS), and the start of the SDK aggregator
// (iOS, Android). On any other platform every operation does nothing.
#pragma once
#include "config/config.h"

class ShareManager {
 public:
  // The game's link to a chat contact (shareTypeId 1).
  static void showWechatShare_haoyou();
  // A picture to the moments feed (shareTypeId 2).
  static void showWechatShare_pengyouquan();
  // The invite button of the results.
  static void yaoqing();
  // The share button of the win result.
  static void share();
  // Once per launch, right after the save file is read. On Android only an explicit false of
  // enableAndroid keeps the aggregator off; iOS never asks.
  static void initSdkAgent(bool enableAndroid = config::ENABLE_ANDROID);
  // The title screen calls it when built; there is nothing to prepare.
  static void initShare() {}
};
