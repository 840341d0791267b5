#include "board/makemove.h"

#include "board/piecesets.h"
#include "board/repetition.h"
#include "board/rules.h"

namespace chess {

namespace {

// Brings the piece sets from one side of the move to the other; the same
// call with the same arguments takes them back. The common move changes
// three words; castling, en passant and promotions add theirs.
inline void ToggleMove(const Move& move, uint8_t side, uint8_t movingKind, SquareContent captured) {
  const SquareSet fromBit = SetOf(move.from);
  const SquareSet toBit = SetOf(move.to);
  auto& own = pieceSets.byKind[side];
  pieceSets.byColour[side] ^= fromBit | toBit;
  own[movingKind] ^= fromBit | toBit;
  if (captured.kind != Empty) {
    pieceSets.byColour[captured.colour] ^= toBit;
    pieceSets.byKind[captured.colour][captured.kind] ^= toBit;
  }
  if (move.type == Normal) return;
  switch (move.type) {
    case CastleShort:
    case CastleLong: {
      const RookStep rook = CastlingRookStep(side, move.type);
      TogglePiece(side, Rook, rook.from);
      TogglePiece(side, Rook, rook.to);
      break;
    }
    case EnPassant:
      TogglePiece(uint8_t(1 - side), Pawn, EnPassantCaptureSquare(side, move.to));
      break;
    case PromoteQueen:
    case PromoteKnight:
      own[movingKind] ^= toBit;
      own[PromotedKind(move.type)] ^= toBit;
      break;
    default:
      break;
  }
}

// The squares castling, en passant and promotion change beyond the move's
// own two, and the material that brings the mover: Make puts them as the move
// leaves them, !Make back as they were before it.
template <bool Make>
inline void PlaceExtraSquares(const Move& move, uint8_t side) {
  if (move.type == Normal) return;
  const int sign = Make ? 1 : -1;
  switch (move.type) {
    case CastleShort:
    case CastleLong: {
      const RookStep rook = CastlingRookStep(side, move.type);
      board[Make ? rook.to : rook.from] = {Rook, side};
      board[Make ? rook.from : rook.to] = emptySquare;
      break;
    }
    case EnPassant:
      board[EnPassantCaptureSquare(side, move.to)] =
          Make ? emptySquare : SquareContent{Pawn, uint8_t(1 - side)};
      material = int16_t(material + sign * pieceValue[Pawn]);
      break;
    case PromoteQueen:
    case PromoteKnight:
      if constexpr (Make) {
        board[move.to].kind = PromotedKind(move.type);
      } else {
        board[move.from].kind = Pawn;
      }
      material = int16_t(material + sign * PromotionGain(move.type));
      break;
    default:
      break;
  }
}

}  // namespace

// Plays a generated move of the side to move and hands the move over; the
// steps follow a fixed order (the history entry depends on lastTarget before
// it is overwritten).
void MakeMove(const Move& move, UndoRecord& undo) {
  const uint8_t side = sideToMove;
  const int from = move.from;
  const int to = move.to;

  undo.savedCastling = castlingRights;
  undo.savedEnPassant = enPassantPawn;
  undo.savedLastTarget = lastTarget;
  undo.captured = board[to];

  board[to] = board[from];
  board[from] = emptySquare;

  lastTarget[side] = int16_t(to);
  HistoryEntry& entry = HistoryAt(ply);
  entry.target = int16_t(to);

  const uint8_t movedKind = board[to].kind;
  if (movedKind == King) kingSquare[side] = int16_t(to);
  ToggleMove(move, side, movedKind, undo.captured);
  positional = int16_t(-positional);

  if (undo.captured.kind != Empty) {
    material = int16_t(material + pieceValue[undo.captured.kind]);
    undo.moveClass = CaptureClass;
    entry.origin = 0;
  } else {
    undo.moveClass = QuietClass;
    if (movedKind == Pawn || move.type == CastleShort || move.type == CastleLong) {
      entry.origin = 0;
    } else if (undo.savedLastTarget[side] == from || HistoryAt(ply - 1).origin == 0) {
      entry.origin = int16_t(from);
    } else {
      entry.origin = 0;
    }
  }

  enPassantPawn = move.type == DoubleStep ? int16_t(to) : int16_t(0);

  PlaceExtraSquares<true>(move, side);
  if (move.type == PawnToSeventh) undo.moveClass = SeventhClass;

  sideToMove = sideNotToMove;
  sideNotToMove = side;
  material = int16_t(-material);
  ++ply;

  RederiveCastlingRights(sideToMove);
}

// Takes back the move MakeMove played with the same undo record.
void UnmakeMove(const Move& move, const UndoRecord& undo) {
  const uint8_t side = sideNotToMove;
  sideNotToMove = sideToMove;
  sideToMove = side;
  material = int16_t(-material);
  positional = int16_t(-positional);
  --ply;

  const int from = move.from;
  const int to = move.to;
  board[from] = board[to];
  board[to] = undo.captured;

  if (board[from].kind == King) kingSquare[side] = int16_t(from);
  if (undo.captured.kind != Empty) material = int16_t(material - pieceValue[undo.captured.kind]);

  PlaceExtraSquares<false>(move, side);
  ToggleMove(move, side, board[from].kind, undo.captured);
  enPassantPawn = undo.savedEnPassant;
  castlingRights = undo.savedCastling;
  lastTarget = undo.savedLastTarget;
}

}  // namespace chess
