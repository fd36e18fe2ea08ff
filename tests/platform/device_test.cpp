/*
 * Checks the static Device class: which platform name wins, which links are let through, and how
 * the clock is pinned. Its state is shared by the whole process, so SetUp resets it and the
 * environment before each test, while a captured log shows which links were refused.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "platform/Device.h"
#include "platform/Log.h"

using platform::Device;

namespace {

class DeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("LIFETRADER_NO_URL_OPEN", "1", 1);
    ::unsetenv("LIFETRADER_PLATFORM");
    Device::reset();
    platform::Log::setSink([this](const std::string& line) { log.push_back(line); });
  }
  void TearDown() override { platform::Log::setSink({}); }

  std::vector<std::string> log;
};

TEST_F(DeviceTest, PlatformNameIsLinuxUnlessOverridden) {
  EXPECT_EQ(Device::platformName(), "linux");
  ::setenv("LIFETRADER_PLATFORM", "ios", 1);
  EXPECT_EQ(Device::platformName(), "ios");
  Device::setPlatformName("android");  // the command line beats the environment
  EXPECT_EQ(Device::platformName(), "android");
  // An empty name removes the override instead of becoming the name, so the environment's value
  // shows again.
  Device::setPlatformName("");
  EXPECT_EQ(Device::platformName(), "ios");
}

TEST_F(DeviceTest, WebLinksAreOpenedAndRecorded) {
  Device::openURL("https://apps.apple.com/app/id1000000003");
  // The scheme is matched whatever its case, and the link is recorded as it was written.
  Device::openURL("HTTP://example.invalid/page");
  EXPECT_EQ(Device::openedURLs(),
            (std::vector<std::string>{"https://apps.apple.com/app/id1000000003", "HTTP://example.invalid/page"}));
  EXPECT_TRUE(log.empty());
}

TEST_F(DeviceTest, OtherSchemesAreRecordedButRefused) {
  // The fourth entry shows that the scheme name alone is not enough: the slashes must follow it.
  const std::vector<std::string> refused = {"file:///etc/passwd", "javascript:alert(1)", "ftp://host/x", "https:no-slashes",
                                            "/usr/bin/xterm", ""};
  for (const auto& url : refused) Device::openURL(url);
  EXPECT_EQ(Device::openedURLs(), refused);
  // One log line for each refusal, the empty string included.
  ASSERT_EQ(log.size(), refused.size());
  for (const auto& line : log) EXPECT_NE(line.find("refused"), std::string::npos) << line;
}

TEST_F(DeviceTest, WallClockCanBePinned) {
  const long long now = static_cast<long long>(std::time(nullptr));
  // Allows five seconds for the time that passes between the two readings.
  EXPECT_LE(std::llabs(Device::wallClockSeconds() - now), 5);
  Device::setWallClockOverride([] { return 1700000000LL; });
  EXPECT_EQ(Device::wallClockSeconds(), 1700000000LL);
  Device::setWallClockOverride({});
  EXPECT_LE(std::llabs(Device::wallClockSeconds() - now), 5);
}

TEST_F(DeviceTest, ResetForgetsEverything) {
  Device::setPlatformName("ios");
  Device::openURL("https://example.invalid/");
  Device::setWallClockOverride([] { return 5LL; });
  Device::reset();
  EXPECT_EQ(Device::platformName(), "linux");
  EXPECT_TRUE(Device::openedURLs().empty());
  // A real clock is far beyond 5, so this value could only come from a surviving override.
  EXPECT_NE(Device::wallClockSeconds(), 5);
}

}  // namespace
