#include "uci_device.h"

#include "board/position.h"
#include "control/computermove.h"
#include "control/legality.h"
#include "control/settings.h"
#include "platform/cp437.h"
#include "platform/keyboard.h"
#include "platform/screen_memory.h"
#include "screen/layout.h"
#include "search/searchstats.h"

namespace chess::uci {

namespace {

// The clock is read at every this many nodes, the input at most this often.
constexpr uint32_t NodesPerClockRead = 16;
constexpr auto InputInterval = std::chrono::milliseconds(2);

Window WindowOfSearch() {
  if (WindowState == FailedLow) return Window::FailedLow;
  if (WindowState == FailedHigh) return Window::FailedHigh;
  return Window::Inside;
}

std::string_view FirstWord(std::string_view line) {
  const std::size_t start = line.find_first_not_of(" \t");
  if (start == std::string_view::npos) return {};
  const std::size_t end = line.find_first_of(" \t", start);
  return line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

// The message row as text; code page 437 letters outside ASCII as UTF-8.
std::string MessageRowText() {
  std::string text;
  for (int column = 1; column <= platform::TextColumns; ++column) {
    const uint8_t c = platform::TextAt(column, MessageRow).character;
    const char32_t code = platform::cp437ToUnicode[c];
    if (c >= 32 && c < 127) {
      text += char(c);
    } else if (code >= 0x80 && code < 0x800) {
      text += char(0xC0 | (code >> 6));
      text += char(0x80 | (code & 0x3F));
    } else {
      text += ' ';
    }
  }
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

void UciDevice::BeginSearch(const SearchLimits& searchLimits) {
  limits = searchLimits;
  searching = true;
  stopRequested = false;
  stopNow = false;
  reportsMuted = false;
  pondering = limits.ponder;
  closed = false;
  start = Clock::now();
  clockStart = start;
  lastInputPoll = start;
  startCalls = SearchCalls;
  pollsSinceClock = 0;
  deepestPly = 0;
  settledFrom = settledTo = 0;
  settledIterations = 0;
  std::deque<std::string> behind;
  behind.swap(deferred);
  for (const std::string& line : behind) HandleLine(line);
}

uint64_t UciDevice::Nodes() const { return SearchCalls - startCalls; }

int64_t UciDevice::ElapsedMs() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

bool UciDevice::TakeDeferred(std::string& line) {
  if (deferred.empty()) return false;
  line = std::move(deferred.front());
  deferred.pop_front();
  return true;
}

void UciDevice::HandleLine(const std::string& line) {
  if (closed) {
    deferred.push_back(line);
    return;
  }
  const std::string_view command = FirstWord(line);
  if (command == "isready") {
    out("readyok");
  } else if (command == "stop") {
    stopRequested = true;
    closed = true;
  } else if (command == "quit") {
    stopRequested = true;
    quitRequested = true;
    closed = true;
  } else if (command == "ponderhit") {
    // The move pondered on was played: the clock runs from now.
    if (pondering) {
      pondering = false;
      clockStart = Clock::now();
    }
  } else if (!command.empty()) {
    deferred.push_back(line);
    // A new search before a stop: this one ends first, or an infinite one
    // would never see the stop that comes behind it.
    if (command == "go") {
      stopRequested = true;
      closed = true;
    }
  }
}

void UciDevice::HandleLines() {
  std::string line;
  while (input.TakeLine(line)) {
    while (input.TakeDropped()) out(DroppedLineNotice);
    HandleLine(line);
  }
  while (input.TakeDropped()) out(DroppedLineNotice);
  // Nothing can come any more: the search ends as on "stop", and the lines
  // that wait for it are answered afterwards.
  if (input.AtEnd()) stopRequested = true;
}

void UciDevice::WaitForRelease(bool infinite) {
  std::string line;
  while (!stopRequested && (infinite || pondering) && !closed) {
    if (!input.WaitLine(line)) {
      stopRequested = true;
      break;
    }
    HandleLine(line);
  }
}

bool UciDevice::StopDue() {
  const bool atRoot = ply == 0;
  SearchProgress progress;
  progress.nodes = Nodes();
  progress.pondering = pondering;
  // The first node of a new iteration.
  progress.iterationStart = atRoot && WindowState == InsideWindow;
  progress.depth = IterationDepth - SelectiveDepth;
  progress.window = WindowOfSearch();
  if (progress.iterationStart) NoteIterationStart();
  progress.settledIterations = settledIterations;
  const bool readClock = atRoot || ++pollsSinceClock >= NodesPerClockRead;
  const Clock::time_point now = readClock ? Clock::now() : Clock::time_point{};
  if (readClock) {
    pollsSinceClock = 0;
    progress.elapsed = now - clockStart;
  }
  switch (DecideStop(limits, progress)) {
    case StopDecision::StopBeforeIteration:
      reportsMuted = true;
      return true;
    case StopDecision::StopNow:
      return true;
    case StopDecision::Go:
      break;
  }
  if (!readClock) return false;
  if (limits.listen && now - lastInputPoll >= InputInterval) {
    lastInputPoll = now;
    input.Poll();
    HandleLines();
  }
  return stopRequested;
}

void UciDevice::NoteIterationStart() {
  // RootOrder[0] is the best move of the iteration before.
  const Move& best = RootMoves[RootOrder[0]];
  if (best.from == settledFrom && best.to == settledTo) {
    ++settledIterations;
  } else {
    settledFrom = best.from;
    settledTo = best.to;
    settledIterations = 0;
  }
}

bool UciDevice::KeyWaiting() {
  // Outside a search the engine only waits for a key after a message: it
  // gets one at once.
  if (!searching) return true;
  if (ply > deepestPly) deepestPly = ply;
  if (!stopNow) stopNow = StopDue();
  return stopNow;
}

uint8_t UciDevice::ReadKey() {
  if (searching && stopNow) return platform::KeyEscape;
  // The engine waits for a key after a message: report it and go on.
  if (const std::string message = MessageRowText(); !message.empty()) out("info string engine: " + message);
  return platform::KeyEnter;
}

}  // namespace chess::uci
