#include "perft.h"

#include <array>
#include <bit>

#include "board/attacksets.h"
#include "board/makemove.h"
#include "board/movegen.h"
#include "board/piecesets.h"

namespace chess::perft {

namespace {

bool KingsSideBySide() {
  const int distance = kingSquare[White] - kingSquare[Black];
  for (int d = 8; d < 16; ++d) {
    if (distance == directions[d]) return true;
  }
  return false;
}

// Squares of the side to move's pieces that stand alone between its king and
// an opposing slider of that line: only moving one of them can open a line
// onto the king.
SquareSet FindPins(int king, uint8_t side) {
  const uint8_t enemy = 1 - side;
  const ReachMasks& reach = reachMasks[bitOfSquare[king]];
  const auto& kinds = pieceSets.byKind[enemy];
  SquareSet sliders =
      (reach.diagonal & (kinds[Bishop] | kinds[Queen])) | (reach.line & (kinds[Rook] | kinds[Queen]));
  const SquareSet occupied = Occupied();
  const auto& paths = between[bitOfSquare[king]];
  SquareSet pins = 0;
  while (sliders != 0) {
    const SquareSet blockers = paths[std::countr_zero(sliders)] & occupied;
    if (std::has_single_bit(blockers)) pins |= blockers & pieceSets.byColour[side];
    sliders &= sliders - 1;
  }
  return pins;
}

// The attack test decides, except when the kings stand side by side: there
// the generator's king step reports no capture, so only a full generation
// gives the same answer.
bool TrackedKingCapturable() {
  if (!AttackedBySets(kingSquare[sideNotToMove], sideToMove)) return false;
  if (!KingsSideBySide()) return true;
  MoveList list;
  int16_t count = 0;
  int16_t kingMoves = 0;
  GenerateTrackedMoves(list, count, kingMoves);
  return count == KingCaptureCount;
}

// Legal moves of a list. When the king is not attacked, a king step or a
// move of an unpinned piece (other than castling and en passant) cannot
// leave the king capturable, so it is counted without being made; every
// other move is made and tested as the opponent's generation would.
int64_t CountLegal(const MoveList& list, int16_t count) {
  const uint8_t side = sideToMove;
  const int king = kingSquare[side];
  const bool attacked = AttackedBySets(king, sideNotToMove);
  const SquareSet pins = attacked ? 0 : FindPins(king, side);
  UndoRecord undo;
  if (!attacked && pins == 0) {
    // Only en passant and castling can be illegal; the generator puts them
    // first in the forcing and the quiet section.
    int64_t total = count;
    const auto test = [&](const Move& move) {
      MakeMove(move, undo);
      if (TrackedKingCapturable()) --total;
      UnmakeMove(move, undo);
    };
    for (const int16_t i : ForcingSection(list)) {
      if (list[i].type != EnPassant) break;
      test(list[i]);
    }
    for (const int16_t i : QuietSection(list)) {
      if (list[i].type != CastleShort && list[i].type != CastleLong) break;
      test(list[i]);
    }
    return total;
  }
  int64_t total = 0;
  ForEachMove(list, [&](const Move& move) {
    const bool special = move.type == EnPassant || move.type == CastleShort || move.type == CastleLong;
    if (!attacked && !special && (pins & SetOf(move.from)) == 0) {
      ++total;
      return;
    }
    MakeMove(move, undo);
    if (!TrackedKingCapturable()) ++total;
    UnmakeMove(move, undo);
  });
  return total;
}

// Asked every StopInterval positions with moves below the root, when set.
const std::function<bool()>* stopTest = nullptr;
constexpr uint32_t StopInterval = 1024;
uint32_t untilStopTest = StopInterval;

struct Stopped {};

// Leaves below the current position, or -1 when the move into it was illegal.
int64_t Leaves(int depth) {
  if (stopTest != nullptr && --untilStopTest == 0) {
    untilStopTest = StopInterval;
    if ((*stopTest)()) throw Stopped{};
  }
  MoveList list;
  int16_t count = 0;
  int16_t kingMoves = 0;
  GenerateTrackedMoves(list, count, kingMoves);
  if (count == KingCaptureCount) return -1;
  if (depth == 1) return CountLegal(list, count);
  int64_t total = 0;
  UndoRecord undo;
  ForEachMove(list, [&](const Move& move) {
    MakeMove(move, undo);
    const int64_t below = Leaves(depth - 1);
    if (below > 0) total += below;
    UnmakeMove(move, undo);
  });
  return total;
}

}  // namespace

bool KingCapturable() {
  SyncPieceSets();
  return TrackedKingCapturable();
}

uint64_t CountLeaves(int depth) {
  if (depth <= 0) return 1;
  SyncPieceSets();
  const int64_t total = Leaves(depth);
  return total < 0 ? 0 : uint64_t(total);
}

namespace {

// Adds the count of one root move (depth >= 1) to lines, when it is legal.
void CountRootMove(const Move& move, int depth, UndoRecord& undo, std::vector<RootCount>& lines) {
  MakeMove(move, undo);
  if (depth == 1) {
    if (!TrackedKingCapturable()) lines.push_back({move, 1});
  } else {
    const int64_t below = Leaves(depth - 1);
    if (below >= 0) lines.push_back({move, uint64_t(below)});
  }
  UnmakeMove(move, undo);
}

}  // namespace

std::vector<RootCount> Divide(int depth) {
  std::vector<RootCount> lines;
  SyncPieceSets();
  MoveList list;
  int16_t count = 0;
  int16_t kingMoves = 0;
  GenerateTrackedMoves(list, count, kingMoves);
  if (count == KingCaptureCount || depth <= 0) return lines;
  UndoRecord undo;
  ForEachMove(list, [&](const Move& move) { CountRootMove(move, depth, undo, lines); });
  return lines;
}

std::vector<RootCount> Divide(int depth, const std::function<bool()>& stopped, bool& complete) {
  // A stop leaves moves made on the board: the position is put back.
  const PositionSnapshot saved = TakeSnapshot();
  const int16_t savedPositional = positional;
  const int16_t savedPly = ply;
  std::vector<RootCount> lines;
  MoveList list;
  int16_t count = 0;
  int16_t kingMoves = 0;
  GenerateMoves(list, count, kingMoves);
  complete = true;
  if (count == KingCaptureCount || depth <= 0) return lines;
  stopTest = &stopped;
  untilStopTest = StopInterval;
  UndoRecord undo;
  try {
    ForEachMove(list, [&](const Move& move) {
      if (stopped()) throw Stopped{};
      CountRootMove(move, depth, undo, lines);
    });
  } catch (const Stopped&) {
    complete = false;
    RestoreSnapshot(saved);
    positional = savedPositional;
    ply = savedPly;
  }
  stopTest = nullptr;
  return lines;
}

}  // namespace chess::perft
