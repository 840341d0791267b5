/*
 * Plays and takes back game moves on the shared position while keeping GameRecord in step with it.
 * Play updates the board, material and move state, exchanges the sides and appends an entry with
 * what the move destroys: the captured piece, the castling rights and the en passant pawn.
 * TakeBackMove pops that entry and reverses the steps. RecordPos is the next free index, and
 * material is counted from the side to move, so its sign changes with every exchange.
 */
#include "control/record.h"

#include "control/moveentry.h"
#include "screen/layout.h"
#include "screen/pictures.h"
#include "screen/text.h"

namespace chess {

namespace {

constexpr SquareContent whiteRook = {Rook, White};
constexpr SquareContent blackRook = {Rook, Black};

// Re-derives the castling rights of the side to move from the placement of
// its king and rooks, unless they are already gone.
void RederiveCastlingRights() {
  uint8_t& rights = castlingRights[sideToMove];
  // Rights are removed here but not granted, so a rook that leaves H1 and returns later does not
  // bring castling back.
  if (rights == 0) return;
  const int16_t base = HomeRowBase(sideToMove);
  const SquareContent king = {King, sideToMove};
  const SquareContent rook = {Rook, sideToMove};
  if (board[base + FileOf(E1)] != king) {
    rights = 0;
    return;
  }
  if (board[base + FileOf(H1)] != rook) rights &= static_cast<uint8_t>(~KingSideCastling);
  if (board[base + FileOf(A1)] != rook) rights &= static_cast<uint8_t>(~QueenSideCastling);
}

// Puts content on square and redraws it.
void SetSquare(int16_t square, SquareContent content) {
  board[square] = content;
  DrawSquare(square);
}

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
  // Relies on the two sides being numbered 0 and 1.
  sideNotToMove = static_cast<uint8_t>(1 - sideToMove);
  material = static_cast<int16_t>(-material);
}

// Value gained by promoting a pawn with a move of this type (0 for others).
int16_t PromotionGain(uint8_t type) {
  // The pawn leaves the board as the new piece arrives, so the gain is the difference of the two
  // values.
  switch (type) {
    case PromoteQueen:
      return pieceValue[Queen] - pieceValue[Pawn];
    case PromoteKnight:
      return pieceValue[Knight] - pieceValue[Pawn];
    case PromoteBishop:
      return pieceValue[Bishop] - pieceValue[Pawn];
    case PromoteRook:
      return pieceValue[Rook] - pieceValue[Pawn];
    default:
      return 0;
  }
}

uint8_t PromotedKind(uint8_t type) {
  switch (type) {
    case PromoteQueen:
      return Queen;
    case PromoteKnight:
      return Knight;
    case PromoteBishop:
      return Bishop;
    // Rook stands for every remaining type, so callers test IsPromotion first.
    default:
      return Rook;
  }
}

// Works as long as no promotion piece has the same value as a pawn; equal values would make that
// promotion look like an ordinary move.
bool IsPromotion(uint8_t type) { return PromotionGain(type) != 0; }

}  // namespace

// Valid indices run from 0 to 200, so the record is full once RecordPos reaches 201.
bool RecordFull() { return RecordPos >= RecordSize; }

void ResetRecord() {
  GameRecord = {};
  RecordPos = RecordEnd = RecordStart = 0;
}

void RefuseMoveForFullRecord() {
  Beep();
  GotoCell(2, MessageRow);
  WriteText("Partie zu lang!");
  ClearToLineEnd();
  WaitUntilKeyWaiting();
  GotoCell(2, MessageRow);
  ClearToLineEnd();
}

namespace {

// PlayMove, drawing the changed squares when Draw is set.
template <bool Draw>
void Play(Move move) {
  if (RecordFull()) return;
  const uint8_t mover = sideToMove;
  // The rights, the en passant pawn and the target's content are saved before the board changes,
  // because the entry is not written until the end.
  const std::array<uint8_t, 2> castlingBefore = castlingRights;
  const int16_t enPassantBefore = enPassantPawn;
  const SquareContent captured = board[move.to];

  board[move.to] = board[move.from];
  board[move.from] = emptySquare;
  Redraw<Draw>(move.from);
  Redraw<Draw>(move.to);
  lastTarget[mover] = move.to;
  if (board[move.to].kind == King) kingSquare[mover] = move.to;
  // Material is still seen from the mover here, so a capture adds. With 50 before and a piece
  // worth 300 taken it becomes 350, and ExchangeSides then stores -350 for the opponent.
  if (captured.kind != Empty) material = static_cast<int16_t>(material + pieceValue[captured.kind]);
  // Any move other than a double step clears the former en passant chance.
  enPassantPawn = move.type == DoubleStep ? move.to : 0;

  // The piece named by the move has already been moved; the cases add the castling rook, the pawn
  // taken en passant or the promoted piece.
  switch (move.type) {
    case CastleShort:
      if (mover == White) {
        PutSquare<Draw>(F1, whiteRook);
        PutSquare<Draw>(H1, emptySquare);
      } else {
        PutSquare<Draw>(F8, blackRook);
        PutSquare<Draw>(H8, emptySquare);
      }
      break;
    case CastleLong:
      if (mover == White) {
        PutSquare<Draw>(D1, whiteRook);
        PutSquare<Draw>(A1, emptySquare);
      } else {
        PutSquare<Draw>(D8, blackRook);
        PutSquare<Draw>(A8, emptySquare);
      }
      break;
    case EnPassant:
      // Needs the saved square, since enPassantPawn has just been overwritten. The target square
      // was empty, so the capture line above did not count this pawn.
      PutSquare<Draw>(enPassantBefore, emptySquare);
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

  ExchangeSides();
  // Runs after the exchange and so checks the opponent. If White moves the king, White's rights go
  // after Black's reply, when White is to move again.
  RederiveCastlingRights();
  GameRecord[RecordPos] = {move, captured, castlingBefore, enPassantBefore};
  ++RecordPos;
}

}  // namespace

void PlayMove(Move move) { Play<true>(move); }

void PlayMoveUndrawn(Move move) { Play<false>(move); }

void TakeBackMove() {
  // Stepping back first makes RecordPos the index of the entry being undone, which also becomes
  // the next free one.
  --RecordPos;
  const RecordEntry& entry = GameRecord[RecordPos];
  const Move& move = entry.move;
  castlingRights = entry.castlingBefore;
  enPassantPawn = entry.enPassantBefore;
  if (RecordPos > RecordStart) {
    lastTarget[sideToMove] = GameRecord[RecordPos - 1].move.to;
  } else {
    lastTarget = {0, 0};
  }
  // Makes the mover the side to move again before material is corrected: -350 turns into 350, and
  // taking back a capture worth 300 leaves the 50 from before the move.
  ExchangeSides();

  board[move.from] = board[move.to];
  // For an en passant move this restores an empty square; the pawn itself comes back in the switch
  // below.
  board[move.to] = entry.captured;
  DrawSquare(move.from);
  DrawSquare(move.to);
  if (board[move.from].kind == King) kingSquare[sideToMove] = move.from;
  if (entry.captured.kind != Empty) {
    material = static_cast<int16_t>(material - pieceValue[entry.captured.kind]);
  }

  switch (move.type) {
    case CastleShort:
      if (sideToMove == White) {
        SetSquare(H1, whiteRook);
        SetSquare(F1, emptySquare);
      } else {
        SetSquare(H8, blackRook);
        SetSquare(F8, emptySquare);
      }
      break;
    case CastleLong:
      if (sideToMove == White) {
        SetSquare(A1, whiteRook);
        SetSquare(D1, emptySquare);
      } else {
        SetSquare(A8, blackRook);
        SetSquare(D8, emptySquare);
      }
      break;
    case EnPassant:
      if (sideToMove == White) {
        // Rows are 10 apart, so the black pawn goes back one row below the square White moved to,
        // for example to D5 after a capture on D6.
        SetSquare(static_cast<int16_t>(move.to - 10), {Pawn, Black});
      } else {
        SetSquare(static_cast<int16_t>(move.to + 10), {Pawn, White});
      }
      material = static_cast<int16_t>(material - pieceValue[Pawn]);
      break;
    default:
      if (IsPromotion(move.type)) {
        // The promoted piece was copied back to the starting square, so changing its kind is
        // enough and its colour stays.
        board[move.from].kind = Pawn;
        DrawSquare(move.from);
        material = static_cast<int16_t>(material - PromotionGain(move.type));
      }
      break;
  }
}

}  // namespace chess
