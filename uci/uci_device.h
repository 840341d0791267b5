// The device of chess-uci: nothing is shown, the keyboard is the protocol
// input. While the engine searches, its key-waiting test reads the input
// (answering "isready" at once), watches the clock and the node and depth
// limits, and hands the engine ESC when the search is to stop.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "line_input.h"
#include "platform/device.h"
#include "stop_rule.h"

namespace chess::uci {

using LineSink = std::function<void(std::string_view)>;
class UciDevice final : public platform::Device {
 public:
  UciDevice(LineInput& input, const LineSink& out) : input(input), out(out) {}

  // Starts a search; the lines that came behind its "go" are read first.
  void BeginSearch(const SearchLimits& limits);
  void EndSearch() { searching = false; }
  // After a search that ended by itself, waits for what its bestmove waits
  // for: "stop" or "quit" (or the end of input), for a ponder search also
  // "ponderhit"; a later "go" ends the wait as well.
  void WaitForRelease(bool infinite);

  bool StopRequested() const { return stopRequested; }
  bool QuitRequested() const { return quitRequested; }
  bool Pondering() const { return pondering; }
  // Lines that arrived during a search and wait for its end.
  bool TakeDeferred(std::string& line);
  // True once the search was stopped at the start of an iteration: what the
  // engine shows afterwards repeats the last iteration.
  bool ReportsMuted() const { return reportsMuted; }
  // True once the engine has been told to stop.
  bool Stopping() const { return stopNow; }
  uint64_t Nodes() const;
  int64_t ElapsedMs() const;
  // The deepest ply a node of this search stood at.
  int DeepestPly() const { return deepestPly; }

  bool KeyWaiting() override;
  uint8_t ReadKey() override;

 private:
  // Handles the complete lines that have arrived.
  void HandleLines();
  void HandleLine(const std::string& line);
  // Gathers what the stop rule decides on at a node and applies its answer.
  bool StopDue();
  // At the first node of an iteration: counts the iterations that kept the
  // best root move.
  void NoteIterationStart();

  LineInput& input;
  const LineSink& out;
  std::deque<std::string> deferred;
  bool searching = false;
  bool stopRequested = false;
  bool quitRequested = false;
  bool stopNow = false;
  bool reportsMuted = false;
  bool pondering = false;
  // A "stop", "quit" or "go" has arrived: every later line belongs to what
  // comes after this search and waits, unread, for its end.
  bool closed = false;
  SearchLimits limits;
  Clock::time_point start{};
  Clock::time_point clockStart{};
  Clock::time_point lastInputPoll{};
  uint64_t startCalls = 0;
  uint32_t pollsSinceClock = 0;
  int deepestPly = 0;
  // The best root move when the last iteration began, and how many
  // iterations in a row have kept it.
  uint8_t settledFrom = 0;
  uint8_t settledTo = 0;
  int settledIterations = 0;
};

}  // namespace chess::uci
