// Full-screen ads: through the native layer on iOS, through the SDK aggregator's ads plug-in on
// Android, nothing elsewhere. Every call returns at once; the game never waits for an ad.
#pragma once
#include <string>

class AdManager {
 public:
  // The ads plug-in's result codes the game acts on; every other code is ignored.
  static constexpr int adResultReceived = 0;
  static constexpr int adResultDismissed = 2;

  // Android: registers the result listener and preloads the next ad.
  static void prepareFullAd();
  static void showFullAd();
  // The listener: a received ad is recorded in AdCanShow, a dismissed one makes room for the next.
  static void callbackAndroidAd(int code, const std::string& msg);
};
