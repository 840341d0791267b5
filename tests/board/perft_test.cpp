/*
 * Checks the engine's legal moves by counting leaves against published totals and against a
 * separate reference generator, then checks reading and writing FEN. Load puts a position into the
 * global state that perft::CountLeaves, perft::Divide and MakeMove work on, while the reference
 * side parses its own Position from the same text. The comparisons use totals, sorted move names
 * or leaf counts per root move, the last two showing which move differs.
 */
#include "perft.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "board/makemove.h"
#include "board/notation.h"
#include "board_fixture.h"
#include "platform/program_exit.h"
#include "reference_perft.h"

namespace chess::test {
namespace {

constexpr const char* startFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// These totals hold although the generator promotes only to queen and knight: a pawn needs at
// least five moves of its own to promote, and four plies give each side two.
TEST(Perft, PublishedStartPositionCounts) {
  Load(startFen);
  EXPECT_EQ(perft::CountLeaves(1), 20u);
  EXPECT_EQ(perft::CountLeaves(2), 400u);
  EXPECT_EQ(perft::CountLeaves(3), 8902u);
  EXPECT_EQ(perft::CountLeaves(4), 197281u);
}

struct ReferenceCase {
  const char* fen;
  int depth;
};

// Positions with castling, en passant, pins and promotions (queen and knight
// only), counted by the engine and by the plain reference generator.
TEST(Perft, AgreesWithTheReferenceGenerator) {
  // In the first en passant case d5xc6 takes both pawns off the fifth rank at once, opening the
  // line from the rook on h5 to the king on a5. The case with the pawn on d7 reaches the same
  // pattern through the engine's own double step d7-d5, so it also checks that MakeMove records
  // the en passant pawn during the search.
  const ReferenceCase cases[] = {
      {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 3},
      {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 4},
      {"r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 3},
      {"r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ - 0 1", 3},
      {"rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 3},
      {"n1n5/PPPk4/8/8/8/8/4Kppp/5N1N b - - 0 1", 3},
      {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", 3},
      {"8/8/8/K1pP3r/8/8/8/7k w - c6 0 1", 2},  // en passant would expose the king
      {"8/8/8/8/k1pP3R/8/8/7K b - d3 0 1", 2},
      {"4k3/8/8/2pP4/8/8/8/4K2b w - c6 0 1", 2},  // en passant out of a diagonal check line
      {"3k4/3p4/8/K1P4r/8/8/8/8 b - - 0 1", 4},
      {"8/P1k5/K7/8/8/8/8/8 w - - 0 1", 5},
      {"r3k2r/1b4bq/8/8/8/8/7B/R3K2R w KQkq - 0 1", 3},
  };
  for (const auto& c : cases) {
    Load(c.fen);
    reference::Position position;
    ASSERT_TRUE(reference::Parse(c.fen, position));
    EXPECT_EQ(perft::CountLeaves(c.depth), reference::Perft(position, c.depth))
        << c.fen << " depth " << c.depth;
  }
}

// At every position of some random games the engine's legal moves (those
// whose reply generation does not report 255) are the reference's.
TEST(Perft, LegalMovesAgreeOverRandomPlay) {
  const char* starts[] = {
      startFen,
      "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
      "n1n5/PPPk4/8/8/8/8/4Kppp/5N1N b - - 0 1",
      "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
  };
  // The fixed seed repeats the same games on every run as long as the engine lists its moves in
  // the same order, since the moves played are picked by index.
  std::mt19937 random(7);
  int positions = 0;
  for (const char* start : starts) {
    for (int game = 0; game < 10; ++game) {
      Load(start);
      for (int moveNumber = 0; moveNumber < 60; ++moveNumber) {
        // The moves of a game are played for good and not taken back, so ply is set to 0 for each
        // position instead of carrying over from the previous move.
        ply = 0;
        // The reference has no game of its own to keep in step: it is set up afresh from the
        // engine's position, so castling rights and the en passant square must survive being
        // written as FEN.
        const std::string fen = fen::PositionToFen();
        reference::Position position;
        ASSERT_TRUE(reference::Parse(fen, position)) << fen;
        std::vector<std::string> expected;
        for (const auto& m : reference::LegalMoves(position)) expected.push_back(reference::Name(m));
        std::vector<Move> legal;
        std::vector<std::string> engine;
        std::vector<perft::RootCount> lines;
        try {
          lines = perft::Divide(1);
        } catch (const platform::ProgramExit&) {
          // Leaving the game here also drops whatever position the interrupted call left behind,
          // because the next game starts with Load.
          break;  // more moves than a list holds: the generator ends the program
        }
        for (const auto& line : lines) {
          legal.push_back(line.move);
          engine.push_back(CoordinateText(line.move));
        }
        // The two generators need not agree on order, so both name lists are sorted; comparing
        // whole vectors still catches a missing, extra or duplicated move. The list legal stays
        // unsorted and no longer matches engine by index.
        std::sort(expected.begin(), expected.end());
        std::sort(engine.begin(), engine.end());
        ASSERT_EQ(engine, expected) << fen;
        ++positions;
        // Mate or stalemate: both sides agreed on an empty list, and the modulo below must not see
        // a size of zero.
        if (legal.empty()) break;
        UndoRecord undo;
        MakeMove(legal[random() % legal.size()], undo);
      }
    }
  }
  // Four starts with ten games of up to 60 positions give at most 2400, so this fails if the games
  // break off too early to test much.
  EXPECT_GT(positions, 1000);
}

TEST(Perft, DivideMatchesTheReferencePerMove) {
  const char* fen = "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1";
  Load(fen);
  reference::Position position;
  ASSERT_TRUE(reference::Parse(fen, position));
  std::vector<std::pair<std::string, uint64_t>> expected;
  for (const auto& m : reference::LegalMoves(position)) {
    // Playing the move and counting one ply deeper gives the number of legal replies, which is
    // what Divide(2) reports as leaves for that root move.
    expected.emplace_back(reference::Name(m), reference::Perft(reference::Play(position, m), 1));
  }
  std::vector<std::pair<std::string, uint64_t>> engine;
  for (const auto& line : perft::Divide(2)) engine.emplace_back(CoordinateText(line.move), line.leaves);
  std::sort(expected.begin(), expected.end());
  std::sort(engine.begin(), engine.end());
  EXPECT_EQ(engine, expected);
}

TEST(Fen, LoadsTheWholeState) {
  Load("r3k2r/8/8/3pP3/8/8/8/R3K1R1 w Qkq d6 0 1");
  EXPECT_EQ(sideToMove, White);
  EXPECT_EQ(sideNotToMove, Black);
  // Bit 0 stands for castling short and bit 1 for castling long, so Q alone gives 2 and kq gives
  // 3.
  EXPECT_EQ(castlingRights[White], 2);
  EXPECT_EQ(castlingRights[Black], 3);
  // FEN names the square passed over, d6, whereas the engine keeps the square of the pawn that
  // moved, d5.
  EXPECT_EQ(enPassantPawn, Square("d5"));
  EXPECT_EQ(kingSquare[White], Square("e1"));
  EXPECT_EQ(kingSquare[Black], Square("e8"));
  EXPECT_EQ(material, 0);
  EXPECT_EQ(board[0], borderSquare);
  EXPECT_EQ(board[Square("c4")], emptySquare);
  // Rights only where king and rook stand at home; material from Black's view.
  Load("r3k3/8/8/8/8/8/8/4K2R b KQkq - 3 20");
  // The text claims all four rights, but White has a rook only on h1, leaving 1, and Black only on
  // a8, leaving 2.
  EXPECT_EQ(castlingRights[White], 1);
  EXPECT_EQ(castlingRights[Black], 2);
  EXPECT_EQ(material, 0);
  Load("4k3/8/8/8/8/8/8/QR2K3 b - -");
  // White is ahead by a queen and a rook, 900 + 500, and the sign is negative because material is
  // seen from the side to move, here Black.
  EXPECT_EQ(material, -1400);
  // The loaded text had no move counters; they are written as 0 1.
  EXPECT_EQ(fen::PositionToFen(), "4k3/8/8/8/8/8/8/QR2K3 b - - 0 1");
}

TEST(Fen, RejectsMalformedInputWithoutTouchingThePosition) {
  // Some of these are well formed but describe an unacceptable position: a missing or second king,
  // a pawn on the last rank, or an en passant square that does not fit. With White to move e3 is
  // on the wrong rank, and e6 has no black pawn on e5 behind it.
  const char* bad[] = {
      "",
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR",
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR x KQkq -",
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP w KQkq -",
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR/8 w KQkq -",
      "rnbqkbnr/ppppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -",
      "rnbqkbnr/ppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -",
      "rnbqkbnr/pppppppp/9/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -",
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNX w KQkq -",
      "rnbq1bnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQ -",
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNK w - -",
      "Pnbqkbnr/pppppppp/8/8/8/8/1PPPPPPP/RNBQKBNR w - -",
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkx -",
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e3",
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e6",
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq z9",
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - x 1",
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1 extra",
  };
  for (const char* text : bad) {
    // Every text starts from a fresh start position, so a change made by one rejected text cannot
    // hide or cause a failure in the next.
    ClearBoard();
    SetStartPosition();
    const State before = Snapshot();
    std::string error;
    EXPECT_FALSE(fen::LoadFen(text, error)) << text;
    EXPECT_FALSE(error.empty()) << text;
    EXPECT_EQ(Snapshot(), before) << text;
  }
}

TEST(Fen, ArbitraryBytesNeverCrash) {
  std::mt19937 random(99);
  // Mostly FEN characters, so that some texts get past the first checks, plus a tab and the byte
  // 0xff, which is negative where char is signed. Lengths run from 0 to 79.
  const std::string alphabet = "pnbrqkPNBRQK12345678/ wb-KQkqa3e6 \t0\xff";
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    const int length = int(random() % 80);
    for (int j = 0; j < length; ++j) text += alphabet[random() % alphabet.size()];
    std::string error;
    if (fen::LoadFen(text, error)) {
      // A text that happens to be accepted must still leave a consistent state, with the recorded
      // square of the white king really holding it.
      EXPECT_EQ(board[kingSquare[White]], (SquareContent{King, White})) << text;
    }
  }
}

}  // namespace
}  // namespace chess::test
