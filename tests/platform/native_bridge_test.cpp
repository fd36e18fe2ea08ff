/*
 * Calls the static NativeBridge and SdkAgent and reads back the calls they recorded. Their state
 * belongs to the process and not to a test object, so the exact lists and counts hold only when a
 * test begins with an empty record and an agent that is not started. For the agent the order
 * matters: agentInit comes first, then loadAllPlugins. Ad results are fired by hand and go to the
 * listener handed over by the latest preloadAds.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/Log.h"
#include "platform/NativeBridge.h"

using platform::NativeBridge;
using platform::SdkAgent;

namespace {

TEST(NativeBridge, RecordsEveryCallWithItsArguments) {
  NativeBridge::callStaticMethod("AppController", "showFullAd");
  NativeBridge::callStaticMethod("AppController", "showWechatShare", {{"shareTypeId", 2}});
  const auto& calls = NativeBridge::calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].className, "AppController");
  EXPECT_EQ(calls[0].method, "showFullAd");
  // A call made without arguments is recorded with an empty object, not with a JSON null.
  EXPECT_EQ(calls[0].args, nlohmann::json::object());
  EXPECT_EQ(calls[1].method, "showWechatShare");
  EXPECT_EQ(calls[1].args, (nlohmann::json{{"shareTypeId", 2}}));
  NativeBridge::reset();
  EXPECT_TRUE(NativeBridge::calls().empty());
}

TEST(SdkAgent, StartsAndLoadsPluginsWithoutRevealingTheCredentials) {
  std::vector<std::string> log;
  platform::Log::setDebugLevel(2);  // debug traces too
  platform::Log::setSink([&](const std::string& line) { log.push_back(line); });
  EXPECT_FALSE(SdkAgent::isStarted());
  // Asked before the start, the answer is no even for a type supported later, and the question is
  // still recorded.
  EXPECT_FALSE(SdkAgent::isAdTypeSupported("fullScreen"));

  SdkAgent::agentInit("APP-KEY-7C3E", "app-secret-a4e0", "PRIVATE-E07A", "https://login.invalid/");
  SdkAgent::loadAllPlugins();
  // The sink writes into the local vector by reference, so it is taken out before that vector goes
  // away.
  platform::Log::setSink({});

  EXPECT_TRUE(SdkAgent::isStarted());
  EXPECT_TRUE(SdkAgent::pluginsLoaded());
  EXPECT_TRUE(SdkAgent::isAdTypeSupported("fullScreen"));
  EXPECT_FALSE(SdkAgent::isAdTypeSupported("banner"));
  // Recorded calls and log lines are searched together, as a credential could show up in either.
  std::vector<std::string> seen = SdkAgent::calls();
  seen.insert(seen.end(), log.begin(), log.end());
  for (const auto& line : seen)
    for (const char* secret : {"APP-KEY-7C3E", "app-secret-a4e0", "PRIVATE-E07A", "login.invalid"})
      EXPECT_EQ(line.find(secret), std::string::npos) << line;
  // agentInit stands in the record by name alone, without its arguments. isStarted and
  // pluginsLoaded leave no entry.
  EXPECT_EQ(SdkAgent::calls(), (std::vector<std::string>{"isAdTypeSupported fullScreen", "agentInit", "loadAllPlugins",
                                                         "isAdTypeSupported fullScreen", "isAdTypeSupported banner"}));
}

TEST(SdkAgent, PluginsDoNotLoadBeforeTheStart) {
  // Loading without agentInit is refused without an error; the flag just stays false.
  SdkAgent::loadAllPlugins();
  EXPECT_FALSE(SdkAgent::pluginsLoaded());
}

TEST(SdkAgent, AdResultsReachTheLastListener) {
  SdkAgent::agentInit("k", "s", "p", "https://login.invalid/");
  std::vector<std::pair<int, std::string>> first, second;
  SdkAgent::fireAdResult(0, "nobody listens yet");  // no listener: nothing happens
  SdkAgent::preloadAds("fullScreen", [&](int code, const std::string& msg) { first.emplace_back(code, msg); });
  SdkAgent::fireAdResult(0, "ready");
  // The second registration replaces the first, so "closed" reaches only the second list.
  SdkAgent::preloadAds("fullScreen", [&](int code, const std::string& msg) { second.emplace_back(code, msg); });
  SdkAgent::showAds("fullScreen");
  SdkAgent::fireAdResult(2, "closed");
  EXPECT_EQ(first, (std::vector<std::pair<int, std::string>>{{0, "ready"}}));
  EXPECT_EQ(second, (std::vector<std::pair<int, std::string>>{{2, "closed"}}));
  EXPECT_EQ(SdkAgent::calls(),
            (std::vector<std::string>{"agentInit", "preloadAds fullScreen", "preloadAds fullScreen", "showAds fullScreen"}));
}

// The game answers a closed ad by preloading the next one from inside the listener.
TEST(SdkAgent, ListenerMayRegisterItsSuccessor) {
  int preloads = 0;
  // A std::function and not auto, because the lambda has to name itself to register again. That
  // replaces the stored listener while it is still running.
  std::function<void(int, const std::string&)> listener = [&](int code, const std::string&) {
    if (code == 2) {
      ++preloads;
      SdkAgent::preloadAds("fullScreen", listener);
    }
  };
  SdkAgent::preloadAds("fullScreen", listener);
  SdkAgent::fireAdResult(2, "closed");
  SdkAgent::fireAdResult(2, "closed");
  EXPECT_EQ(preloads, 2);
  // One preload from the test and one from each of the two results; firing a result is not
  // recorded.
  EXPECT_EQ(SdkAgent::calls().size(), 3u);
}

TEST(SdkAgent, ResetForgetsStartAndListener) {
  int heard = 0;
  SdkAgent::agentInit("k", "s", "p", "l");
  SdkAgent::preloadAds("fullScreen", [&](int, const std::string&) { ++heard; });
  SdkAgent::reset();
  // With the listener forgotten, the result goes nowhere and the counter stays at 0.
  SdkAgent::fireAdResult(0, "ready");
  EXPECT_EQ(heard, 0);
  EXPECT_FALSE(SdkAgent::isStarted());
  EXPECT_TRUE(SdkAgent::calls().empty());
}

}  // namespace
