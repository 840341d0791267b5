// soak [GAMES] [PLIES] [SEED]: the computer plays GAMES games of PLIES
// record entries (default 120) against itself at levels 1 to 8 and selective
// depths 1 to 5 from openings of up to six random moves; at random it takes
// moves back and replays them. Every computer move must end by itself: one
// that the level's hard limit stopped is listed, one that did not end at all
// (ESC typed by a user who gave up) is a failure. After every move the position must equal the
// one a replay of the record from its start gives, each record entry must be
// rewritten identically, the search's make/unmake must give the same
// position and undo every legal move exactly. Every finished game is saved
// and loaded again as "h" and "f" do (in a scratch folder), and must replay
// to the position it ended in. Prints the figures; exit status 1 on the first
// difference.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "board/attack.h"
#include "board/makemove.h"
#include "board/position.h"
#include "control/computermove.h"
#include "control/legality.h"
#include "control/mainloop.h"
#include "control/program_state.h"
#include "control/record.h"
#include "control/settings.h"
#include "notation/fen.h"
#include "platform/dos/dosfile.h"
#include "platform/headless/headless.h"
#include "platform/program_exit.h"
#include "screen/gamefile.h"
#include "screen/pictures.h"
#include "search/searchstats.h"
#include "search/searchtables.h"
#include "support/position_checks.h"

namespace {

using namespace chess;

constexpr int MaxOpeningMoves = 6;
// Key polls in a row after which the user types ESC: far more than a move
// stopped by the hard limit of level 8 makes. A key typed before each search
// (read and ignored by its first poll) starts the count afresh.
constexpr long Patience = 2'000'000'000;

using testsupport::AfterTakeBack;

bool SameEntry(const RecordEntry& a, const RecordEntry& b) {
  return a.move.from == b.move.from && a.move.to == b.move.to && a.move.type == b.move.type &&
         a.captured == b.captured && a.castlingBefore == b.castlingBefore &&
         a.enPassantBefore == b.enPassantBefore;
}

struct Figures {
  long games = 0;
  long computerMoves = 0;
  long openingMoves = 0;
  long takeBacks = 0;
  long replays = 0;
  long recordReplays = 0;
  long makeUnmakes = 0;
  long mates = 0;
  long stalemates = 0;
  long savedGames = 0;
  long hardLimitStops = 0;
};

class Soak {
 public:
  Soak(uint32_t seed, int plies) : random(seed), plies(plies) {}
  bool PlayGame(int game);
  const Figures& Counts() const { return figures; }
  const std::string& Failure() const { return failure; }

 private:
  bool Fail(const std::string& what) {
    failure =
        "game " + std::to_string(figures.games) + ", record index " + std::to_string(RecordPos) + ": " + what;
    return false;
  }
  void NewGame(int game);
  bool CheckPosition();
  bool ReplayRecord();
  bool ReplayWithMakeMove();
  bool MakeUnmakeAll();
  bool TakeBackSome();
  bool SaveAndLoad();
  bool PlayComputerMove(int game);
  // Records the state after a move played forward.
  void Played() {
    states.resize(RecordPos - RecordStart + 1);
    states.back() = TakeSnapshot();
    afterTakeBack = false;
  }
  bool SameAsNow(const PositionSnapshot& state, const PositionSnapshot& now) const {
    return afterTakeBack ? AfterTakeBack(state) == AfterTakeBack(now) : state == now;
  }

  std::mt19937 random;
  int plies;
  Figures figures;
  std::string failure;
  // The state after each record index from RecordStart on, as playing the
  // record forward gives it.
  std::vector<PositionSnapshot> states;
  // The position was reached by taking moves back (see AfterTakeBack).
  bool afterTakeBack = false;
};

void Soak::NewGame(int game) {
  ResetProgramState();
  Level = static_cast<int16_t>(1 + game % 8);
  SelectiveDepth = static_cast<int16_t>(1 + game % 5);
  QuietLimit = static_cast<int16_t>(game / 8 % 2);
  SetLevel();
  ForgetSearch();
  LastScore = 0;
  DrawBoard();
  states.assign(1, TakeSnapshot());
}

// Replays the record from its start with PlayMove: every entry must be
// written again as it was and the position must end as it is now.
bool Soak::ReplayRecord() {
  const PositionSnapshot now = TakeSnapshot();
  const int16_t end = RecordPos;
  const std::array<RecordEntry, RecordSize> record = GameRecord;
  RestoreSnapshot(states.front());
  RecordPos = RecordStart;
  while (RecordPos < end) {
    PlayMove(record[RecordPos].move);
    if (!SameEntry(GameRecord[RecordPos - 1], record[RecordPos - 1]))
      return Fail("replay wrote another entry");
    if (!(TakeSnapshot() == states[RecordPos - RecordStart]))
      return Fail("replay passed through another position");
  }
  ++figures.recordReplays;
  if (!SameAsNow(TakeSnapshot(), now)) return Fail("replay of the record ended in another position");
  RestoreSnapshot(now);
  return true;
}

// Replays the record from its start with the search's MakeMove: the board,
// material, rights, en passant and king squares must come out the same.
bool Soak::ReplayWithMakeMove() {
  const PositionSnapshot now = TakeSnapshot();
  RestoreSnapshot(states.front());
  for (int i = RecordStart; i < RecordPos; ++i) {
    UndoRecord undo{};
    ply = 0;
    MakeMove(GameRecord[i].move, undo);
  }
  ply = 0;
  const PositionSnapshot made = TakeSnapshot();
  RestoreSnapshot(now);
  if (!SameAsNow(made, now)) return Fail("MakeMove from the start gives another position");
  return true;
}

// Every legal move of the position made and unmade at the root.
bool Soak::MakeUnmakeAll() {
  if (const std::string error = testsupport::CheckMakeUnmake(); !error.empty()) return Fail(error);
  figures.makeUnmakes += RootCount;
  return true;
}

bool Soak::CheckPosition() { return ReplayRecord() && ReplayWithMakeMove(); }

// Takes back one to three moves as "z" does, each time comparing with the
// position recorded for that index; then either replays them as "v" does or
// leaves the game to go on from there.
bool Soak::TakeBackSome() {
  const int count = 1 + static_cast<int>(random() % 3);
  for (int i = 0; i < count && RecordPos > RecordStart; ++i) {
    TakeBackMove();
    ++figures.takeBacks;
    if (!(AfterTakeBack(TakeSnapshot()) == AfterTakeBack(states[RecordPos - RecordStart]))) {
      return Fail("take-back did not restore the position");
    }
  }
  ForgetSearch();
  if (random() % 2 == 0) {
    while (RecordPos < RecordEnd) {
      PlayMove(GameRecord[RecordPos].move);
      ++figures.replays;
      if (!(TakeSnapshot() == states[RecordPos - RecordStart]))
        return Fail("replay did not give the position again");
    }
  } else {
    RecordEnd = RecordPos;
    states.resize(RecordPos - RecordStart + 1);
    afterTakeBack = true;
  }
  return true;
}

// Takes the game back to its start and saves it as "h" does, loads it as "f"
// does and replays it as "e" does: the loaded start, the record and the
// position at its end must be the ones played.
bool Soak::SaveAndLoad() {
  const PositionSnapshot now = TakeSnapshot();
  const int16_t end = RecordEnd;
  const std::array<RecordEntry, RecordSize> record = GameRecord;
  while (RecordPos > RecordStart) TakeBackMove();
  const PositionSnapshot start = TakeSnapshot();
  platform::headless::PushKeys(platform::FileExists("a:soak.gam") ? "soak\rj" : "soak\r");
  SaveGame();
  // The load starts from a new game, as in a program just started.
  ResetPosition();
  ResetRecord();
  platform::headless::PushKeys("soak\r");
  LoadGame();
  if (!(TakeSnapshot() == start)) return Fail("the saved game loaded another start position");
  if (RecordEnd != end) return Fail("the saved game loaded another record end");
  while (RecordPos < RecordEnd) {
    if (!SameEntry(GameRecord[RecordPos], record[RecordPos]))
      return Fail("the saved game loaded another entry");
    PlayMove(GameRecord[RecordPos].move);
  }
  ++figures.savedGames;
  if (!SameAsNow(TakeSnapshot(), now)) return Fail("the loaded game replayed to another position");
  return true;
}

// One computer move, which must end by itself; a stop by the hard limit is
// listed with the position it was searched in.
bool Soak::PlayComputerMove(int game) {
  const std::string position = fen::PositionToFen();
  if (RootCount > 1) platform::headless::PushKeys(" ");
  ComputerMove();
  ++figures.computerMoves;
  if (!AbortFlag) return true;
  if (!HardLimitReached) return Fail("a computer move did not end: " + position);
  ++figures.hardLimitStops;
  std::printf("hard limit: game %d, level %d, selective %d/%d, %s\n", game, Level, SelectiveDepth, QuietLimit,
              position.c_str());
  return true;
}

bool Soak::PlayGame(int game) {
  NewGame(game);
  const int opening = static_cast<int>(random() % (MaxOpeningMoves + 1));
  while (RecordPos < plies) {
    Regenerate();
    if (RootCount == 0) {
      ++(IsAttacked(kingSquare[sideToMove], sideNotToMove) ? figures.mates : figures.stalemates);
      break;
    }
    if (!MakeUnmakeAll()) return false;
    if (RecordPos < opening) {
      PlayMove(RootMoves[RootOrder[random() % RootCount]]);
      RecordEnd = RecordPos;
      ++figures.openingMoves;
    } else if (RecordPos > RecordStart && random() % 8 == 0) {
      if (!TakeBackSome()) return false;
      if (!CheckPosition()) return false;
      continue;
    } else {
      if (!PlayComputerMove(game)) return false;
    }
    Played();
    if (!CheckPosition()) return false;
  }
  if (!SaveAndLoad()) return false;
  ++figures.games;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  long games = 3;
  int plies = 120;
  uint32_t seed = 1;
  if (argc > 1) std::from_chars(argv[1], argv[1] + std::string_view(argv[1]).size(), games);
  if (argc > 2) std::from_chars(argv[2], argv[2] + std::string_view(argv[2]).size(), plies);
  if (argc > 3) std::from_chars(argv[3], argv[3] + std::string_view(argv[3]).size(), seed);
  plies = std::clamp(plies, 1, RecordSize - 1);
  platform::headless::Use();
  platform::headless::EscapeAfterIdlePolls(Patience);
  try {
    LoadScreenData();
  } catch (const platform::ProgramExit&) {
    std::fprintf(stderr, "soak: run it in the folder of pset.dat and logo.dat\n");
    return 2;
  }
  InitConstants();
  // Saved games go to a scratch folder, the program's drive A:.
  const std::filesystem::path home = std::filesystem::current_path();
  std::string scratch = (std::filesystem::temp_directory_path() / "chess-soak-XXXXXX").string();
  if (mkdtemp(scratch.data()) == nullptr) {
    std::fprintf(stderr, "soak: no scratch folder\n");
    return 2;
  }
  std::filesystem::current_path(scratch);
  Soak soak(seed, plies);
  bool ok = true;
  try {
    for (long game = 0; game < games && ok; ++game) ok = soak.PlayGame(static_cast<int>(game));
  } catch (const platform::ProgramExit& exit) {
    std::fprintf(stderr, "soak: the program ended with status %d\n", exit.status);
    ok = false;
  }
  std::filesystem::current_path(home);
  std::filesystem::remove_all(scratch);
  const Figures& f = soak.Counts();
  std::printf(
      "games %ld (mates %ld, stalemates %ld), computer moves %ld, opening moves %ld, take-backs %ld, "
      "replayed moves %ld, record replays %ld, make/unmake pairs %ld, games saved and loaded %ld, "
      "moves stopped by the hard limit %ld, differences %d\n",
      f.games, f.mates, f.stalemates, f.computerMoves, f.openingMoves, f.takeBacks, f.replays,
      f.recordReplays, f.makeUnmakes, f.savedGames, f.hardLimitStops, ok ? 0 : 1);
  if (!ok) std::fprintf(stderr, "soak: %s\n", soak.Failure().c_str());
  return ok ? 0 : 1;
}
