/*
 * Checks the bytes as the game loader would, puts them on the board and replays the record,
 * matching each entry against the legal moves of the position reached so far. That list also
 * serves the notation, the check suffix and the final result, so it is renewed after each move.
 */
#include "gamereplay.h"

#include "legalmoves.h"
#include "notation/fen.h"
#include "positionstate.h"
#include "san.h"
#include "screen/gamecheck.h"

namespace chess::convert {

namespace {

// With no legal move left the side to move is stalemated or mated; White mated gives "0-1".
std::string Result(const std::vector<Move>& legal) {
  if (!legal.empty()) return "*";
  if (!InCheck()) return "1/2-1/2";
  return sideToMove == White ? "0-1" : "1-0";
}

}  // namespace

bool ReplayGame(const GameBytes& bytes, ReplayedGame& game, std::string& error) {
  game = ReplayedGame{};
  if (const GameCheck check = CheckGameFile(bytes); check.fault != GameFault::None) {
    error = FaultText(check);
    return false;
  }
  PutGameFile(bytes);
  positional = 0;
  ply = 0;
  const int16_t first = RecordStart;
  const int16_t end = RecordEnd;
  game.startFen = fen::PositionToFen();
  game.blackBegins = first == 1;
  std::vector<Move> legal = LegalMoves();
  for (int16_t i = first; i < end; ++i) {
    const Move recorded = GameRecord[i].move;
    const Move* found = nullptr;
    for (const Move& move : legal) {
      if (move.from == recorded.from && move.to == recorded.to && move.type == recorded.type) found = &move;
    }
    if (found == nullptr) {
      error = "entry " + std::to_string(i) + " is no legal move of its position";
      return false;
    }
    // The notation needs the board before the move, and found points into legal, so both are used
    // up before the list is replaced.
    ReplayedMove played{SanText(*found, legal), *found};
    PlayMove(*found);
    legal = LegalMoves();
    played.san += CheckSuffix(legal);
    game.moves.push_back(played);
  }
  game.result = Result(legal);
  return true;
}

}  // namespace chess::convert
