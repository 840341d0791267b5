// The position the protocol last set up: the engine's position state plus
// the last move played, kept outside the game record so that move lists of
// any length fit.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "board/position.h"
#include "board/repetition.h"
#include "control/record.h"
#include "game_repetition.h"

namespace chess::uci {

struct GamePosition {
  std::array<SquareContent, BoardSize> board{};
  uint8_t sideToMove = White;
  std::array<uint8_t, 2> castlingRights{};
  int16_t enPassantPawn = 0;
  std::array<int16_t, 2> lastTarget{};
  std::array<int16_t, 2> kingSquare{};
  int16_t material = 0;
  int16_t positional = 0;
  // The record entry of the last move played, when there is one.
  bool hasLastEntry = false;
  RecordEntry lastEntry{};
  // "startpos" or the FEN fields joined by single blanks, and the moves
  // played from there.
  std::string base;
  std::vector<Move> moves;
  // The repetition entries of those moves since the last one that no
  // repetition can cross (a capture, a pawn move, castling), oldest first.
  std::vector<HistoryEntry> history;
  // The positions of the game over the same moves, ending with this one.
  GamePositions positions;
};

// The engine's position state now.
GamePosition CapturePosition();
// Puts position back on the engine, with a game record that holds only its
// last move.
void RestorePosition(const GamePosition& position);

// Sets up the arguments of a position command ("startpos" or "fen ...",
// then optionally "moves ...") on the engine. On failure returns false with
// the reason; the engine's position is then undefined and the caller puts
// the previous one back.
bool SetUpPosition(std::string_view arguments, GamePosition& result, std::string& error);

// Generates and filters the moves of the position on the board into
// RootMoves, RootCount and RootOrder, as the main loop does.
void FillRootMoves();

// Finds a typed move among the legal moves as move entry does and plays it
// with a record that is rebased first, adding its repetition entry to
// history and the position it leads to to positions. False with the reason
// when illegal.
bool PlayTextMove(std::string_view text, std::vector<HistoryEntry>& history, GamePositions& positions,
                  std::string& error);

// Whether two moves are the same move of the game (squares and type).
bool SameMove(const Move& a, const Move& b);

}  // namespace chess::uci
