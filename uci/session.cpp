#include "session.h"

#include <charconv>
#include <optional>
#include <vector>

#include "control/computermove.h"
#include "control/legality.h"
#include "control/record.h"
#include "control/settings.h"
#include "fen.h"
#include "game_position.h"
#include "move_text.h"
#include "perft.h"
#include "platform/program_exit.h"
#include "search/searchtables.h"
#include "search_report.h"
#include "time_budget.h"
#include "words.h"

namespace chess::uci {

namespace {

constexpr int MaxPerftDepth = 12;

std::optional<int64_t> Number(std::string_view text) {
  int64_t value = 0;
  const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (status != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  }
  return lower;
}

struct SpinOption {
  const char* name;
  int16_t* value;
  int16_t defaultValue;
  int16_t min;
  int16_t max;
};

const std::array<SpinOption, 3> options = {{
    {"Level", &Level, 9, 1, 9},
    {"SelectiveDepth", &SelectiveDepth, 4, 0, 15},
    {"QuietLimit", &QuietLimit, 0, 0, 1},
}};

// What "go" asked for.
struct GoRequest {
  SearchLimits limits;
  ClockParameters clock;
  bool infinite = false;
  std::optional<int64_t> perft;
};

// The last search: its position and the move it played, so that the next
// search can go on with the main line when the opponent has answered.
struct LastSearch {
  bool valid = false;
  std::string base;
  std::vector<Move> moves;
  Move played{};
};

class Session {
 public:
  Session(int inputFd, const LineSink& out) : input(inputFd), out(out), device(input, out) {}
  void Run();

 private:
  // Carries out one command line; false on "quit".
  bool Dispatch(std::string_view line);
  void Start();
  void Identify();
  void SetOption(const std::vector<std::string_view>& words);
  void Position(std::string_view arguments);
  void Go(const std::vector<std::string_view>& words);
  bool ParseGo(const std::vector<std::string_view>& words, GoRequest& request);
  void Perft(int64_t depth);
  void Search(const GoRequest& request);
  // Before a search: as the main loop does after the opponent's move, or
  // forgets the search when the position does not follow the last one.
  void PrepareContinuation();
  void ForgetSearch();
  void Refuse(const std::string& reason) { out("info string " + reason); }

  LineInput input;
  const LineSink& out;
  UciDevice device;
  GamePosition current;
  LastSearch last;
  bool quit = false;
};

void Session::Start() {
  InitConstants();
  ClearBoard();
  SetStartPosition();
  Level = 9;
  SelectiveDepth = 4;
  QuietLimit = 0;
  SetLevel();
  LastScore = 0;
  // The search's tables as the program starts with them.
  killers = {};
  pvTable = {};
  mainline = {};
  RecordStart = RecordPos = RecordEnd = 0;
  ForgetSearch();
  std::string error;
  SetUpPosition("startpos", current, error);
}

void Session::ForgetSearch() {
  Continuing = false;
  mainline[0].from = 0;
  last.valid = false;
}

void Session::Identify() {
  out(std::string("id name ") + EngineName);
  out("id author the chess-uci developers");
  for (const SpinOption& option : options) {
    out(std::string("option name ") + option.name + " type spin default " +
        std::to_string(option.defaultValue) + " min " + std::to_string(option.min) + " max " +
        std::to_string(option.max));
  }
  out("uciok");
}

void Session::SetOption(const std::vector<std::string_view>& words) {
  // setoption name <name> [value <value>]; names may hold blanks.
  std::string name;
  std::string value;
  std::string* field = nullptr;
  for (std::size_t i = 1; i < words.size(); ++i) {
    if (words[i] == "name") {
      field = &name;
    } else if (words[i] == "value") {
      field = &value;
    } else if (field != nullptr) {
      if (!field->empty()) *field += ' ';
      *field += words[i];
    }
  }
  for (const SpinOption& option : options) {
    if (Lower(name) != Lower(option.name)) continue;
    const std::optional<int64_t> number = Number(value);
    if (!number || *number < option.min || *number > option.max) {
      Refuse(std::string("option ") + option.name + " takes a number from " + std::to_string(option.min) +
             " to " + std::to_string(option.max) + "; it stays " + std::to_string(*option.value));
      return;
    }
    *option.value = int16_t(*number);
    if (option.value == &Level) SetLevel();
    return;
  }
  Refuse("unknown option '" + name + "'");
}

void Session::Position(std::string_view arguments) {
  GamePosition next;
  std::string error;
  bool done = false;
  try {
    done = SetUpPosition(arguments, next, error);
  } catch (const platform::ProgramExit&) {
    error = "the engine cannot handle this position";
  }
  if (!done) {
    Refuse(error + "; the position stays as it was");
    RestorePosition(current);
    return;
  }
  current = std::move(next);
}

bool Session::ParseGo(const std::vector<std::string_view>& words, GoRequest& request) {
  for (std::size_t i = 1; i < words.size(); ++i) {
    const std::string_view word = words[i];
    if (word == "infinite" || word == "ponder") {
      request.infinite = true;
      continue;
    }
    if (word == "searchmoves") {
      Refuse("searchmoves is not supported; all moves are searched");
      while (i + 1 < words.size() && Number(words[i + 1]) == std::nullopt && words[i + 1].size() >= 4) ++i;
      continue;
    }
    const bool takesNumber = word == "depth" || word == "nodes" || word == "movetime" || word == "wtime" ||
                             word == "btime" || word == "winc" || word == "binc" || word == "movestogo" ||
                             word == "perft" || word == "mate";
    if (!takesNumber) {
      Refuse("unknown go parameter '" + std::string(word) + "' ignored");
      continue;
    }
    const std::optional<int64_t> number = i + 1 < words.size() ? Number(words[i + 1]) : std::nullopt;
    if (!number) {
      Refuse("go " + std::string(word) + " needs a number");
      return false;
    }
    ++i;
    if (word == "depth") request.limits.depth = int(std::max<int64_t>(1, std::min<int64_t>(*number, 1000)));
    if (word == "nodes") request.limits.nodes = uint64_t(std::max<int64_t>(1, *number));
    if (word == "movetime") request.clock.moveTime = *number;
    if (word == "wtime") request.clock.time[White] = *number;
    if (word == "btime") request.clock.time[Black] = *number;
    if (word == "winc") request.clock.increment[White] = *number;
    if (word == "binc") request.clock.increment[Black] = *number;
    if (word == "movestogo") request.clock.movesToGo = *number;
    if (word == "perft") request.perft = *number;
  }
  return true;
}

void Session::Go(const std::vector<std::string_view>& words) {
  GoRequest request;
  if (!ParseGo(words, request)) {
    // A search is still owed its bestmove.
    request = GoRequest{};
    request.limits.depth = 1;
  }
  if (request.perft) {
    Perft(*request.perft);
    return;
  }
  Search(request);
}

void Session::Perft(int64_t depth) {
  if (depth < 0 || depth > MaxPerftDepth) {
    Refuse("perft depth must be 0 to " + std::to_string(MaxPerftDepth));
    return;
  }
  RestorePosition(current);
  uint64_t total = depth == 0 ? 1 : 0;
  try {
    for (const perft::RootCount& line : perft::Divide(int(depth))) {
      out(MoveText(line.move) + ": " + std::to_string(line.leaves));
      total += line.leaves;
    }
  } catch (const platform::ProgramExit&) {
    Refuse("perft stopped by the engine");
  }
  RestorePosition(current);
  out("Nodes searched: " + std::to_string(total));
}

void Session::PrepareContinuation() {
  const std::size_t known = last.moves.size();
  const bool follows = last.valid && current.base == last.base && current.moves.size() == known + 2 &&
                       SameMove(current.moves[known], last.played) &&
                       std::equal(last.moves.begin(), last.moves.end(), current.moves.begin(), SameMove);
  if (!follows) {
    ForgetSearch();
    return;
  }
  // The opponent's move, as the main loop handles a human move.
  const Move& reply = current.moves.back();
  if (reply.from == mainline[0].from && reply.to == mainline[0].to) {
    Continuing = true;
    ShiftMainLine();
  } else {
    mainline[0].from = 0;
  }
  LastScore = int16_t(-LastScore);
  ShiftKillers();
}

void Session::Search(const GoRequest& request) {
  RestorePosition(current);
  SearchLimits limits = request.limits;
  if (const std::optional<TimeBudget> budget = AllocateTime(request.clock, current.sideToMove)) {
    limits.hardStop = std::chrono::milliseconds(budget->hardMs);
    if (budget->softMs > 0) limits.softStop = std::chrono::milliseconds(budget->softMs);
  }
  if (request.infinite) limits.hardStop = limits.softStop = std::nullopt;

  std::string best = "0000";
  std::string ponder;
  bool searching = false;
  device.BeginSearch(limits);
  try {
    FillRootMoves();
    if (RootCount > 0) {
      PrepareContinuation();
      StartReports(device, out);
      searching = true;
      ComputerMove();
      StopReports();
      const Move played = GameRecord[RecordPos - 1].move;
      best = MoveText(played);
      if (mainline[0].from != 0) ponder = MoveText(mainline[0]);
      last = {true, current.base, current.moves, played};
    }
  } catch (const platform::ProgramExit&) {
    // The engine ended inside the search (a move list overflowed deep in the
    // tree): as after ESC, the best root move so far stands first in
    // RootOrder, which the search keeps consistent at every moment.
    StopReports();
    Refuse("the engine ended its search; the best move so far is played and the search forgotten");
    ForgetSearch();
    if (searching && RootCount > 0) best = MoveText(RootMoves[RootOrder[0]]);
  }
  device.EndSearch();
  RestorePosition(current);
  if (request.infinite) device.WaitForStop();
  out("bestmove " + best + (ponder.empty() ? "" : " ponder " + ponder));
  if (device.QuitRequested()) quit = true;
}

bool Session::Dispatch(std::string_view line) {
  const std::vector<std::string_view> words = Words(line);
  if (words.empty()) return true;
  const std::string_view command = words[0];
  if (command == "uci") {
    Identify();
  } else if (command == "isready") {
    out("readyok");
  } else if (command == "ucinewgame") {
    ForgetSearch();
    LastScore = 0;
  } else if (command == "setoption") {
    SetOption(words);
  } else if (command == "position") {
    const std::size_t at = line.find("position");
    Position(line.substr(at + 8));
  } else if (command == "go") {
    Go(words);
  } else if (command == "d") {
    RestorePosition(current);
    out("info string fen " + fen::PositionToFen());
  } else if (command == "quit") {
    return false;
  }
  return !quit;
}

void Session::Run() {
  platform::Device& previous = platform::ActiveDevice();
  platform::Activate(device);
  try {
    Start();
    std::string line;
    for (;;) {
      if (!device.TakeDeferred(line) && !input.WaitLine(line)) break;
      if (!Dispatch(line)) break;
    }
  } catch (const platform::ProgramExit&) {
    // Nothing above lets the engine end the session; this is the last guard.
  }
  StopReports();
  platform::Activate(previous);
}

}  // namespace

void RunSession(int inputFd, const LineSink& out) {
  Session session(inputFd, out);
  session.Run();
}

}  // namespace chess::uci
