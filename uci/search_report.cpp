#include "search_report.h"

#include <algorithm>

#include "control/computermove.h"
#include "control/legality.h"
#include "control/settings.h"
#include "move_text.h"
#include "screen/panel.h"
#include "search/score.h"
#include "search/searchstats.h"
#include "search/searchtables.h"

namespace chess::uci {

namespace {

// Root moves are reported only once a search has run this long.
constexpr int64_t CurrentMoveDelayMs = 1000;

const UciDevice* device = nullptr;
const LineSink* sink = nullptr;
std::string lastScoreLine;
// The root move being searched, and the best score shown since the first
// root move of this search of the root.
Move branchMove{};
bool rootScored = false;
int16_t rootBest = 0;

int DisplayDepth() { return IterationDepth - SelectiveDepth; }

// The main line; before any move raised alpha, the move the engine would
// play.
std::string MainLineText() {
  std::string text;
  for (int i = 0; i < MaxPly && mainline[i].from != 0; ++i) text += " " + MoveText(mainline[i]);
  if (text.empty() && RootCount > 0) text = " " + MoveText(RootMoves[RootOrder[0]]);
  return text;
}

void BranchShown(const Move& move, int16_t index) {
  branchMove = move;
  if (index == 0) rootScored = false;
  if (device->ReportsMuted() || device->ElapsedMs() < CurrentMoveDelayMs) return;
  (*sink)("info depth " + std::to_string(DisplayDepth()) + " currmove " + MoveText(move) +
          " currmovenumber " + std::to_string(index + 1));
}

// The root shows every score above its best so far; only those of moves that
// raised alpha (the main line starts with them) are reported. After the root
// the driver shows the iteration's result, which is never above the root's
// best, or after a stop the best root score so far.
void ScoreShown(int16_t score) {
  if (score == NoScore || device->ReportsMuted()) return;
  const bool result = device->Stopping() || (rootScored && score <= rootBest);
  if (!result) {
    rootScored = true;
    rootBest = score;
    const Move& first = mainline[0];
    if (first.from != branchMove.from || first.to != branchMove.to || first.type != branchMove.type) return;
  }
  const uint64_t nodes = device->Nodes();
  const int64_t time = device->ElapsedMs();
  // A score outside the iteration's window only bounds the true one; after a
  // stop the best root score so far is given as it stands.
  std::string bound;
  if (!device->Stopping() && score >= IterationBeta) bound = " lowerbound";
  if (!device->Stopping() && score <= IterationAlpha) bound = " upperbound";
  std::string line = "info depth " + std::to_string(DisplayDepth()) + " seldepth " +
                     std::to_string(std::max(DisplayDepth(), device->DeepestPly())) + " " + ScoreText(score) +
                     bound + " nodes " + std::to_string(nodes);
  const std::string pv = " pv" + MainLineText();
  if (line + pv == lastScoreLine) return;
  lastScoreLine = line + pv;
  if (time > 0) line += " nps " + std::to_string(nodes * 1000 / uint64_t(time));
  line += " time " + std::to_string(time);
  (*sink)(line + pv);
}

constexpr PanelListener listener = {BranchShown, ScoreShown};

}  // namespace

std::string ScoreText(int16_t score) {
  if (!IsMateScore(score)) return "score cp " + std::to_string(score);
  return "score mate " + std::to_string(score > 0 ? MateMoves(score) : -MateMoves(score));
}

void StartReports(const UciDevice& reportingDevice, const LineSink& out) {
  device = &reportingDevice;
  sink = &out;
  lastScoreLine.clear();
  panelListener = &listener;
}

void StopReports() { panelListener = nullptr; }

}  // namespace chess::uci
