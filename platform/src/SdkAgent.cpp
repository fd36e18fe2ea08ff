/*
 * Keeps the agent's state in memory together with a list of the calls made to it. showAds merely
 * adds to that list; a result reaches the listener when fireAdResult is called.
 */
#include "platform/Log.h"
#include "platform/NativeBridge.h"

namespace platform {
namespace {

struct Credentials {
  std::string appKey, appSecret, privateKey, loginServer;
};

struct State {
  bool started = false;
  bool pluginsLoaded = false;
  Credentials credentials;  // held for the aggregator only: never logged, recorded or shown
  SdkAgent::AdListener listener;
  std::vector<std::string> calls;
};

State& state() {
  static State s;
  return s;
}

void record(std::string call) {
  // Logged first, because the next line moves the text away.
  Log::debug("sdk agent: " + call);
  state().calls.push_back(std::move(call));
}

}  // namespace

void SdkAgent::agentInit(const std::string& appKey, const std::string& appSecret, const std::string& privateKey,
                         const std::string& loginServer) {
  record("agentInit");
  state().credentials = Credentials{appKey, appSecret, privateKey, loginServer};
  state().started = true;
}

void SdkAgent::loadAllPlugins() {
  record("loadAllPlugins");
  // The call is recorded either way, but counts as loading only after agentInit.
  if (state().started) state().pluginsLoaded = true;
}

bool SdkAgent::isStarted() { return state().started; }

bool SdkAgent::pluginsLoaded() { return state().pluginsLoaded; }

bool SdkAgent::isAdTypeSupported(const std::string& type) {
  record("isAdTypeSupported " + type);
  return state().started && type == "fullScreen";
}

void SdkAgent::preloadAds(const std::string& type, AdListener listener) {
  record("preloadAds " + type);
  // One listener serves all ad types: a later preloadAds replaces it, whatever type it names.
  state().listener = std::move(listener);
}

void SdkAgent::showAds(const std::string& type) { record("showAds " + type); }

void SdkAgent::fireAdResult(int code, const std::string& message) {
  // A copy: the listener may register a new one (preloadAds) while it runs.
  AdListener listener = state().listener;
  if (listener) listener(code, message);
}

const std::vector<std::string>& SdkAgent::calls() { return state().calls; }

// Clears the credentials, listener and recorded calls too. A reference got from calls() stays
// valid and then shows an empty list, but references to its strings do not.
void SdkAgent::reset() { state() = State{}; }

}  // namespace platform
