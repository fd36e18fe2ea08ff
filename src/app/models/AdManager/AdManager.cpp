/*
 * Chooses the route for full-screen ads by platform name at each call. On Android, preloading
 * registers a listener, and a dismissed ad makes that listener preload again, so the cycle keeps
 * itself going after the first call.
 */
#include "app/models/AdManager/AdManager.h"

#include "app/models/AdManager/AdCanShow.h"
#include "platform/Device.h"
#include "platform/NativeBridge.h"

namespace {

constexpr const char* adTypeFullScreen = "fullScreen";

// The ads plug-in is there once the aggregator has loaded its plug-ins, and only then.
bool fullScreenAdsAvailable() {
  // The order matters: support for an ad type is asked only once the plug-ins are loaded.
  return platform::SdkAgent::pluginsLoaded() && platform::SdkAgent::isAdTypeSupported(adTypeFullScreen);
}

}  // namespace

void AdManager::prepareFullAd() {
  if (platform::Device::platformName() != "android") return;
  if (!fullScreenAdsAvailable()) return;
  platform::SdkAgent::preloadAds(adTypeFullScreen, callbackAndroidAd);
}

void AdManager::showFullAd() {
  const std::string platformName = platform::Device::platformName();
  if (platformName == "ios") {
    // iOS goes straight to the native class; the plug-in check applies to Android alone.
    platform::NativeBridge::callStaticMethod("AppController", "showFullAd");
  } else if (platformName == "android" && fullScreenAdsAvailable()) {
    platform::SdkAgent::showAds(adTypeFullScreen);
  }
}

void AdManager::callbackAndroidAd(int code, const std::string& /*msg*/) {
  if (code == adResultReceived) {
    if (platform::Device::platformName() == "android") AdCanShow::setAdCanShow();
  } else if (code == adResultDismissed) {
    prepareFullAd();
  }
}
