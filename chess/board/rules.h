// The rules a move follows beyond its own two squares, written once: the
// pawn's steps for the move generators, and for every player of moves (the
// search's make and unmake, the game's play and take-back, the legality
// trial) the castling rook, the en-passant capture, the promotion and the
// castling rights of a placement.
#pragma once

#include "board/position.h"

namespace chess {

// The rook's move of a castling: from its corner to the square the king
// passed over.
struct RookStep {
  int16_t from;
  int16_t to;
};

// The castling rook's squares of side for a CastleShort or CastleLong move.
constexpr RookStep CastlingRookStep(uint8_t side, uint8_t type) {
  const int16_t base = HomeRowBase(side);
  if (type == CastleShort) return {int16_t(base + FileOf(H1)), int16_t(base + FileOf(F1))};
  return {int16_t(base + FileOf(A1)), int16_t(base + FileOf(D1))};
}

// The steps of side's pawns: one square forward and the two captures.
struct PawnSteps {
  int forward;
  int captureA;
  int captureB;
};

constexpr PawnSteps PawnStepsOf(uint8_t side) {
  return side == White ? PawnSteps{10, 9, 11} : PawnSteps{-10, -9, -11};
}

// Whether a pawn of side on square s stands on its seventh rank, where its
// next step promotes.
constexpr bool OnSeventhRank(uint8_t side, int s) { return side == White ? s > RowBase(7) : s < RowBase(3); }

// Calls add(to) for each square a pawn of side on s captures on (an enemy
// piece diagonally ahead); true, before any further call, when one of them
// holds the enemy king.
template <uint8_t Side, typename AddCapture>
inline bool ForEachPawnCapture(int s, AddCapture add) {
  constexpr PawnSteps steps = PawnStepsOf(Side);
  for (const int step : {steps.captureA, steps.captureB}) {
    const SquareContent target = board[s + step];
    if (target.colour != 1 - Side) continue;
    if (target.kind == King) return true;
    add(s + step);
  }
  return false;
}

// The square of the pawn that an en-passant capture of mover to square to
// takes: the one it passes, behind to (the enPassantPawn of the position
// before the capture).
constexpr int16_t EnPassantCaptureSquare(uint8_t mover, int16_t to) {
  return int16_t(to - PawnStepsOf(mover).forward);
}

// The kind a pawn becomes by a move of this type; Empty for a move that does
// not promote.
constexpr uint8_t PromotedKind(uint8_t type) {
  switch (type) {
    case PromoteQueen:
      return Queen;
    case PromoteKnight:
      return Knight;
    case PromoteBishop:
      return Bishop;
    case PromoteRook:
      return Rook;
    default:
      return Empty;
  }
}

constexpr bool IsPromotion(uint8_t type) { return PromotedKind(type) != Empty; }

// Material the mover gains by the promotion of a move of this type (0 for
// others).
constexpr int16_t PromotionGain(uint8_t type) {
  return IsPromotion(type) ? int16_t(pieceValue[PromotedKind(type)] - pieceValue[Pawn]) : int16_t(0);
}

// The castling rights the placement allows side: none unless its king stands
// on its home square, then one for each wing whose rook stands in its corner.
// Earlier moves are not known.
inline uint8_t CastlingRightsOfPlacement(uint8_t side) {
  if (board[HomeRowBase(side) + FileOf(E1)] != SquareContent{King, side}) return 0;
  const SquareContent rook = {Rook, side};
  uint8_t rights = 0;
  if (board[CastlingRookStep(side, CastleShort).from] == rook) rights |= KingSideCastling;
  if (board[CastlingRookStep(side, CastleLong).from] == rook) rights |= QueenSideCastling;
  return rights;
}

// Keeps of side's castling rights those its placement still allows. The
// players of moves call it for the side to move after each move, so a side's
// rights change only at its own turn.
inline void RederiveCastlingRights(uint8_t side) {
  uint8_t& rights = castlingRights[side];
  if (rights != 0) rights &= CastlingRightsOfPlacement(side);
}

}  // namespace chess
