// Stand-ins for the phone's native layer and the SDK aggregator. On the desktop they answer the
// calls the game makes and record each one, so the iOS and Android paths can be exercised.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

struct NativeCall {
  std::string className;
  std::string method;
  nlohmann::json args;
};

// Static calls by class and method name with a table of arguments (iOS).
class NativeBridge {
 public:
  static void callStaticMethod(const std::string& className, const std::string& method,
                               const nlohmann::json& args = nlohmann::json::object());
  static const std::vector<NativeCall>& calls();
  static void reset();
};

// The SDK aggregator for ad and share plug-ins.
class SdkAgent {
 public:
  // Starts the aggregator. The credentials are kept in memory only, never logged.
  static void agentInit(const std::string& appKey, const std::string& appSecret,
                        const std::string& privateKey, const std::string& loginServer);
  static void loadAllPlugins();
  static bool isStarted();
  static bool pluginsLoaded();

  // The ads plug-in. Result codes passed to the listener: 0 = ad received, 1 = ad shown,
  // 2 = ad dismissed, 3 / 4 = points spent (succeeded / failed), 5 = network error,
  // 6 = unidentified error, 7 = offer-wall points changed.
  using AdListener = std::function<void(int code, const std::string& message)>;
  static bool isAdTypeSupported(const std::string& type);  // "fullScreen"; true once started
  static void preloadAds(const std::string& type, AdListener listener);
  static void showAds(const std::string& type);
  // Stands in for the ad network: hands a result to the listener of the last preloadAds.
  static void fireAdResult(int code, const std::string& message);
  // Every call made ("agentInit", "loadAllPlugins", "preloadAds fullScreen", ...), credentials left out.
  static const std::vector<std::string>& calls();
  static void reset();
};

}  // namespace platform
