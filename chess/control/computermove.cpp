#include "control/computermove.h"

#include "board/position.h"
#include "control/legality.h"
#include "control/record.h"
#include "control/settings.h"
#include "screen/layout.h"
#include "screen/panel.h"
#include "screen/text.h"
#include "search/score.h"
#include "search/search.h"
#include "search/searchstats.h"
#include "search/searchtables.h"

namespace chess {

namespace {

// Node budget of levels 1 to 8; level 9 keeps NodeLimit as it is.
constexpr std::array<int32_t, 9> levelBudget = {2500, 5000, 10000, 25000, 50000, 100000, 250000, 500000, 0};

constexpr int16_t Window = 120;
constexpr int16_t OpenBound = 30000;
// An iteration depth beyond every deepest iteration: no further iteration.
constexpr int16_t PastLastIteration = 16;
// Killer plies cleared before a search that does not continue the last one.
constexpr int ClearedKillerPlies = 31;
// Killer plies shifted after each move: ply 30 keeps its moves.
constexpr int ShiftedKillerPlies = 30;

// The position before an iteration, for the return after ESC.
PositionSnapshot rootSnapshot{};

void ShowIterationDepth() {
  GotoCell(2, PanelRow + 1);
  WriteText("Suchtiefe: ");
  WriteNumber(int16_t(IterationDepth - SelectiveDepth));
  if (WindowState == FailedHigh) WriteText("+");
  if (WindowState == FailedLow) WriteText("-");
  ClearToLineEnd();
}

// HardLimitFactor times the budget.
int64_t HardLimit(int32_t budget) { return int64_t(budget) * HardLimitFactor; }

// One search of the root at IterationDepth; ESC gives the best score so far.
int16_t SearchIteration(int16_t alpha, int16_t beta) {
  ply = 0;
  followPv = true;
  ShowIterationDepth();
  SaveRootState();
  AbortFlag = false;
  IterationAlpha = alpha;
  IterationBeta = beta;
  try {
    return search(IterationDepth, alpha, beta, EnterQuiet);
  } catch (const SearchAbort&) {
    return RootScore;
  }
}

// Iterative deepening with an aspiration window around centre.
int16_t SearchRoot(int16_t centre) {
  IterationDepth = int16_t(SelectiveDepth + 1);
  NodeCount = 0;
  HardNodeLimit = Level < UnbudgetedLevel ? HardLimit(NodeLimit) : INT64_MAX;
  HardLimitReached = false;
  int16_t alpha = int16_t(centre - Window);
  int16_t beta = int16_t(centre + Window);
  WindowState = InsideWindow;
  NodeCountAfterIteration.fill(-1);
  if (!Continuing) {
    for (int p = 0; p < ClearedKillerPlies; ++p) {
      for (Move& slot : killers[p]) slot.from = 0;
    }
  }
  for (;;) {
    const int16_t score = SearchIteration(alpha, beta);
    ShowScore(score);
    const uint8_t before = WindowState;
    if (score >= beta) {
      alpha = int16_t(beta - 1);
      beta = OpenBound;
      WindowState = FailedHigh;
    } else if (score <= alpha) {
      beta = int16_t(alpha + 1);
      alpha = -OpenBound;
      WindowState = FailedLow;
    } else {
      alpha = int16_t(score - Window);
      beta = int16_t(score + Window);
      WindowState = InsideWindow;
    }
    // A re-search that fails on the other side than the search before it
    // would alternate for ever: the full window cannot fail.
    if (WindowState != InsideWindow && before != InsideWindow && WindowState != before) {
      alpha = -OpenBound;
      beta = OpenBound;
    }
    if (WindowState != InsideWindow && !AbortFlag) continue;

    if (!AbortFlag) NodeCountAfterIteration[IterationDepth] = NodeCount;
    ++IterationDepth;
    if (Level < UnbudgetedLevel && (NodeCount / 2) * 3 > NodeLimit) IterationDepth = PastLastIteration;
    if (AbortFlag) {
      RestoreRootState();
      return score;
    }
    if (IterationDepth > DeepestIteration || IsMateScore(score)) return score;
  }
}

}  // namespace

void SetLevel() {
  if (Level == 0) {
    ClearRows(PanelRow + 1, 1);
    char answer[2] = {0, 0};
    do {
      GotoCell(2, PanelRow + 1);
      WriteText("Spielstufe (1-9): ");
      ReadLine(answer, 1);
    } while (answer[0] < '1' || answer[0] > '9');
    Level = int16_t(answer[0] - '0');
  }
  if (Level >= 1 && Level <= 8) NodeLimit = levelBudget[Level - 1];
  GotoCell(LevelColumn, LevelRow);
  SetTextColour(13);
  WriteText("Spielstufe ");
  WriteNumber(Level);
  SetTextColour(15);
}

void ComputerMove() {
  const int16_t centre = Continuing ? int16_t(-LastScore) : material;
  int16_t score = centre;
  if (RootCount <= 1) {
    ShowScore(NoScore);
  } else {
    score = SearchRoot(centre);
  }
  PlayMove(RootMoves[RootOrder[0]]);
  ShowLastMove(int16_t(RecordPos - 1));
  Beep();
  RecordEnd = RecordPos;
  LastScore = score;
  Continuing = true;
  ShiftMainLine();
  ShiftKillers();
}

// After a move has been played: the main line moves up by one. When the move
// played is not the main line's first move (in from, to and type), the rest
// of the line belongs to another position and the main line is emptied.
void ShiftMainLine() {
  if (mainline[0].from == 0) return;
  if (RecordPos > 0) {
    const Move& played = GameRecord[RecordPos - 1].move;
    if (played.from != mainline[0].from || played.to != mainline[0].to || played.type != mainline[0].type) {
      mainline[0].from = 0;
      return;
    }
  }
  for (int i = 0; i + 1 < MaxPly; ++i) {
    mainline[i] = mainline[i + 1];
    if (mainline[i].from == 0) return;
  }
  mainline[MaxPly - 1].from = 0;
}

void FollowOpponentMove(const Move& move) {
  const Move& expected = mainline[0];
  if (move.from == expected.from && move.to == expected.to && move.type == expected.type) {
    Continuing = true;
    ShiftMainLine();
  } else {
    mainline[0].from = 0;
  }
  LastScore = int16_t(-LastScore);
  ShiftKillers();
}

void ShiftKillers() {
  for (int p = 0; p < ShiftedKillerPlies; ++p) killers[p] = killers[p + 1];
}

void ResetComputerMove() {
  NodeLimit = 0;
  NodeCount = 0;
  HardLimitFactor = DefaultHardLimitFactor;
  HardNodeLimit = INT64_MAX;
  IterationDepth = 0;
  WindowState = InsideWindow;
  AbortFlag = false;
  Continuing = false;
  LastScore = 0;
  rootSnapshot = {};
}

void SaveRootState() { rootSnapshot = TakeSnapshot(); }

void RestoreRootState() { RestoreSnapshot(rootSnapshot); }

}  // namespace chess
