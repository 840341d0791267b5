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

// Values of Move::tried: as generated; taken out of the list ahead of the
// normal order (FindMove); in RootMoves, refused as it leaves the own king
// capturable.
constexpr uint8_t Untried = 0;
constexpr uint8_t TakenEarly = 1;
constexpr uint8_t LeavesKingCapturable = 2;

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
// game's positions have at most 218 legal moves); indexes stay below
// NotInList. board/movelist.h walks the sections.
constexpr int MoveListSize = 255;
constexpr int QuietStart = MoveListSize - 1;
using MoveList = std::array<Move, MoveListSize>;

// The value 255 as a result: a move that is not in a list (or already
// tried), and the move count of a position whose side to move can capture
// the opposing king (the move that led there was illegal).
constexpr int16_t NotInList = 255;
constexpr int16_t KingCaptureCount = 255;
static_assert(MoveListSize <= NotInList, "list indexes stay below NotInList");

// Bits of castlingRights.
constexpr uint8_t KingSideCastling = 1;
constexpr uint8_t QueenSideCastling = 2;
constexpr uint8_t BothCastlings = KingSideCastling | QueenSideCastling;

constexpr int BoardSize = 120;

// Mailbox square of a file (1..8) and rank (1..8).
constexpr int16_t SquareOf(int file, int rank) { return static_cast<int16_t>(10 * (rank + 1) + file); }
constexpr int FileOf(int16_t square) { return square % 10; }
constexpr int RankOf(int16_t square) { return square / 10 - 1; }

// The squares the rules name: the home squares of kings and rooks and the
// castling squares.
constexpr int16_t A1 = SquareOf(1, 1), B1 = SquareOf(2, 1), C1 = SquareOf(3, 1), D1 = SquareOf(4, 1),
                  E1 = SquareOf(5, 1), F1 = SquareOf(6, 1), G1 = SquareOf(7, 1), H1 = SquareOf(8, 1);
constexpr int16_t A8 = SquareOf(1, 8), B8 = SquareOf(2, 8), C8 = SquareOf(3, 8), D8 = SquareOf(4, 8),
                  E8 = SquareOf(5, 8), F8 = SquareOf(6, 8), G8 = SquareOf(7, 8), H8 = SquareOf(8, 8);
// Square of file 0 (the border) on a rank: a square of that rank is
// RowBase(rank) + file.
constexpr int16_t RowBase(int rank) { return SquareOf(0, rank); }
// Base of a side's home rank (rank 1 for White, rank 8 for Black).
constexpr int16_t HomeRowBase(uint8_t side) { return side == White ? RowBase(1) : RowBase(8); }

constexpr bool IsPlayingSquare(int square) {
  return square >= A1 && square <= H8 && square % 10 >= 1 && square % 10 <= 8;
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

// The position of a new game: start position, positional and ply 0.
void ResetPosition();

// The constant tables are compile-time constants; kept as the start-up step.
void InitConstants();
// Border on the frame squares, empty on the 64 playing squares.
void ClearBoard();
// The initial position, White to move; does not clear the rows between.
void SetStartPosition();

// Index of the untried record equal in from, to and type (marking it tried),
// or NotInList when absent or already tried.
int16_t FindMove(MoveList& list, const Move& move);

// Square text: "e2" <-> 35.
int16_t SquareFromText(char file, char rank);
char FileLetter(int16_t square);
char RankDigit(int16_t square);

}  // namespace chess
