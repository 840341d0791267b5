// When a device's KeyWaiting looks at its host: the search calls it at every
// node, so it counts calls and looks only on every stride-th, and then only
// when the interval has passed since it last looked. A stride of calls faster
// than the idle stride is a loop that does nothing but wait for a key; the
// device may then sleep in its host instead of spinning.
#pragma once

namespace chess::platform {

class PollThrottle {
 public:
  enum class Look {
    Not,   // not yet
    Busy,  // now, without waiting
    Idle,  // now, and the device may sleep a while
  };

  // The devices' timing: every 256th call, at most every 2 ms; a stride
  // faster than 2 us is idle, and the device then sleeps up to IdleNapMs.
  static constexpr int Stride = 256;
  static constexpr long long IntervalNs = 2'000'000;
  static constexpr long long IdleStrideNs = 2'000;
  static constexpr int IdleNapMs = 10;

  constexpr PollThrottle() : PollThrottle(Stride, IntervalNs, IdleStrideNs) {}
  constexpr PollThrottle(int stride, long long intervalNs, long long idleStrideNs)
      : stride(stride), intervalNs(intervalNs), idleStrideNs(idleStrideNs), countdown(stride) {}

  // Counts from now afresh.
  void Start(long long now) {
    countdown = stride;
    lastStride = lastLook = now;
  }
  // Counts one call: true on every stride-th, which begins the next stride.
  bool StrideEnds() {
    if (--countdown > 0) return false;
    countdown = stride;
    return true;
  }
  // At the end of a stride (time now): whether to look; Idle only when
  // sleeping is allowed.
  Look Due(long long now, bool sleepAllowed) {
    const bool idle = sleepAllowed && now - lastStride < idleStrideNs;
    lastStride = now;
    if (!idle && now - lastLook < intervalNs) return Look::Not;
    lastLook = now;
    return idle ? Look::Idle : Look::Busy;
  }
  // The device slept until now: the next stride is timed from here.
  void Slept(long long now) { lastStride = now; }

 private:
  int stride;
  long long intervalNs;
  long long idleStrideNs;
  int countdown;
  long long lastStride = 0;
  long long lastLook = 0;
};

}  // namespace chess::platform
