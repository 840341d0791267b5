// The one position of the program: square codes, piece codes, the move
// record, the move list and the position state every other module reads and
// writes in place.
#pragma once

#include <array>
#include <cstdint>

namespace chess {

// Piece kinds (first byte of a square).
enum Kind : uint8_t {
  Empty = 0,
  Pawn = 1,
  Knight = 2,
  Bishop = 3,
  Rook = 4,
  Queen = 5,
  King = 6,
  Border = 7,
};

// Colours (second byte of a square).
constexpr uint8_t White = 0;
constexpr uint8_t Black = 1;
constexpr uint8_t NoColour = 2;

// Move types. Type 1 does not occur.
enum MoveType : uint8_t {
  Normal = 0,
  DoubleStep = 2,
  CastleShort = 3,
  CastleLong = 4,
  EnPassant = 5,
  PromoteQueen = 6,
  PromoteKnight = 7,
  PromoteBishop = 8,
  PromoteRook = 9,
  PawnToSeventh = 10,
};

struct SquareContent {
  uint8_t kind;
  uint8_t colour;
  friend bool operator==(const SquareContent&, const SquareContent&) = default;
};

// 6-byte move record; from == 0 is the empty move.
struct Move {
  int16_t from;
  int16_t to;
  uint8_t type;
  uint8_t tried;
};

// Two sections growing towards each other: forcing moves from index 0 up,
// quiet moves from index QuietStart down, each ended by a record with
// from == 0. The list holds every move of any position a game can reach (a
// game's positions have at most 218 legal moves); indexes stay below 255,
// the value that means "no move".
constexpr int MoveListSize = 255;
constexpr int QuietStart = MoveListSize - 1;
using MoveList = std::array<Move, MoveListSize>;

constexpr int BoardSize = 120;

// Mailbox square of a file (1..8) and rank (1..8).
constexpr int16_t SquareOf(int file, int rank) { return static_cast<int16_t>(10 * (rank + 1) + file); }
constexpr int FileOf(int16_t square) { return square % 10; }
constexpr int RankOf(int16_t square) { return square / 10 - 1; }
constexpr bool IsPlayingSquare(int square) {
  return square >= 21 && square <= 98 && square % 10 >= 1 && square % 10 <= 8;
}

// Constant tables.
constexpr std::array<int16_t, 16> directions = {8, 12, 19, 21,  -8, -12, -19, -21,
                                                9, 11, -9, -11, 10, 1,   -10, -1};
constexpr std::array<int16_t, 7> pieceValue = {0, 100, 300, 315, 500, 900, 0};
constexpr SquareContent emptySquare = {Empty, NoColour};
constexpr SquareContent borderSquare = {Border, NoColour};

// The position state.
inline std::array<SquareContent, BoardSize> board{};
inline uint8_t sideToMove = White;
inline uint8_t sideNotToMove = Black;
inline std::array<uint8_t, 2> castlingRights{};
inline int16_t enPassantPawn = 0;
inline std::array<int16_t, 2> lastTarget{};
inline std::array<int16_t, 2> kingSquare{};
inline int16_t material = 0;
inline int16_t positional = 0;
inline int16_t ply = 0;

// The position as the moves of a game change it: everything but positional
// and ply.
struct PositionSnapshot {
  std::array<SquareContent, BoardSize> board;
  uint8_t sideToMove;
  uint8_t sideNotToMove;
  std::array<uint8_t, 2> castlingRights;
  int16_t enPassantPawn;
  std::array<int16_t, 2> lastTarget;
  std::array<int16_t, 2> kingSquare;
  int16_t material;
  friend bool operator==(const PositionSnapshot&, const PositionSnapshot&) = default;
};

PositionSnapshot TakeSnapshot();
// Puts the snapshot back; sideNotToMove follows from sideToMove.
void RestoreSnapshot(const PositionSnapshot& snapshot);

// The constant tables are compile-time constants; kept as the start-up step.
void InitConstants();
// Border on the frame squares, empty on the 64 playing squares.
void ClearBoard();
// The initial position, White to move; does not clear the rows between.
void SetStartPosition();

// Index of the untried record equal in from, to and type (marking it tried),
// or 255 when absent or already tried.
int16_t FindMove(MoveList& list, const Move& move);

// Square text: "e2" <-> 35.
int16_t SquareFromText(char file, char rank);
char FileLetter(int16_t square);
char RankDigit(int16_t square);

}  // namespace chess
