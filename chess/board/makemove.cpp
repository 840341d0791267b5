/*
 * Plays and takes back moves on the one shared position, keeping the board, piece sets, king
 * squares, material and castling rights in step. MakeMove saves in the undo record what the move
 * alone cannot restore, changes the board and the sets, then passes the turn; UnmakeMove reverses
 * this and copies the saved values back. Both use ToggleMove, whose exclusive-ors cancel when
 * repeated, so moves must be undone in reverse order, each with its own record. Material and
 * positional change sign with each turn.
 */
#include "board/makemove.h"

#include "board/piecesets.h"
#include "board/repetition.h"

namespace chess {

namespace {

constexpr SquareContent whiteRook = {Rook, White};
constexpr SquareContent blackRook = {Rook, Black};

// The castling rights of the side now to move, re-derived from the placement
// of its king and rooks on their home squares.
inline void RederiveCastlingRights(uint8_t side) {
  // Rights are only removed here, never granted. After a king leaves e1, White's rights stay set
  // until Black has replied and White is to move again.
  uint8_t& rights = castlingRights[side];
  if (rights == 0) return;
  const int base = HomeRowBase(side);
  if (board[base + FileOf(E1)] != SquareContent{King, side}) {
    rights = 0;
    return;
  }
  const SquareContent rook = {Rook, side};
  if (board[base + FileOf(H1)] != rook) rights &= uint8_t(~KingSideCastling);
  if (board[base + FileOf(A1)] != rook) rights &= uint8_t(~QueenSideCastling);
}

// Brings the piece sets from one side of the move to the other; the same
// call with the same arguments takes them back. The common move changes
// three words; castling, en passant and promotions add theirs.
inline void ToggleMove(const Move& move, uint8_t side, uint8_t movingKind, SquareContent captured,
                       int enPassantSquare) {
  const SquareSet fromBit = SetOf(move.from);
  const SquareSet toBit = SetOf(move.to);
  auto& own = pieceSets.byKind[side];
  pieceSets.byColour[side] ^= fromBit | toBit;
  own[movingKind] ^= fromBit | toBit;
  // En passant does not come through here: its destination is empty, so the captured pawn is
  // toggled in the switch below.
  if (captured.kind != Empty) {
    pieceSets.byColour[captured.colour] ^= toBit;
    pieceSets.byKind[captured.colour][captured.kind] ^= toBit;
  }
  if (move.type == Normal) return;
  const int base = HomeRowBase(side);
  switch (move.type) {
    case CastleShort:
      TogglePiece(side, Rook, base + FileOf(H1));
      TogglePiece(side, Rook, base + FileOf(F1));
      break;
    case CastleLong:
      TogglePiece(side, Rook, base + FileOf(A1));
      TogglePiece(side, Rook, base + FileOf(D1));
      break;
    case EnPassant:
      TogglePiece(uint8_t(1 - side), Pawn, enPassantSquare);
      break;
    case PromoteQueen:
      // The pawn was already toggled onto the destination above; this takes it off again before
      // the queen goes on.
      own[movingKind] ^= toBit;
      own[Queen] ^= toBit;
      break;
    case PromoteKnight:
      own[movingKind] ^= toBit;
      own[Knight] ^= toBit;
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

  // Read before the switch below changes a promoted pawn's kind, so ToggleMove sees Pawn for
  // promotions.
  const uint8_t movedKind = board[to].kind;
  if (movedKind == King) kingSquare[side] = int16_t(to);
  ToggleMove(move, side, movedKind, undo.captured, undo.savedEnPassant);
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
      // A quiet piece move keeps its origin when the side moves the same piece as last time, or
      // when the previous ply's entry has origin 0.
      entry.origin = int16_t(from);
    } else {
      entry.origin = 0;
    }
  }

  // Holds the square of the pawn itself, not the one it passed: e2 to e4 is 35 to 55 and stores
  // 55. Zero means no en passant.
  enPassantPawn = move.type == DoubleStep ? int16_t(to) : int16_t(0);

  switch (move.type) {
    case CastleShort:
      if (side == White) {
        board[F1] = whiteRook;
        board[H1] = emptySquare;
      } else {
        board[F8] = blackRook;
        board[H8] = emptySquare;
      }
      break;
    case CastleLong:
      if (side == White) {
        board[D1] = whiteRook;
        board[A1] = emptySquare;
      } else {
        board[D8] = blackRook;
        board[A8] = emptySquare;
      }
      break;
    case EnPassant:
      // The captured pawn stands beside the origin, not on the destination, so moveClass remains
      // QuietClass.
      board[undo.savedEnPassant] = emptySquare;
      material = int16_t(material + pieceValue[Pawn]);
      break;
    case PromoteQueen:
      board[to].kind = Queen;
      material = int16_t(material + pieceValue[Queen] - pieceValue[Pawn]);
      break;
    case PromoteKnight:
      board[to].kind = Knight;
      material = int16_t(material + pieceValue[Knight] - pieceValue[Pawn]);
      break;
    case PawnToSeventh:
      undo.moveClass = SeventhClass;
      break;
    default:
      break;
  }

  sideToMove = sideNotToMove;
  sideNotToMove = side;
  // From 50, capturing a piece worth 30 gives 80, stored as -80 for the opponent. UnmakeMove
  // negates first, then subtracts 30 to reach 50 again.
  material = int16_t(-material);
  ++ply;

  // Runs after the turn has passed, so a rook just captured on its home square costs its owner
  // that right at once.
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

  switch (move.type) {
    case CastleShort:
      if (side == White) {
        board[H1] = whiteRook;
        board[F1] = emptySquare;
      } else {
        board[H8] = blackRook;
        board[F8] = emptySquare;
      }
      break;
    case CastleLong:
      if (side == White) {
        board[A1] = whiteRook;
        board[D1] = emptySquare;
      } else {
        board[A8] = blackRook;
        board[D8] = emptySquare;
      }
      break;
    case EnPassant:
      if (side == White) {
        // The pawn's square follows from the destination: a capture onto d6 (74) puts it back on
        // d5 (64).
        board[to - 10] = {Pawn, Black};
      } else {
        board[to + 10] = {Pawn, White};
      }
      material = int16_t(material - pieceValue[Pawn]);
      break;
    case PromoteQueen:
      board[from].kind = Pawn;
      material = int16_t(material - (pieceValue[Queen] - pieceValue[Pawn]));
      break;
    case PromoteKnight:
      board[from].kind = Pawn;
      material = int16_t(material - (pieceValue[Knight] - pieceValue[Pawn]));
      break;
    default:
      break;
  }

  // Must follow the switch, which has turned a promoted piece back into a pawn; otherwise the kind
  // would differ from the one MakeMove passed and the sets would not cancel.
  ToggleMove(move, side, board[from].kind, undo.captured, undo.savedEnPassant);
  enPassantPawn = undo.savedEnPassant;
  castlingRights = undo.savedCastling;
  lastTarget = undo.savedLastTarget;
}

}  // namespace chess
