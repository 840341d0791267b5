#include "platform/poll_throttle.h"

#include <gtest/gtest.h>

namespace chess::platform {
namespace {

using Look = PollThrottle::Look;

TEST(PollThrottle, LooksOnlyAtTheEndOfAStride) {
  PollThrottle throttle(4, 100, 10);
  throttle.Start(0);
  for (int stride = 0; stride < 3; ++stride) {
    EXPECT_FALSE(throttle.StrideEnds());
    EXPECT_FALSE(throttle.StrideEnds());
    EXPECT_FALSE(throttle.StrideEnds());
    EXPECT_TRUE(throttle.StrideEnds());
  }
  throttle.StrideEnds();
  throttle.Start(0);  // a new start counts a whole stride again
  EXPECT_FALSE(throttle.StrideEnds());
  EXPECT_FALSE(throttle.StrideEnds());
  EXPECT_FALSE(throttle.StrideEnds());
  EXPECT_TRUE(throttle.StrideEnds());
}

// Strides ending at the given times after a start at 0, with an interval of
// 100 and an idle stride of 10.
TEST(PollThrottle, LooksWhenTheIntervalHasPassedOrTheCallsComeIdlyFast) {
  struct Case {
    const char* what;
    bool sleepAllowed;
    long long times[4];
    Look looks[4];
  };
  const Case cases[] = {
      {"slow strides: at each interval",
       true,
       {50, 120, 180, 230},
       {Look::Not, Look::Busy, Look::Not, Look::Busy}},
      {"fast strides: idle at once",
       true,
       {5, 12, 18, 300},
       {Look::Idle, Look::Idle, Look::Idle, Look::Busy}},
      {"fast strides, no sleeping", false, {5, 12, 18, 105}, {Look::Not, Look::Not, Look::Not, Look::Busy}},
      {"the idle stride is measured from the last",
       true,
       {50, 59, 70, 79},
       {Look::Not, Look::Idle, Look::Not, Look::Idle}},
  };
  for (const Case& c : cases) {
    PollThrottle throttle(1, 100, 10);
    throttle.Start(0);
    for (int i = 0; i < 4; ++i) {
      ASSERT_TRUE(throttle.StrideEnds());
      EXPECT_EQ(throttle.Due(c.times[i], c.sleepAllowed), c.looks[i]) << c.what << ", stride " << i;
    }
  }
}

TEST(PollThrottle, ASleepTimesTheNextStrideFromItsEnd) {
  PollThrottle throttle(1, 100, 10);
  throttle.Start(0);
  EXPECT_EQ(throttle.Due(5, true), Look::Idle);
  throttle.Slept(1000);  // slept up to 1000
  EXPECT_EQ(throttle.Due(1005, true), Look::Idle);
  EXPECT_EQ(throttle.Due(1050, true), Look::Not);  // 45 after the last stride, 45 after the last look
}

}  // namespace
}  // namespace chess::platform
