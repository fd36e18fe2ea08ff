// The saved sign-in series and the review flags.
#include <gtest/gtest.h>

#include <cstdint>

#include "app/models/ChengjiuDialogShown/ChengjiuDialogShown.h"
#include "app/models/LoginDay/LoginDay.h"
#include "app/models/YipinglunDialog/YipinglunDialog.h"
#include "platform/Device.h"

namespace {

// Checks the sign-in day, the time of the last claim and two review flags directly on their
// models, without a dialog or scene. A scripted clock returns a chosen number of seconds, which
// lets the interval queries be tested exactly on their boundaries.
constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kLastClaim = 1'700'000'000;

class SigninRecordsTest : public ::testing::Test {
 protected:
  // The clock override is global, so it is removed after each test to keep a fixed time from
  // leaking into the next.
  void TearDown() override { platform::Device::setWallClockOverride({}); }
  void clockAt(std::int64_t now) {
    platform::Device::setWallClockOverride([now] { return static_cast<long long>(now); });
  }
};

TEST_F(SigninRecordsTest, WithoutASaveTheSeriesStartsAtDayOneNeverClaimed) {
  // With a claim time of 0 the difference would be 1000 s, far below a day, yet both queries must
  // answer true.
  clockAt(1000);  // even a clock near the epoch: "never claimed" is not a time difference
  EXPECT_EQ(LoginDay::get(), 1);
  EXPECT_EQ(LoginDay::getGiftTime_(), 0);
  EXPECT_TRUE(LoginDay::isTimeIntervalMoreThanOneDay());
  EXPECT_TRUE(LoginDay::isTimeIntervalMoreThanTwoDay());
}

TEST_F(SigninRecordsTest, IntervalQueriesAtTheirBoundaries) {
  struct Case {
    std::int64_t sinceClaim;
    bool oneDay, twoDays;
  };
  // The limits are inclusive: 172799 s counts as one day passed but not two, while 172800 s
  // satisfies both.
  const Case cases[] = {
      {0, false, false},
      {kDay - 1, false, false},
      {kDay, true, false},
      {2 * kDay - 1, true, false},
      {2 * kDay, true, true},
      {-1, false, false},          // clock set back before the last claim
      {-10 * kDay, false, false},
  };
  LoginDay::setGiftTime_(kLastClaim);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sinceClaim);
    clockAt(kLastClaim + c.sinceClaim);
    EXPECT_EQ(LoginDay::isTimeIntervalMoreThanOneDay(), c.oneDay);
    EXPECT_EQ(LoginDay::isTimeIntervalMoreThanTwoDay(), c.twoDays);
  }
}

TEST_F(SigninRecordsTest, AddOneDayStopsAtTen) {
  LoginDay::set(9);
  LoginDay::addOneDay();
  EXPECT_EQ(LoginDay::get(), 10);
  LoginDay::addOneDay();
  EXPECT_EQ(LoginDay::get(), 10);
  LoginDay::set(1);
  // Twenty steps from day 1 would reach 21 without the cap.
  for (int i = 0; i < 20; ++i) LoginDay::addOneDay();
  EXPECT_EQ(LoginDay::get(), 10);
}

TEST(ReviewFlagsTest, TheTwoFlagsAreIndependent) {
  EXPECT_FALSE(YipinglunDialog::getYipinglun());
  EXPECT_FALSE(ChengjiuDialogShown::getYipinglun());
  // The flags are set to opposite values in both directions, so storage shared between them would
  // fail a check.
  ChengjiuDialogShown::setYipinglun(true);
  EXPECT_TRUE(ChengjiuDialogShown::getYipinglun());
  EXPECT_FALSE(YipinglunDialog::getYipinglun());
  YipinglunDialog::setYipinglun(true);
  ChengjiuDialogShown::setYipinglun(false);
  EXPECT_TRUE(YipinglunDialog::getYipinglun());
  EXPECT_FALSE(ChengjiuDialogShown::getYipinglun());
}

}  // namespace
