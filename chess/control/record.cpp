/*
 * Plays and takes back game moves, keeping board, king squares, material, castling rights and en
 * passant state in step with GameRecord. Play saves in each entry what the move destroys, and
 * TakeBackMove restores it in reverse. Both move only RecordPos: RecordEnd is left to the callers,
 * and entries beyond RecordPos stay in place for replay.
 */
#include "control/record.h"

#include "board/rules.h"
#include "screen/message.h"
#include "screen/pictures.h"

namespace chess {

namespace {

// Puts content on square and redraws it.
void SetSquare(int16_t square, SquareContent content) {
  board[square] = content;
  DrawSquare(square);
}

// Draw is a template parameter, so undrawn play contains no drawing calls at all.
template <bool Draw>
void Redraw(int16_t square) {
  if constexpr (Draw) DrawSquare(square);
}

template <bool Draw>
void PutSquare(int16_t square, SquareContent content) {
  board[square] = content;
  Redraw<Draw>(square);
}

void ExchangeSides() {
  sideToMove = sideNotToMove;
  sideNotToMove = static_cast<uint8_t>(1 - sideToMove);
  // Material is counted from the view of the side to move, so its sign changes with the side.
  material = static_cast<int16_t>(-material);
}

}  // namespace

bool RecordFull() { return RecordPos >= RecordSize; }

void ResetRecord() {
  GameRecord = {};
  RecordPos = RecordEnd = RecordStart = 0;
}

void RefuseMoveForFullRecord() { FlashMessage("Partie zu lang!"); }

namespace {

// PlayMove, drawing the changed squares when Draw is set.
template <bool Draw>
void Play(Move move) {
  if (RecordFull()) return;
  const uint8_t mover = sideToMove;
  // Rights, en passant pawn and captured piece are copied before the board changes, since the
  // entry must describe the state before the move.
  const std::array<uint8_t, 2> castlingBefore = castlingRights;
  const int16_t enPassantBefore = enPassantPawn;
  const SquareContent captured = board[move.to];

  board[move.to] = board[move.from];
  board[move.from] = emptySquare;
  Redraw<Draw>(move.from);
  Redraw<Draw>(move.to);
  lastTarget[mover] = move.to;
  if (board[move.to].kind == King) kingSquare[mover] = move.to;
  // Material still has the mover's view: at 50, taking a piece worth 300 gives 350, which
  // ExchangeSides turns into -350 for the opponent.
  if (captured.kind != Empty) material = static_cast<int16_t>(material + pieceValue[captured.kind]);
  // The right to capture en passant lasts one move, so any other move type clears it; 0 means no
  // such pawn.
  enPassantPawn = move.type == DoubleStep ? move.to : 0;

  switch (move.type) {
    case CastleShort:
    case CastleLong: {
      const RookStep rook = CastlingRookStep(mover, move.type);
      PutSquare<Draw>(rook.to, {Rook, mover});
      PutSquare<Draw>(rook.from, emptySquare);
      break;
    }
    case EnPassant:
      // The destination of an en passant capture is empty, so the captured pawn is removed and
      // counted separately.
      PutSquare<Draw>(EnPassantCaptureSquare(mover, move.to), emptySquare);
      material = static_cast<int16_t>(material + pieceValue[Pawn]);
      break;
    default:
      if (IsPromotion(move.type)) {
        board[move.to].kind = PromotedKind(move.type);
        Redraw<Draw>(move.to);
        material = static_cast<int16_t>(material + PromotionGain(move.type));
      }
      break;
  }

  // Must follow the material updates above, which are all made from the mover's view.
  ExchangeSides();
  RederiveCastlingRights(sideToMove);
  GameRecord[RecordPos] = {move, captured, castlingBefore, enPassantBefore};
  ++RecordPos;
}

}  // namespace

void PlayMove(Move move) { Play<true>(move); }

void PlayMoveUndrawn(Move move) { Play<false>(move); }

void TakeBackMove() {
  --RecordPos;
  const RecordEntry& entry = GameRecord[RecordPos];
  const Move& move = entry.move;
  castlingRights = entry.castlingBefore;
  enPassantPawn = entry.enPassantBefore;
  // The sides are not yet exchanged, so sideToMove is the opponent of the move being undone, and
  // the entry before it holds that side's last move.
  if (RecordPos > RecordStart) {
    lastTarget[sideToMove] = GameRecord[RecordPos - 1].move.to;
  } else {
    lastTarget = {0, 0};
  }
  // From here on sideToMove is the side whose move is undone, and material has its view again.
  ExchangeSides();

  board[move.from] = board[move.to];
  board[move.to] = entry.captured;
  DrawSquare(move.from);
  DrawSquare(move.to);
  if (board[move.from].kind == King) kingSquare[sideToMove] = move.from;
  if (entry.captured.kind != Empty) {
    material = static_cast<int16_t>(material - pieceValue[entry.captured.kind]);
  }

  switch (move.type) {
    case CastleShort:
    case CastleLong: {
      const RookStep rook = CastlingRookStep(sideToMove, move.type);
      SetSquare(rook.from, {Rook, sideToMove});
      SetSquare(rook.to, emptySquare);
      break;
    }
    case EnPassant:
      SetSquare(EnPassantCaptureSquare(sideToMove, move.to), {Pawn, sideNotToMove});
      material = static_cast<int16_t>(material - pieceValue[Pawn]);
      break;
    default:
      if (IsPromotion(move.type)) {
        // The promoted piece has come back to its start square with its new kind and must become a
        // pawn again.
        board[move.from].kind = Pawn;
        DrawSquare(move.from);
        material = static_cast<int16_t>(material - PromotionGain(move.type));
      }
      break;
  }
}

}  // namespace chess
