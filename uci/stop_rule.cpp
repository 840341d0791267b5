/*
 * Weighs one search node's progress against the limits, keeping no state: the node count first,
 * then, at an iteration's start, depth and soft time, and last the hard or panic time.
 */
#include "stop_rule.h"

#include <algorithm>
#include <iterator>

namespace chess::uci {

namespace {

// By how many iterations in a row have kept the best root move.
constexpr int SoftPercents[] = {150, 110, 80, 60};

}  // namespace

int SoftPercent(int settledIterations) {
  const int last = int(std::size(SoftPercents)) - 1;
  return SoftPercents[std::clamp(settledIterations, 0, last)];
}

StopDecision DecideStop(const SearchLimits& limits, const SearchProgress& progress) {
  if (limits.nodes != 0 && progress.nodes >= limits.nodes) return StopDecision::StopNow;
  const bool timed = progress.elapsed && !progress.pondering;
  if (progress.iterationStart) {
    const bool depthDone = limits.depth != 0 && progress.depth > limits.depth;
    // Depth 1 is exempt, so a tiny soft limit cannot keep it from starting. With softStop at 1000
    // ms the threshold is 1500 ms at 0 settled iterations, 600 ms from 3 on.
    const bool softSpent =
        timed && progress.depth > 1 && limits.softStop &&
        *progress.elapsed >= *limits.softStop * SoftPercent(progress.settledIterations) / 100;
    if (depthDone || softSpent) return StopDecision::StopBeforeIteration;
  }
  if (!timed || !limits.hardStop) return StopDecision::Go;
  // Without a panicStop, a fail low stays under hardStop.
  const bool panic = progress.window == Window::FailedLow && limits.panicStop;
  return *progress.elapsed >= (panic ? *limits.panicStop : *limits.hardStop) ? StopDecision::StopNow
                                                                             : StopDecision::Go;
}

}  // namespace chess::uci
