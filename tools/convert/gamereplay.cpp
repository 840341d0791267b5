#include "gamereplay.h"

#include "fen.h"
#include "legalmoves.h"
#include "positionstate.h"
#include "san.h"
#include "screen/checkposition.h"

namespace chess::convert {

namespace {

// The castling rights and en-passant pawn of the record's start, from its
// first entry as the game loader takes them; a record without moves derives
// the rights from the placement.
bool SetStartState(const GameBytes& bytes, int16_t start, int16_t end, std::string& error) {
  DeriveCastlingRights();
  enPassantPawn = 0;
  if (end == start) return true;
  const RecordEntry first = DecodeEntry(bytes.data() + RecordOffset + RecordEntryBytes * start);
  for (const uint8_t colour : {White, Black}) {
    if ((first.castlingBefore[colour] & ~castlingRights[colour]) != 0) {
      error = "the castling rights of the start position do not fit its kings and rooks";
      return false;
    }
  }
  castlingRights = first.castlingBefore;
  if (first.enPassantBefore != 0 && !IsPlausibleEnPassantPawn(first.enPassantBefore)) {
    error = "the en-passant pawn of the start position is not one that has just made a double step";
    return false;
  }
  enPassantPawn = first.enPassantBefore;
  return true;
}

std::string Result(const std::vector<Move>& legal) {
  if (!legal.empty()) return "*";
  if (!InCheck()) return "1/2-1/2";
  return sideToMove == White ? "0-1" : "1-0";
}

}  // namespace

bool ReplayGame(const GameBytes& bytes, ReplayedGame& game, std::string& error) {
  game = ReplayedGame{};
  const std::span<const uint8_t, PositionFileSize> start(bytes.data(), PositionFileSize);
  if (!IsValidBoardAndSide(start)) {
    error =
        "a square holds a byte pair that is no piece, no empty square or no border, or the side byte is "
        "not 0 or 1";
    return false;
  }
  DecodeBoardAndSide(start);
  const int16_t first = sideToMove == Black ? 1 : 0;
  const int16_t end = GetInt16(bytes.data() + RecordEndOffset);
  if (end < first || end > RecordSize) {
    error = "the record end " + std::to_string(end) + " lies outside " + std::to_string(first) + " to " +
            std::to_string(RecordSize);
    return false;
  }
  if (!SetStartState(bytes, first, end, error) || !CompletePosition(error)) return false;

  game.startFen = fen::PositionToFen();
  game.blackBegins = first == 1;
  GameRecord = {};
  RecordStart = RecordPos = first;
  std::vector<Move> legal = LegalMoves();
  for (int16_t i = first; i < end; ++i) {
    const Move recorded = DecodeEntry(bytes.data() + RecordOffset + RecordEntryBytes * i).move;
    const Move* found = nullptr;
    for (const Move& move : legal) {
      if (move.from == recorded.from && move.to == recorded.to && move.type == recorded.type) found = &move;
    }
    if (found == nullptr) {
      error = "entry " + std::to_string(i) + " (move " + std::to_string(i / 2 + 1) +
              (i % 2 == 0 ? " of White" : " of Black") + ") is no legal move of its position";
      return false;
    }
    ReplayedMove played{SanText(*found, legal), *found};
    PlayMove(*found);
    legal = LegalMoves();
    played.san += CheckSuffix(legal);
    game.moves.push_back(played);
  }
  RecordEnd = RecordPos;
  game.result = Result(legal);
  return true;
}

}  // namespace chess::convert
