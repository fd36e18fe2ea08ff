/*
 * Measures the time since the last claim against one or two days of wall-clock seconds and
 * advances the sign-in day up to its cap.
 */
#include "app/models/LoginDay/LoginDay.h"

#include "platform/Device.h"

namespace {

bool claimedAtLeastAgo(std::int64_t lastClaim, std::int64_t seconds) {
  if (lastClaim == 0) return true;
  // Both times are non-negative, so the difference cannot overflow.
  return platform::Device::wallClockSeconds() - lastClaim >= seconds;
}

}  // namespace

void LoginDay::addOneDay() {
  if (day_ < MAX_DAY) ++day_;
}

bool LoginDay::isTimeIntervalMoreThanOneDay() { return claimedAtLeastAgo(get_giftTime_, ONE_DAY_SECONDS); }

// Two days are 172800 seconds; 172799 still gives false.
bool LoginDay::isTimeIntervalMoreThanTwoDay() { return claimedAtLeastAgo(get_giftTime_, 2 * ONE_DAY_SECONDS); }
