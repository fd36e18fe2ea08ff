/*
 * Funnels the sharing calls into one native call that differs only in shareTypeId, and starts the
 * SDK agent on the two mobile platforms. The platform name is tested at each call, so callers need
 * no check of their own.
 */
#include "app/models/ShareManager/ShareManager.h"

#include <string>

#include "build_settings.h"
#include "platform/Device.h"
#include "platform/NativeBridge.h"

namespace {

void showWechatShare(int shareTypeId) {
  if (platform::Device::platformName() != "ios") return;
  platform::NativeBridge::callStaticMethod("AppController", "showWechatShare", {{"shareTypeId", shareTypeId}});
}

}  // namespace

void ShareManager::showWechatShare_haoyou() { showWechatShare(1); }
void ShareManager::showWechatShare_pengyouquan() { showWechatShare(2); }
void ShareManager::yaoqing() { showWechatShare_haoyou(); }
void ShareManager::share() { showWechatShare_pengyouquan(); }

void ShareManager::initSdkAgent(bool enableAndroid) {
  const std::string platformName = platform::Device::platformName();
  if (platformName != "ios" && platformName != "android") return;
  // The flag counts on Android only; with false, iOS still continues to agentInit.
  if (platformName == "android" && !enableAndroid) return;
  platform::SdkAgent::agentInit(std::string(build_settings::kSdkAppKey), std::string(build_settings::kSdkAppSecret),
                                std::string(build_settings::kSdkPrivateKey),
                                std::string(build_settings::kSdkLoginServer));
  // Plugins load only after agentInit has received the application's settings.
  platform::SdkAgent::loadAllPlugins();
}
