#include "board/makemove.h"

#include <gtest/gtest.h>

#include <random>

#include "board/captures.h"
#include "board/movegen.h"
#include "board/piecesets.h"
#include "board/repetition.h"
#include "board_fixture.h"
#include "platform/program_exit.h"

namespace chess::test {
namespace {

TEST(MakeMove, WhiteCastlesShort) {
  Load("r3k2r/8/8/8/8/8/8/R3K2R w KQkq -");
  UndoRecord undo;
  MakeMove(MoveOf("e1", "g1", CastleShort), undo);
  EXPECT_EQ(board[Square("f1")], (SquareContent{Rook, White}));
  EXPECT_EQ(board[Square("h1")], emptySquare);
  EXPECT_EQ(board[Square("g1")], (SquareContent{King, White}));
  EXPECT_EQ(kingSquare[White], 27);
  EXPECT_EQ(undo.moveClass, 0);
  EXPECT_EQ(HistoryAt(0).origin, 0);
  EXPECT_EQ(castlingRights[White], 3);  // re-derived only when White is to move again
  UnmakeMove(MoveOf("e1", "g1", CastleShort), undo);
  EXPECT_EQ(board[Square("h1")], (SquareContent{Rook, White}));
  EXPECT_EQ(board[Square("e1")], (SquareContent{King, White}));
  EXPECT_EQ(board[Square("f1")], emptySquare);
}

TEST(MakeMove, EnPassantCapture) {
  Load("4k3/8/8/4Pp2/8/8/8/4K3 w - f6");
  ASSERT_EQ(enPassantPawn, Square("f5"));
  const int16_t before = material;
  const State start = Snapshot();
  UndoRecord undo;
  const Move move = MoveOf("e5", "f6", EnPassant);
  MakeMove(move, undo);
  EXPECT_EQ(board[Square("f5")], emptySquare);
  EXPECT_EQ(board[Square("f6")], (SquareContent{Pawn, White}));
  EXPECT_EQ(material, -(before + 100));
  EXPECT_EQ(undo.moveClass, 0);
  EXPECT_EQ(enPassantPawn, 0);
  UnmakeMove(move, undo);
  EXPECT_EQ(board[Square("f5")], (SquareContent{Pawn, Black}));
  EXPECT_EQ(Snapshot(), start);
}

TEST(MakeMove, PromotionsAndMoveClass) {
  struct Case {
    const char* fen;
    Move move;
    uint8_t kind;  // kind on the destination afterwards
    int gain;      // material gained by the mover before the negation
    uint8_t moveClass;
  };
  const Case cases[] = {
      {"3rk3/4P3/8/8/8/8/8/K7 w - -", MoveOf("e7", "d8", PromoteQueen), Queen, 500 + 800, 1},
      {"3rk3/4P3/8/8/8/8/8/K7 w - -", MoveOf("e7", "d8", PromoteKnight), Knight, 500 + 200, 1},
      {"3r1k2/4P3/8/8/8/8/8/K7 w - -", MoveOf("e7", "e8", PromoteQueen), Queen, 800, 0},
      {"4k3/8/8/8/8/8/p7/4K3 b - -", MoveOf("a2", "a1", PromoteKnight), Knight, 200, 0},
      {"4k3/8/4P3/8/8/8/8/K7 w - -", MoveOf("e6", "e7", PawnToSeventh), Pawn, 0, 5},
      {"4k3/8/8/8/8/4p3/8/K7 b - -", MoveOf("e3", "e2", PawnToSeventh), Pawn, 0, 5},
      {"4k3/8/8/8/8/8/8/K3R2q w - -", MoveOf("e1", "h1"), Rook, 900, 1},
  };
  for (const auto& c : cases) {
    Load(c.fen);
    const State start = Snapshot();
    UndoRecord undo;
    MakeMove(c.move, undo);
    EXPECT_EQ(board[c.move.to].kind, c.kind) << c.fen;
    EXPECT_EQ(material, -(start.position.material + c.gain)) << c.fen;
    EXPECT_EQ(undo.moveClass, c.moveClass) << c.fen;
    UnmakeMove(c.move, undo);
    EXPECT_EQ(Snapshot(), start) << c.fen;
  }
}

TEST(MakeMove, CastlingRightsAreRederivedForTheSideToMove) {
  Load("r3k2r/8/8/8/8/8/8/R3K2R w KQkq -");
  UndoRecord first;
  UndoRecord second;
  MakeMove(MoveOf("e1", "f1"), first);
  EXPECT_EQ(castlingRights[White], 3);
  MakeMove(MoveOf("a8", "b8"), second);
  EXPECT_EQ(castlingRights[White], 0);
  EXPECT_EQ(castlingRights[Black], 3);

  // Capturing the rook on h8 clears Black's bit 0 in the same move.
  Load("r3k2r/8/8/8/8/8/8/R3K2R w KQkq -");
  MakeMove(MoveOf("h1", "h8"), first);
  EXPECT_EQ(castlingRights[Black], 2);
  EXPECT_EQ(castlingRights[White], 3);
  MakeMove(MoveOf("a8", "a1"), second);
  EXPECT_EQ(castlingRights[White], 0);  // a1 rook gone, h1 empty
}

TEST(MakeMove, EnPassantPawnOnlyAfterDoubleStep) {
  ClearBoard();
  SetStartPosition();
  UndoRecord undo;
  MakeMove(MoveOf("e2", "e4", DoubleStep), undo);
  EXPECT_EQ(enPassantPawn, Square("e4"));
  UndoRecord next;
  MakeMove(MoveOf("g8", "f6"), next);
  EXPECT_EQ(enPassantPawn, 0);
}

// Material of the side to move recomputed from the board.
int16_t Balance() {
  int balance = 0;
  for (int s = A1; s <= H8; ++s) {
    const SquareContent c = board[s];
    if (c.kind >= Pawn && c.kind <= Queen)
      balance += c.colour == sideToMove ? pieceValue[c.kind] : -pieceValue[c.kind];
  }
  return int16_t(balance);
}

// The full generation, or false when the position has more moves than a
// list holds (random play can promote to many queens; the generator then
// ends the program).
bool GenerateWithinList(MoveList& list, int16_t& count) {
  int16_t kingMoves = 0;
  try {
    GenerateMoves(list, count, kingMoves);
  } catch (const platform::ProgramExit&) {
    return false;
  }
  return true;
}

// Whether the piece sets MakeMove and UnmakeMove kept equal those taken from
// the board (which they then are in any case).
bool SetsMatchBoard() {
  const PieceSets tracked = pieceSets;
  SyncPieceSets();
  return tracked == pieceSets;
}

// Random games from several starting positions: at every position each
// generated move is made and unmade and must restore the whole state; the
// incremental quantities and the piece sets must agree with the board after
// every move made or taken back.
TEST(MakeMove, UnmakeRestoresEverythingOverRandomPlay) {
  const char* starts[] = {
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -",
      "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -",
      "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq -",
      "n1n5/PPPk4/8/8/8/8/4Kppp/5N1N b - -",
      "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -",
  };
  std::mt19937 random(20240611);
  int positions = 0;
  int castles = 0;
  int enPassants = 0;
  int promotions = 0;
  for (const char* start : starts) {
    for (int game = 0; game < 12; ++game) {
      Load(start);
      bool playing = true;
      for (int moveNumber = 0; moveNumber < 80 && playing; ++moveNumber) {
        positional = int16_t(random() % 200) - 100;
        ply = 0;
        MoveList list;
        int16_t count = 0;
        if (!GenerateWithinList(list, count)) break;
        ASSERT_NE(count, KingCaptureCount);
        ++positions;
        // The capture generator yields the forcing section without the
        // advances to the seventh rank, in the same order.
        std::vector<Move> forcing;
        for (const int16_t i : ForcingSection(list)) {
          if (list[i].type != PawnToSeventh) forcing.push_back(list[i]);
        }
        MoveList captures;
        int16_t captureCount = 0;
        try {
          GenerateCaptures(captures, captureCount);
        } catch (const platform::ProgramExit&) {
          break;  // more than 20 captures
        }
        ASSERT_EQ(captureCount, int16_t(forcing.size())) << fen::PositionToFen();
        for (size_t i = 0; i < forcing.size(); ++i)
          ASSERT_TRUE(SameMove(captures[i], forcing[i])) << fen::PositionToFen();
        const State before = Snapshot();
        std::vector<Move> legal;
        for (const Move& move : Walk(list)) {
          UndoRecord undo;
          MakeMove(move, undo);
          ASSERT_TRUE(SetsMatchBoard()) << fen::PositionToFen();
          ASSERT_EQ(material, Balance()) << fen::PositionToFen();
          ASSERT_EQ(board[kingSquare[sideNotToMove]], (SquareContent{King, sideNotToMove}));
          MoveList replies;
          int16_t replyCount = 0;
          playing &= GenerateWithinList(replies, replyCount);
          if (replyCount != KingCaptureCount) legal.push_back(move);
          UnmakeMove(move, undo);
          ASSERT_TRUE(SetsMatchBoard()) << fen::PositionToFen() << " " << move.from << "-" << move.to;
          ASSERT_EQ(Snapshot(), before) << fen::PositionToFen() << " " << move.from << "-" << move.to;
        }
        if (legal.empty() || !playing) break;
        // Special moves are rare in random play: take them when offered.
        Move chosen = legal[random() % legal.size()];
        for (const Move& move : legal) {
          if (move.type == EnPassant || move.type == CastleShort || move.type == CastleLong) chosen = move;
        }
        castles += chosen.type == CastleShort || chosen.type == CastleLong;
        enPassants += chosen.type == EnPassant;
        promotions += chosen.type == PromoteQueen || chosen.type == PromoteKnight;
        UndoRecord undo;
        MakeMove(chosen, undo);
      }
    }
  }
  EXPECT_GT(positions, 3000);
  EXPECT_GT(castles, 0);
  EXPECT_GT(enPassants, 0);
  EXPECT_GT(promotions, 0);
}

}  // namespace
}  // namespace chess::test
