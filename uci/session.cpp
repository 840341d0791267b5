/*
 * Answers protocol lines until the input ends or a quit arrives. Run takes a line, Dispatch splits
 * it into words and acts on the first, and replies leave through the sink given at construction.
 * The engine works on globals such as the board, the record and the root moves, so current holds
 * the protocol's position and is put back on them after a search, perft or benchmark. Searches run
 * between the device's BeginSearch and EndSearch, and a quit the device noted meanwhile ends the
 * session afterwards. The member last links one search to the next until ForgetSearch breaks the
 * link.
 */
#include "session.h"

#include <charconv>
#include <optional>
#include <vector>

#include "board/repetition.h"
#include "chess_build.h"
#include "control/computermove.h"
#include "control/legality.h"
#include "control/mainloop.h"
#include "control/program_state.h"
#include "control/record.h"
#include "control/settings.h"
#include "endgame_tables.h"
#include "game_position.h"
#include "move_text.h"
#include "notation/fen.h"
#include "perft.h"
#include "platform/program_exit.h"
#include "search/searchstats.h"
#include "search/searchtables.h"
#include "search_report.h"
#include "strength.h"
#include "table_move.h"
#include "time_budget.h"
#include "words.h"

namespace chess::uci {

namespace {

constexpr int MaxPerftDepth = 12;

// The whole word must be one number: "12" and "-5" are read, while "12x", "+5", an empty word and
// a value beyond 64 bits give nullopt. Callers check the range themselves.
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

// An option that lives in an engine global: value points at the variable SetOption writes, and min
// and max are both allowed values. An entry in the table below is enough for the option to be
// listed, checked and set.
struct SpinOption {
  const char* name;
  int16_t* value;
  int16_t defaultValue;
  int16_t min;
  int16_t max;
  const char* meaning;
};

// The program's settings.
const std::array<SpinOption, 3> options = {{
    {"Level", &Level, 9, 1, 9,
     "the program's levels: node budgets from 1 (weakest) to 8; 9 thinks until stopped or the clock says so"},
    {"SelectiveDepth", &SelectiveDepth, 4, 0, 15,
     "plies of the selective zone between the full-width plies and the horizon"},
    {"QuietLimit", &QuietLimit, 0, 0, 1,
     "quiet moves without check the selective zone may probe on one path"},
}};

constexpr int64_t MaxMoveOverheadMs = 5000;

// The settings of the protocol front end.
struct FrontEndOptions {
  int64_t moveOverheadMs = DefaultMoveOverheadMs;
  bool gameHistory = true;
  bool ponder = false;
  bool endgameTables = true;
  // The Level option; with the strength limited the level of the Elo plays.
  int16_t level = 9;
  bool limitStrength = false;
  int16_t elo = StrongestElo();
};

// What "go" asked for.
struct GoRequest {
  SearchLimits limits;
  ClockParameters clock;
  bool infinite = false;
  bool ponder = false;
  std::optional<int64_t> mate;
  std::optional<int64_t> perft;
  std::vector<std::string> searchMoves;
};

// The last search: its position and the move it played, so that the next
// search can go on with the main line when the opponent has answered.
struct LastSearch {
  // False until a search has played a move that the next one may build on; the other fields mean
  // something only while it is true.
  bool valid = false;
  std::string base;
  std::vector<Move> moves;
  Move played{};
};

// Positions of the benchmark, searched at level 9 to a fixed depth.
constexpr std::array<const char*, 8> benchPositions = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "r1bqkbnr/pppp1ppp/2n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQK2R b KQkq - 3 3",
    "rnbqkb1r/ppp2ppp/4pn2/3p2B1/2PP4/2N5/PP2PPPP/R2QKBNR b KQkq - 3 4",
    "r1bq1rk1/ppp2ppp/2np1n2/2b1p3/2B1P3/2NP1N2/PPP2PPP/R1BQ1RK1 w - - 0 7",
    "r2q1rk1/pp2bppp/2n1pn2/3p4/3P4/2NBPN2/PP3PPP/R2Q1RK1 w - - 0 10",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
    "8/5k2/3p4/1p1Pp2p/pP2Pp1P/P4P1K/8/8 b - - 0 1",
    "r5rk/5p1p/5R2/4B3/8/8/7P/7K w - - 0 1",
};
// Depth of the benchmark as displayed (with the selective depth 4), unless
// the command gives one.
constexpr int16_t BenchDepth = 5;
constexpr int16_t BenchSelectiveDepth = 4;
constexpr int16_t MaxBenchDepth = 10;

// Ends what a search leaves running: its reports and the game's positions in
// its repetition test.
void EndSearchState() {
  StopReports();
  ClearGameHistory();
  StopGamePositionTest();
}

// The settings the benchmark changes, put back when it ends.
class BenchSettings {
 public:
  // The members copy the globals as the object is built, so it has to exist before BenchSearches
  // changes them. Copying is forbidden because each copy would write the settings back again when
  // it ends.
  BenchSettings() = default;
  BenchSettings(const BenchSettings&) = delete;
  BenchSettings& operator=(const BenchSettings&) = delete;
  ~BenchSettings() {
    Level = level;
    SelectiveDepth = selective;
    QuietLimit = quiet;
    DeepestIteration = deepest;
    // Comes after Level has its old value back, since SetLevel applies the level that stands
    // there.
    SetLevel();
  }

 private:
  const int16_t level = Level;
  const int16_t selective = SelectiveDepth;
  const int16_t quiet = QuietLimit;
  const int16_t deepest = DeepestIteration;
};

class Session {
 public:
  Session(int inputFd, const LineSink& out) : input(inputFd), out(out), device(input, out) {}
  void Run();
  // The benchmark searches, on their own.
  void RunBenchOnly();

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
  // The move of the endgame tables, when they are on, can be read and know
  // the position (the legal moves in RootMoves).
  std::optional<TableMove> TableAnswer(const GoRequest& request);
  void Bench(int16_t depth = BenchDepth);
  // The benchmark's searches at its settings; adds their nodes to total.
  void BenchSearches(int16_t depth, uint64_t& total);
  // Keeps only the root moves named in searchMoves (all when none of them
  // is legal).
  void RestrictRootMoves(const std::vector<std::string>& searchMoves);
  // Before a search: as the main loop does after the opponent's move, or
  // forgets the search when the position does not follow the last one.
  void PrepareContinuation();
  void ForgetSearch();
  // Sets the level that plays: the Level option's, or the one of UCI_Elo.
  void ApplyStrength();
  void Refuse(const std::string& reason) { out("info string " + reason); }
  void Debug(const std::string& text) {
    if (debug) out("info string " + text);
  }

  // Members are built in the order of declaration: device is given input and has to stay below it.
  LineInput input;
  // Only a reference is kept, so the caller's sink must outlive the session.
  const LineSink& out;
  UciDevice device;
  GamePosition current;
  LastSearch last;
  FrontEndOptions frontEnd;
  bool debug = false;
  // Set when the device saw a quit during a search, perft or benchmark. Dispatch returns its
  // negation, so the command under way still sends its answer before Run leaves the loop.
  bool quit = false;
  // The tables were looked for and not found in this session.
  bool tablesMissing = false;
};

void Session::Start() {
  ResetProgramState();
  SetLevel();
  ClearGameHistory();
  StopGamePositionTest();
  frontEnd = FrontEndOptions{};
  debug = false;
  tables::ResetTables();
  tablesMissing = false;
  ForgetSearch();
  std::string error;
  // Gives current a real position, so that a "go" with no "position" before it searches the
  // starting position.
  SetUpPosition("startpos", current, error);
}

void Session::ForgetSearch() {
  // The qualifier is needed: this method hides the engine's function of the same name, and a plain
  // call would recurse without end.
  chess::ForgetSearch();
  last.valid = false;
}

void Session::Identify() {
  out("id name " + EngineName());
  out("id author the chess-uci developers");
  for (const OptionInfo& option : EngineOptions()) {
    std::string line = "option name " + option.name + " type " + (option.spin ? "spin" : "check") +
                       " default " + option.defaultValue;
    if (option.spin) line += " min " + std::to_string(option.min) + " max " + std::to_string(option.max);
    out(line);
  }
  out("uciok");
}

void Session::SetOption(const std::vector<std::string_view>& words) {
  // setoption name <name> [value <value>]; names may hold blanks.
  std::string name;
  std::string value;
  // Points at the text that the following words extend, and is null until "name" or "value" is
  // seen, so stray words before them are dropped. "setoption name Move Overhead value 50" yields
  // "Move Overhead" and "50", whatever the number of blanks between the words.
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
  // Both sides of each comparison are lower case, so "move overhead" and "Move Overhead" are the
  // same option. Refusals quote the name as it was typed or as the table spells it.
  const std::string key = Lower(name);
  for (const SpinOption& option : options) {
    if (key != Lower(option.name)) continue;
    const std::optional<int64_t> number = Number(value);
    if (!number || *number < option.min || *number > option.max) {
      // Level keeps its own value while UCI_LimitStrength plays another.
      const int16_t kept = option.value == &Level ? frontEnd.level : *option.value;
      Refuse(std::string("option ") + option.name + " takes a number from " + std::to_string(option.min) +
             " to " + std::to_string(option.max) + "; it stays " + std::to_string(kept));
      return;
    }
    *option.value = int16_t(*number);
    // The loop has just written the new number into Level. It is saved as the option's own value
    // before ApplyStrength, which may overwrite Level: with UCI_LimitStrength on, setting Level to
    // 3 stores 3 here while the level for the Elo goes on playing.
    if (option.value == &Level) {
      frontEnd.level = Level;
      ApplyStrength();
    }
    return;
  }
  if (key == "uci_elo") {
    const std::optional<int64_t> number = Number(value);
    if (!number || *number < WeakestElo() || *number > StrongestElo()) {
      Refuse("option UCI_Elo takes a number from " + std::to_string(WeakestElo()) + " to " +
             std::to_string(StrongestElo()) + "; it stays " + std::to_string(frontEnd.elo));
      return;
    }
    frontEnd.elo = int16_t(*number);
    ApplyStrength();
    return;
  }
  if (key == "move overhead") {
    const std::optional<int64_t> number = Number(value);
    if (!number || *number < 0 || *number > MaxMoveOverheadMs) {
      Refuse("option Move Overhead takes a number from 0 to " + std::to_string(MaxMoveOverheadMs) +
             "; it stays " + std::to_string(frontEnd.moveOverheadMs));
      return;
    }
    frontEnd.moveOverheadMs = *number;
    return;
  }
  if (key == "gamehistory" || key == "ponder" || key == "endgametables" || key == "uci_limitstrength") {
    // A reference to the chosen field, so one piece of code checks and sets all four flags, and
    // the address tells below whether the strength has to be applied anew.
    bool& flag = key == "ponder"              ? frontEnd.ponder
                 : key == "endgametables"     ? frontEnd.endgameTables
                 : key == "uci_limitstrength" ? frontEnd.limitStrength
                                              : frontEnd.gameHistory;
    const std::string answer = Lower(value);
    if (answer != "true" && answer != "false") {
      Refuse("option " + name + " takes true or false; it stays " + (flag ? "true" : "false"));
      return;
    }
    flag = answer == "true";
    if (&flag == &frontEnd.limitStrength) ApplyStrength();
    return;
  }
  Refuse("unknown option '" + name + "'");
}

// Has to run after each change of the level, the Elo or the limit flag, as these three together
// decide Level.
void Session::ApplyStrength() {
  Level = frontEnd.limitStrength ? LevelForElo(frontEnd.elo) : frontEnd.level;
  SetLevel();
}

void Session::Position(std::string_view arguments) {
  // The arguments are read into a separate object, so current is still whole if they turn out bad
  // halfway, for example at an illegal move late in the list.
  GamePosition next;
  std::string error;
  bool done = false;
  try {
    done = SetUpPosition(arguments, next, error);
  } catch (const platform::ProgramExit&) {
    // done is still false when the exception arrives, so this case takes the same way back as an
    // ordinary refusal.
    error = "the engine cannot handle this position";
  }
  if (!done) {
    Refuse(error + "; the position stays as it was");
    RestorePosition(current);
    return;
  }
  current = std::move(next);
}

// The words of "go" that take a number behind them.
bool TakesNumber(std::string_view word) {
  // Each word here also needs its line at the end of ParseGo's loop; without one its number would
  // be consumed and have no effect.
  return word == "depth" || word == "nodes" || word == "movetime" || word == "wtime" || word == "btime" ||
         word == "winc" || word == "binc" || word == "movestogo" || word == "perft" || word == "mate";
}

bool Session::ParseGo(const std::vector<std::string_view>& words, GoRequest& request) {
  for (std::size_t i = 1; i < words.size(); ++i) {
    const std::string_view word = words[i];
    if (word == "infinite") {
      request.infinite = true;
      continue;
    }
    if (word == "ponder") {
      request.ponder = true;
      continue;
    }
    if (word == "searchmoves") {
      // Moves up to the next word that is not one.
      MoveInput move{};
      // Looks one word ahead and advances only over moves. In "searchmoves e2e4 d2d4 depth 3" it
      // takes two moves and leaves "depth" to the outer loop. The parsed squares are not used; the
      // texts are kept and compared with the legal moves later.
      while (i + 1 < words.size() && ParseMoveText(words[i + 1], move))
        request.searchMoves.emplace_back(words[++i]);
      continue;
    }
    if (!TakesNumber(word)) {
      Refuse("unknown go parameter '" + std::string(word) + "' ignored");
      continue;
    }
    // A word at the end of the line has nothing behind it and counts as lacking its number, like
    // one followed by text.
    const std::optional<int64_t> number = i + 1 < words.size() ? Number(words[i + 1]) : std::nullopt;
    if (!number) {
      Refuse("go " + std::string(word) + " needs a number");
      return false;
    }
    ++i;
    // Clamped before the narrowing to int: 0 becomes 1 and 5000 becomes 1000. The node count below
    // is raised to at least 1 before it turns unsigned, where -1 would otherwise be an enormous
    // limit.
    if (word == "depth") request.limits.depth = int(std::max<int64_t>(1, std::min<int64_t>(*number, 1000)));
    if (word == "nodes") request.limits.nodes = uint64_t(std::max<int64_t>(1, *number));
    if (word == "movetime") request.clock.moveTime = *number;
    if (word == "wtime") request.clock.time[White] = *number;
    if (word == "btime") request.clock.time[Black] = *number;
    if (word == "winc") request.clock.increment[White] = *number;
    if (word == "binc") request.clock.increment[Black] = *number;
    if (word == "movestogo") request.clock.movesToGo = *number;
    if (word == "perft") request.perft = *number;
    if (word == "mate") request.mate = *number;
  }
  return true;
}

void Session::Go(const std::vector<std::string_view>& words) {
  GoRequest request;
  if (!ParseGo(words, request)) {
    // A search is still owed its bestmove.
    request = GoRequest{};
    // The request was emptied first, so nothing read before the bad word remains. After "go
    // infinite depth" this is a short search that ends by itself, not an endless one.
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
  // At depth 0 the position itself is the only leaf, hence a total of 1.
  uint64_t total = depth == 0 ? 1 : 0;
  bool complete = true;
  device.BeginSearch(SearchLimits{});
  try {
    // Divide is handed this test so that a perft can be broken off from the input; it reports
    // through complete whether all root moves were counted.
    const auto stopped = [this] { return device.KeyWaiting(); };
    for (const perft::RootCount& line : perft::Divide(int(depth), stopped, complete)) {
      out(MoveText(line.move) + ": " + std::to_string(line.leaves));
      total += line.leaves;
    }
  } catch (const platform::ProgramExit&) {
    Refuse("perft stopped by the engine");
  }
  device.EndSearch();
  // Needed after an exception as well, which can leave moves of the count standing on the board.
  RestorePosition(current);
  if (!complete) Refuse("perft stopped; the count covers the root moves listed");
  out("Nodes searched: " + std::to_string(total));
  if (device.QuitRequested()) quit = true;
}

void Session::PrepareContinuation() {
  const std::size_t known = last.moves.size();
  // The game must be the last one plus the engine's move and one answer. If the last search knew
  // two moves and played g1f3, the list must now have four: the same two, g1f3 and the reply. The
  // size is tested first, which keeps the index and the comparison behind it within current.moves.
  const bool follows = last.valid && current.base == last.base && current.moves.size() == known + 2 &&
                       SameMove(current.moves[known], last.played) &&
                       std::equal(last.moves.begin(), last.moves.end(), current.moves.begin(), SameMove);
  if (!follows) {
    ForgetSearch();
    return;
  }
  // The opponent's move, as the main loop handles a human move.
  FollowOpponentMove(current.moves.back());
}

void Session::RestrictRootMoves(const std::vector<std::string>& searchMoves) {
  std::array<int16_t, MoveListSize> kept{};
  int16_t count = 0;
  // RootOrder holds indices into RootMoves, so only the order is thinned and the moves stay in
  // place. With the order 4, 0, 2 and moves 0 and 2 named, it becomes 0, 2 and RootCount 2; the
  // ranking among them is unchanged.
  for (int16_t i = 0; i < RootCount; ++i) {
    const std::string text = MoveText(RootMoves[RootOrder[i]]);
    if (std::find(searchMoves.begin(), searchMoves.end(), text) != searchMoves.end())
      kept[count++] = RootOrder[i];
  }
  if (count == 0) {
    Refuse("no legal move among searchmoves; all moves are searched");
    return;
  }
  for (int16_t i = 0; i < count; ++i) RootOrder[i] = kept[i];
  RootCount = count;
  // The main line must start with a move that is searched.
  bool found = false;
  for (int16_t i = 0; i < RootCount; ++i) {
    const Move& move = RootMoves[RootOrder[i]];
    if (move.from == mainline[0].from && move.to == mainline[0].to) found = true;
  }
  // A from square of 0 marks the end of the main line, so this empties it.
  if (!found) mainline[0].from = 0;
}

std::optional<TableMove> Session::TableAnswer(const GoRequest& request) {
  // A restricted root is left to the search.
  if (!frontEnd.endgameTables || tablesMissing || !request.searchMoves.empty()) return std::nullopt;
  // Tested before loading, so the tables are read only when the first ending they cover comes up.
  if (!InTableEnding()) return std::nullopt;
  if (!tables::TablesLoaded()) {
    std::string error;
    if (!tables::LoadTables(error)) {
      // Remembered so that loading is neither tried nor reported again at every later move of the
      // session.
      tablesMissing = true;
      Refuse("endgame tables not loaded: " + error + "; the search plays those endings");
      return std::nullopt;
    }
  }
  return FindTableMove();
}

void Session::Search(const GoRequest& request) {
  RestorePosition(current);
  SearchLimits limits = request.limits;
  if (const std::optional<TimeBudget> budget =
          AllocateTime(request.clock, current.sideToMove, frontEnd.moveOverheadMs)) {
    // Without a budget the three stops keep what the request had, and depth, nodes or the input
    // end the search. A soft limit of 0 is left unset, as it would otherwise forbid new iterations
    // from the start.
    limits.hardStop = std::chrono::milliseconds(budget->hardMs);
    if (budget->softMs > 0) limits.softStop = std::chrono::milliseconds(budget->softMs);
    limits.panicStop = std::chrono::milliseconds(budget->panicMs);
    Debug("time budget " + std::to_string(budget->hardMs) + " ms (" + std::to_string(budget->panicMs) +
          " ms after a fail low), no new iteration after " + std::to_string(budget->softMs) +
          " ms scaled by how settled the best move is");
  }
  // Infinite overrides the clock only; a depth or node limit in the same command still holds.
  if (request.infinite) limits.hardStop = limits.softStop = limits.panicStop = std::nullopt;
  limits.ponder = request.ponder && !request.infinite;

  // Stays as it is when the position has no legal move, so mate and stalemate are answered with
  // the empty move.
  std::string best = "0000";
  std::string ponder;
  bool searching = false;
  device.BeginSearch(limits);
  try {
    FillRootMoves();
    // Comes after FillRootMoves, since the table lookup relies on the legal moves in RootMoves.
    const std::optional<TableMove> table = RootCount > 0 ? TableAnswer(request) : std::nullopt;
    if (table) {
      out("info depth 1 " + table->score + " nodes 0 tbhits " + std::to_string(table->lookups) +
          " time 0 pv " + table->move);
      best = table->move;
      // No search was made here, so the remembered one no longer belongs to the move before the
      // next position.
      ForgetSearch();
    } else if (RootCount > 0) {
      // Comes before the restriction, which inspects the first move of the main line and must see
      // it as this step leaves it.
      PrepareContinuation();
      if (!request.searchMoves.empty()) RestrictRootMoves(request.searchMoves);
      if (frontEnd.gameHistory) {
        SetGameHistory(current.history.data(), int(current.history.size()));
        StartGamePositionTest(current.positions);
      } else {
        ClearGameHistory();
        StopGamePositionTest();
      }
      // Taken before ComputerMove, because RootCount is a global the engine works on.
      const bool single = RootCount == 1;
      StartReports(device, out);
      // Tells the handler below that an exception came out of the search itself, so that the first
      // entry of RootOrder can be given as the best move.
      searching = true;
      ComputerMove();
      EndSearchState();
      // ComputerMove plays its choice into the record, so the newest entry is the answer.
      const Move played = GameRecord[RecordPos - 1].move;
      best = MoveText(played);
      // One move to play: the engine does not search; its score stands.
      if (single) out("info depth 1 " + ScoreText(LastScore) + " nodes 0 time 0 pv " + best);
      // The move itself has been played by now, so the main line begins with the expected reply;
      // from is 0 when there is none.
      if (mainline[0].from != 0) ponder = MoveText(mainline[0]);
      last = {true, current.base, current.moves, played};
      // A search limited to some root moves is no basis for the next one.
      if (!request.searchMoves.empty()) last.valid = false;
    }
  } catch (const platform::ProgramExit&) {
    // The engine ended inside the search (a move list overflowed deep in the
    // tree): as after ESC, the best root move so far stands first in
    // RootOrder, which the search keeps consistent at every moment.
    EndSearchState();
    Refuse("the engine ended its search; the best move so far is played and the search forgotten");
    ForgetSearch();
    if (searching && RootCount > 0) best = MoveText(RootMoves[RootOrder[0]]);
  }
  device.EndSearch();
  RestorePosition(current);
  // The protocol allows no bestmove in an infinite or pondering search before the GUI releases it,
  // so a search that finished early holds its answer here.
  device.WaitForRelease(request.infinite);
  out("bestmove " + best + (ponder.empty() ? "" : " ponder " + ponder));
  if (device.QuitRequested()) quit = true;
}

void Session::Bench(int16_t depth) {
  uint64_t total = 0;
  const Clock::time_point start = Clock::now();
  {
    // The inner block ends this object's life, and with it the benchmark's settings, before the
    // position is restored and the result is printed.
    const BenchSettings saved;
    BenchSearches(depth, total);
  }
  // At least 1, so the division below is defined even for a run shorter than a millisecond. 50000
  // nodes in 250 ms give 200000 nps.
  const int64_t ms = std::max<int64_t>(
      1, std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
  ForgetSearch();
  RestorePosition(current);
  out(std::to_string(total) + " nodes " + std::to_string(total * 1000 / uint64_t(ms)) + " nps");
  if (device.QuitRequested()) quit = true;
}

void Session::BenchSearches(int16_t depth, uint64_t& total) {
  Level = 9;
  SelectiveDepth = BenchSelectiveDepth;
  QuietLimit = 0;
  SetLevel();
  // Iterations count the selective plies too: depth 5 gives 9, which the reports show as 9 - 4 =
  // 5.
  DeepestIteration = int16_t(BenchSelectiveDepth + depth);
  for (const char* fen : benchPositions) {
    GamePosition position;
    std::string error;
    if (!SetUpPosition(std::string("fen ") + fen, position, error)) continue;
    // Together with the zeroed score this keeps one position's search from influencing the next,
    // so that the node counts can be compared between runs.
    ForgetSearch();
    LastScore = 0;
    // Always the same searches: the input waits until the benchmark ends.
    SearchLimits limits;
    limits.listen = false;
    device.BeginSearch(limits);
    FillRootMoves();
    // SearchCalls runs on across searches, so the nodes of this one are the difference.
    const uint64_t before = SearchCalls;
    ComputerMove();
    device.EndSearch();
    const uint64_t nodes = SearchCalls - before;
    total += nodes;
    out("info string bench " + std::string(fen) + " bestmove " + MoveText(GameRecord[RecordPos - 1].move) +
        " nodes " + std::to_string(nodes));
  }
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
    // Position gets the raw text behind the command's eight letters, not the words. The search
    // cannot fail, as the first word has just been matched.
    const std::size_t at = line.find("position");
    Position(line.substr(at + 8));
  } else if (command == "go") {
    Go(words);
  } else if (command == "bench") {
    const std::optional<int64_t> depth = words.size() > 1 ? Number(words[1]) : std::nullopt;
    if (words.size() > 1 && (!depth || *depth < 1 || *depth > MaxBenchDepth)) {
      Refuse("bench depth must be 1 to " + std::to_string(MaxBenchDepth));
    } else {
      // Without an argument the default depth runs; a word that is no number was refused above.
      Bench(depth ? int16_t(*depth) : BenchDepth);
    }
  } else if (command == "debug") {
    debug = words.size() > 1 && words[1] == "on";
  } else if (command == "d") {
    RestorePosition(current);
    out("info string fen " + fen::PositionToFen());
  } else if (command == "quit") {
    return false;
  }
  // "register", "ponderhit" and "stop" outside a search, and unknown
  // commands, are ignored.
  return !quit;
}

void Session::Run() {
  // The device is a member of this session, so the previous one has to be active again before the
  // session is destroyed; otherwise the platform would keep a dangling reference.
  platform::Device& previous = platform::ActiveDevice();
  platform::Activate(device);
  try {
    Start();
    std::string line;
    for (;;) {
      // Lines the device set aside during a search are older than what input still holds and go
      // first, which keeps the commands in order.
      if (!device.TakeDeferred(line) && !input.WaitLine(line)) break;
      while (input.TakeDropped()) out(DroppedLineNotice);
      if (!Dispatch(line)) break;
    }
    while (input.TakeDropped()) out(DroppedLineNotice);
  } catch (const platform::ProgramExit&) {
    // Nothing above lets the engine end the session; this is the last guard.
  }
  EndSearchState();
  platform::Activate(previous);
}

void Session::RunBenchOnly() {
  platform::Device& previous = platform::ActiveDevice();
  platform::Activate(device);
  try {
    Start();
    Bench();
  } catch (const platform::ProgramExit&) {
  }
  platform::Activate(previous);
}

}  // namespace

std::string EngineName() { return "chess-uci " + std::string(build::Release); }

// The protocol's option list and the program's help are both made from this. An option added here
// by hand, outside the table of engine settings, also needs its own branch in SetOption.
std::vector<OptionInfo> EngineOptions() {
  std::vector<OptionInfo> list;
  for (const SpinOption& option : options) {
    list.push_back(
        {option.name, true, std::to_string(option.defaultValue), option.min, option.max, option.meaning});
  }
  // The defaults shown come from a fresh object, the same values Start gives a session, so the two
  // cannot drift apart.
  const FrontEndOptions defaults;
  const auto check = [&list](const char* name, bool value, const char* meaning) {
    list.push_back({name, false, value ? "true" : "false", 0, 0, meaning});
  };
  list.push_back({"Move Overhead", true, std::to_string(DefaultMoveOverheadMs), 0, MaxMoveOverheadMs,
                  "milliseconds lost per move between the engine and the clock; they stay on the clock"});
  check("GameHistory", defaults.gameHistory,
        "the game's positions take part in the search's repetition test");
  check("Ponder", defaults.ponder, "declares pondering; go ponder works either way");
  check("EndgameTables", defaults.endgameTables,
        "king and pawn, queen or rook against king played from the project's tables");
  check("UCI_LimitStrength", defaults.limitStrength, "plays the level whose measured Elo is nearest UCI_Elo");
  list.push_back({"UCI_Elo", true, std::to_string(defaults.elo), WeakestElo(), StrongestElo(),
                  "the strength with UCI_LimitStrength, on Stockfish 15.1's UCI_Elo scale at 10 s + 0.1 s"});
  return list;
}

void RunSession(int inputFd, const LineSink& out) {
  Session session(inputFd, out);
  session.Run();
}

void RunBench(const LineSink& out) {
  // No descriptor is needed: the benchmark takes no command lines and its searches have listen
  // switched off.
  Session session(-1, out);
  session.RunBenchOnly();
}

}  // namespace chess::uci
