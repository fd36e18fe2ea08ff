// Sharing, inviting, the SDK start and full-screen ads by platform, read back from the recording
// stand-ins of the native layer and the SDK aggregator.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "app/MyApp/MyApp.h"
#include "app/models/AdManager/AdCanShow.h"
#include "app/models/AdManager/AdManager.h"
#include "app/models/ShareManager/ShareManager.h"
#include "build_settings.h"
#include "platform/Audio.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/NativeBridge.h"
#include "platform/SaveFacility.h"
#include "support/TempFolder.h"

namespace {

using Calls = std::vector<std::string>;
using platform::NativeBridge;
using platform::SdkAgent;

// "Class.method {args}" for each native call, in order.
Calls nativeCalls() {
  Calls out;
  // The arguments are dumped as JSON text, so a call without any reads "AppController.showFullAd
  // {}" and a whole call can be compared as one string.
  for (const auto& c : NativeBridge::calls()) out.push_back(c.className + "." + c.method + " " + c.args.dump());
  return out;
}

class PlatformServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sink captures this and writes into the fixture's log, so TearDown has to remove it: a
    // line logged after the fixture is gone would otherwise write to a destroyed vector.
    platform::Log::setSink([this](const std::string& line) { log.push_back(line); });
  }
  void TearDown() override {
    platform::Log::setSink(nullptr);
    // The platform name is global, so the one a test has set is replaced here and does not carry
    // over to the next test.
    platform::Device::setPlatformName("");
  }
  Calls log;
};

// One launch's moments in their order: start-up, title, introduction (ad prepared, then shown),
// a win's share and invite, a confirmed run end's ad.
void playOneLaunch(bool enableAndroid = true) {
  // The aggregator has to be started before an ad is prepared, because on Android both preparing
  // and showing go through its plug-in.
  ShareManager::initSdkAgent(enableAndroid);
  ShareManager::initShare();
  AdManager::prepareFullAd();
  AdManager::showFullAd();
  ShareManager::share();
  ShareManager::yaoqing();
  AdManager::showFullAd();
}

// One row of the table: the platform and switch to launch with, then the complete lists expected
// from the native layer and from the aggregator. An empty list means that no call at all may be
// recorded.
struct LaunchCase {
  const char* platformName;
  bool enableAndroid;
  Calls native;
  Calls sdk;
};

// On iOS the two showFullAd entries are the introduction's and the run end's, while preparing
// leaves no entry. share() sends type 2 and yaoqing() type 1. On Android each preload or show is
// preceded by a support query, so one preload and two shows add six entries to the two from
// start-up.
const LaunchCase kLaunches[] = {
    {"ios", true,
     {"AppController.showFullAd {}", R"(AppController.showWechatShare {"shareTypeId":2})",
      R"(AppController.showWechatShare {"shareTypeId":1})", "AppController.showFullAd {}"},
     {"agentInit", "loadAllPlugins"}},
    // The Android switch is not asked on iOS.
    {"ios", false,
     {"AppController.showFullAd {}", R"(AppController.showWechatShare {"shareTypeId":2})",
      R"(AppController.showWechatShare {"shareTypeId":1})", "AppController.showFullAd {}"},
     {"agentInit", "loadAllPlugins"}},
    // Android shares nothing: ads only, through the aggregator's plug-in.
    {"android", true,
     {},
     {"agentInit", "loadAllPlugins", "isAdTypeSupported fullScreen", "preloadAds fullScreen",
      "isAdTypeSupported fullScreen", "showAds fullScreen", "isAdTypeSupported fullScreen", "showAds fullScreen"}},
    // With the aggregator switched off there is no plug-in to ask.
    {"android", false, {}, {}},
    {"linux", true, {}, {}},
    {"windows", true, {}, {}},
};

TEST_F(PlatformServicesTest, EachPlatformMakesItsOwnCallsInOrderAndTheDesktopNone) {
  for (const auto& c : kLaunches) {
    SCOPED_TRACE(std::string(c.platformName) + (c.enableAndroid ? "" : ", aggregator switched off"));
    // Both recorders are static and would keep the previous row's calls, so they are emptied
    // before the platform is set and the launch is played.
    NativeBridge::reset();
    SdkAgent::reset();
    platform::Device::setPlatformName(c.platformName);
    playOneLaunch(c.enableAndroid);
    EXPECT_EQ(nativeCalls(), c.native);
    EXPECT_EQ(SdkAgent::calls(), c.sdk);
  }
}

TEST_F(PlatformServicesTest, TheCredentialsReachTheAggregatorButNoLogAndNoRecordedCall) {
  for (const char* name : {"ios", "android"}) {
    NativeBridge::reset();
    SdkAgent::reset();
    platform::Device::setPlatformName(name);
    playOneLaunch();
    // Without this check the search below could pass simply because the aggregator had never been
    // started with the credentials.
    EXPECT_TRUE(SdkAgent::isStarted()) << name;
    // Log lines, aggregator calls and native calls are gathered into one list. The log is not
    // cleared between the two platforms, so the Android round searches the iOS lines again.
    std::vector<std::string> printed = log;
    printed.insert(printed.end(), SdkAgent::calls().begin(), SdkAgent::calls().end());
    for (const auto& call : nativeCalls()) printed.push_back(call);
    for (auto secret : {build_settings::kSdkAppKey, build_settings::kSdkAppSecret, build_settings::kSdkPrivateKey,
                        build_settings::kSdkLoginServer, build_settings::kSaveCipherKey,
                        build_settings::kSaveFacilityKey}) {
      // The search is for a substring, so a key buried inside a longer line or a JSON argument is
      // found too.
      for (const auto& line : printed) EXPECT_EQ(line.find(secret), std::string::npos) << name << ": " << line;
    }
  }
}

// Starts each test from an Android launch whose aggregator is running and whose first ad has been
// preloaded, with no result reported yet.
class AndroidAdTest : public PlatformServicesTest {
 protected:
  void SetUp() override {
    // The base SetUp is called explicitly because this override replaces it, and the log sink
    // would otherwise not be installed.
    PlatformServicesTest::SetUp();
    platform::Device::setPlatformName("android");
    ShareManager::initSdkAgent();
    AdManager::prepareFullAd();
  }
  long preloads() const {
    return std::count(SdkAgent::calls().begin(), SdkAgent::calls().end(), std::string("preloadAds fullScreen"));
  }
};

TEST_F(AndroidAdTest, ADismissedAdRegistersTheListenerAgainAndPreloadsExactlyOnce) {
  ASSERT_EQ(preloads(), 1);
  SdkAgent::fireAdResult(AdManager::adResultDismissed, "closed");
  // The count goes 1, 2, 3. If the listeners added up instead of replacing each other, the second
  // dismissal would preload twice and give 4.
  EXPECT_EQ(preloads(), 2);
  // The new registration is the one that answers: one more dismissal, one more preload.
  SdkAgent::fireAdResult(AdManager::adResultDismissed, "closed");
  EXPECT_EQ(preloads(), 3);
}

TEST_F(AndroidAdTest, AReceivedAdIsRecordedForTheRestOfTheLaunch) {
  EXPECT_FALSE(AdCanShow::isAdCanShow());
  SdkAgent::fireAdResult(AdManager::adResultReceived, "ready");
  EXPECT_TRUE(AdCanShow::isAdCanShow());
  SdkAgent::fireAdResult(AdManager::adResultDismissed, "closed");
  // Neither the dismissal nor a further show takes the mark back, so it says that an ad was
  // received at some time, not that one is waiting now.
  AdManager::showFullAd();
  EXPECT_TRUE(AdCanShow::isAdCanShow());
}

TEST_F(AndroidAdTest, OtherResultCodesChangeNothing) {
  // A copy is taken before the codes are fired, so the comparison shows whether any of them added
  // a call.
  const Calls before = SdkAgent::calls();
  for (int code : {1, 3, 4, 5, 6, 7, -1, 99}) SdkAgent::fireAdResult(code, "ignored");
  EXPECT_EQ(SdkAgent::calls(), before);
  EXPECT_FALSE(AdCanShow::isAdCanShow());
}

TEST_F(AndroidAdTest, EveryAdRequestReachesThePlugInEvenWhileTheLastIsStillLoading) {
  // The introduction's ad and a run end's ad, with no result in between.
  AdManager::showFullAd();
  AdManager::showFullAd();
  // Requests are passed on without waiting for a result: two shows give two entries, and nothing
  // in between holds the second one back.
  EXPECT_EQ(std::count(SdkAgent::calls().begin(), SdkAgent::calls().end(), std::string("showAds fullScreen")), 2);
}

TEST_F(PlatformServicesTest, AnAdReceivedOffAndroidIsNotRecorded) {
  platform::Device::setPlatformName("ios");
  // The callback is called directly, without a plug-in, which shows that the platform check sits
  // in the callback itself and not just in the code that registers it.
  AdManager::callbackAndroidAd(AdManager::adResultReceived, "ready");
  EXPECT_FALSE(AdCanShow::isAdCanShow());
}

TEST_F(PlatformServicesTest, AndroidWithoutTheAggregatorPreparesAndShowsNothing) {
  platform::Device::setPlatformName("android");
  ShareManager::initSdkAgent(false);
  AdManager::prepareFullAd();
  AdManager::showFullAd();
  // With no listener this result has nowhere to go, so it must not cause a preload, and the list
  // of calls stays empty.
  SdkAgent::fireAdResult(AdManager::adResultDismissed, "closed");  // no listener was registered
  EXPECT_TRUE(SdkAgent::calls().empty());
  EXPECT_FALSE(SdkAgent::isStarted());
}

TEST_F(PlatformServicesTest, StartingTheGameStartsTheAggregatorOnPhonesOnly) {
  test_support::TempFolder folder;
  // The recording backend is in place before any MyApp is constructed, so the start-up runs
  // against it.
  platform::Audio::setBackend(std::make_shared<platform::RecordingAudioBackend>());
  for (const auto& [name, starts] : {std::pair{"ios", true}, std::pair{"android", true}, std::pair{"linux", false}}) {
    SCOPED_TRACE(name);
    SdkAgent::reset();
    platform::SaveFacility::reset();
    platform::Device::setPlatformName(name);
    // Constructing the app is all that happens in this loop, so the aggregator start and the save
    // facility's set-up must both come from the constructor. The resets above make each round
    // prove that anew.
    MyApp app(MyApp::gameConfig(true, 720, 960));
    EXPECT_EQ(SdkAgent::calls(), (starts ? Calls{"agentInit", "loadAllPlugins"} : Calls{}));
    // Unlike the aggregator, the save facility is expected on the desktop as well.
    EXPECT_TRUE(platform::SaveFacility::isInitialised());
  }
}

}  // namespace
