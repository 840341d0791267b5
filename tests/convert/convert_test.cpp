/*
 * Runs the converters between FEN, PGN and the program's position and game files inside the test
 * process, with their messages caught in string streams. Each test works on files in its own
 * scratch folder. The good cases go there and back again, and position files are also loaded by
 * the program's own loader. The bad cases patch bytes of a good file or feed faulty text, then
 * check the exit status, the message and that no result was delivered. The last test covers the
 * lookup of the program's data files instead.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "board/notation.h"
#include "board/position.h"
#include "control/record.h"
#include "converters.h"
#include "fixture_games.h"
#include "gamebytes.h"
#include "legalmoves.h"
#include "notation/fen.h"
#include "platform/dos/datafiles.h"
#include "platform/headless/headless.h"
#include "platform/program_exit.h"
#include "screen/positionfile.h"

namespace chess::testing {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Binary mode keeps every byte as it is. A file that cannot be opened gives an empty vector and no
// error, so a missing file shows only through the size or content compared afterwards.
Bytes ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void WriteText(const fs::path& path, const std::string& text) {
  WriteFile(path, Bytes(text.begin(), text.end()));
}

std::string ReadText(const fs::path& path) {
  const Bytes bytes = ReadFile(path);
  return std::string(bytes.begin(), bytes.end());
}

// What one converter run left behind. The tests expect status 0 for success, 2 for faulty content
// or missing arguments and 1 for a file that cannot be read or written.
struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// The bytes that make the game: the start position, the entries of the moves
// and RecordEnd.
Bytes MeaningfulBytes(const Bytes& game) {
  if (game.size() != GameFileSize) return game;
  // The side byte follows the board. When Black begins, entry 0 is an unused placeholder, so the
  // moves start at entry 1.
  const int16_t start = game[BoardBytes] == Black ? 1 : 0;
  const int16_t end = GetInt16(game.data() + RecordEndOffset);
  Bytes bytes(game.begin(), game.begin() + PositionFileSize);
  // Only the entries from start up to end are taken: with Black to begin and RecordEnd 4, entries
  // 1 to 3. What lies in the other entries is no part of the game and may differ between two
  // writers.
  const auto first = game.begin() + static_cast<long>(RecordOffset + RecordEntryBytes * start);
  bytes.insert(bytes.end(), first, first + static_cast<long>(RecordEntryBytes) * (end - start));
  bytes.insert(bytes.end(), game.end() - 2, game.end());
  return bytes;
}

// Every test runs in a fresh empty folder, which is drive A: of the program.
class Converters : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = fs::current_path();
    // The process id and the test name keep tests apart that run at the same time. The folder is
    // emptied first in case an earlier process with the same id left one.
    folder_ =
        fs::path(CONVERT_SCRATCH_FOLDER) /
        (std::to_string(getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    fs::current_path(folder_);
  }
  void TearDown() override {
    // Step out before deleting, so that the process is not left in a folder that no longer exists;
    // the current folder is shared by the whole process.
    fs::current_path(previous_);
    fs::remove_all(folder_);
  }

  static Outcome Run(convert::Converter converter, const convert::Arguments& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = convert::RunGuarded("converter", converter, args, out, err);
    return {status, out.str(), err.str()};
  }

  // Loads a position file with the program's own loader; false when it ended
  // the program.
  static bool LoadWithProgram(const std::string& name) {
    platform::headless::Use();
    // The name goes in as typed keys and without its ending: x loads x.pos. The loader fills the
    // global position that PositionToFen reads afterwards.
    platform::headless::PushKeys(name + "\r");
    try {
      LoadPosition();
    } catch (const platform::ProgramExit&) {
      return false;
    }
    return true;
  }

  fs::path previous_;
  fs::path folder_;
};

// FEN -> .pos -> FEN; the file also loads in the program with the same
// position. Rights come from the placement, the en-passant square is dropped.
TEST_F(Converters, FenToPositionFileAndBack) {
  // back is the text expected from the return trip, since the file holds less than FEN. Move
  // counters come back as 0 1, and Black without rooks on a8 and h8 turns KQkq into KQ.
  const struct {
    std::string fen;
    std::string back;
  } cases[] = {
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
       "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"},
      {"r3k2r/8/8/8/8/8/8/R3K2R b - - 5 40", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1"},
      {"rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2",
       "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 1"},
      {"8/8/3k4/8/8/4K3/8/1R5r b", "8/8/3k4/8/8/4K3/8/1R5r b - - 0 1"},
      {"4k3/8/8/8/8/8/8/4K2R w", "4k3/8/8/8/8/8/8/4K2R w K - 0 1"},
      {"1nbqkbn1/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1",
       "1nbqkbn1/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQ - 0 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fen);
    const Outcome written = Run(convert::RunFen2Pos, {c.fen, "x.pos"});
    ASSERT_EQ(written.status, 0) << written.err;
    EXPECT_EQ(ReadFile("x.pos").size(), PositionFileSize);
    const Outcome read = Run(convert::RunPos2Fen, {"x.pos"});
    ASSERT_EQ(read.status, 0) << read.err;
    EXPECT_EQ(read.out, c.back + "\n");
    ASSERT_TRUE(LoadWithProgram("x"));
    EXPECT_EQ(fen::PositionToFen(), c.back);
  }
  // Both conversions succeed but must say what they could not keep: cases[1] gives no rights
  // although kings and rooks stand at home, and cases[2] names an en-passant square.
  EXPECT_NE(Run(convert::RunFen2Pos, {cases[1].fen, "x.pos"}).err.find("castling"), std::string::npos);
  EXPECT_NE(Run(convert::RunFen2Pos, {cases[2].fen, "x.pos"}).err.find("en-passant"), std::string::npos);
}

// A bad FEN: status 2, a message, and the target left as it was.
TEST_F(Converters, Fen2PosRefusesBadFen) {
  // Among the faults: no kings, an unknown side, a rank of nine squares, only seven ranks, a pawn
  // on the last rank, nine pawns, eighteen white pieces, and a white rook on e1 that could take
  // the king on e8 with White to move.
  const char* const bad[] = {
      "",
      "8/8/8/8/8/8/8/8 w - -",
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR x",
      "rnbqkbnr/pppppppp/9/8/8/8/PPPPPPPP/RNBQKBNR w",
      "rnbqkbnr/pppppppp/8/8/8/PPPPPPPP/RNBQKBNR w",
      "P3k3/8/8/8/8/8/8/4K3 w - -",
      "4k3/pppppppp/p7/8/8/8/8/4K3 w",
      "4k3/8/8/8/8/QQ6/PPPPPPPP/QQQQKQQQ w - -",
      "4k3/8/8/8/8/8/8/4R1K1 w - -",
      "4k3/8/8/8/8/8/8/4K3 w - e3",
      "4k3/8/8/8/8/8/8/4K3 w - - x 1",
  };
  WriteText("keep.pos", "old");
  for (const char* fen : bad) {
    SCOPED_TRACE(fen);
    const Outcome outcome = Run(convert::RunFen2Pos, {fen, "keep.pos"});
    EXPECT_EQ(outcome.status, 2);
    EXPECT_NE(outcome.err.find("bad FEN"), std::string::npos) << outcome.err;
    EXPECT_EQ(ReadText("keep.pos"), "old");
  }
  EXPECT_EQ(Run(convert::RunFen2Pos, {"4k3/8/8/8/8/8/8/4K3 w"}).status, 2);
  EXPECT_EQ(Run(convert::RunFen2Pos, {"4k3/8/8/8/8/8/8/4K3 w", "no/such/folder.pos"}).status, 1);
  // keep.pos must be the only entry, so the failed runs left no half-written file beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1) << "no temporary left";
}

// Files that are no valid position file: wrong size, bytes no square can
// hold, piece sets the program refuses, a king that could be captured.
TEST_F(Converters, Pos2FenRefusesInvalidFiles) {
  ASSERT_EQ(Run(convert::RunFen2Pos, {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w", "start.pos"}).status,
            0);
  const Bytes start = ReadFile("start.pos");
  // Returns a changed copy of the good file from pairs of offset and value. A square takes two
  // bytes, kind then colour, so square n lies at 2 * n and 2 * n + 1; at() throws if an offset is
  // out of range.
  auto with = [&](std::initializer_list<std::pair<int, uint8_t>> changes) {
    Bytes bytes = start;
    for (const auto& [at, value] : changes) bytes.at(static_cast<std::size_t>(at)) = value;
    return bytes;
  };
  // Squares are numbered in rows of ten with a1 at 21, so 22 is b1, 44 is d3, 76 is f6 and 95 is
  // e8. Byte 240 is the side to move, behind 120 squares of two bytes. The last case moves the b1
  // knight to f6, where with White to move it attacks the king on e8.
  const struct {
    const char* what;
    Bytes bytes;
  } cases[] = {
      {"empty", {}},
      {"short", Bytes(start.begin(), start.end() - 1)},
      {"long",
       [&] {
         Bytes b = start;
         b.push_back(0);
         return b;
       }()},
      {"border square emptied", with({{0, Empty}})},
      {"unknown kind", with({{2 * 44, 8}, {2 * 44 + 1, White}})},
      {"unknown colour", with({{2 * 21 + 1, 3}})},
      {"side byte 2", with({{240, 2}})},
      {"second white king", with({{2 * 44, King}, {2 * 44 + 1, White}})},
      {"black king missing", with({{2 * 95, Empty}, {2 * 95 + 1, NoColour}})},
      {"pawn on rank 1", with({{2 * 22, Pawn}})},
      {"ninth pawn", with({{2 * 44, Pawn}, {2 * 44 + 1, White}})},
      {"king capturable",
       with({{2 * 22, Empty}, {2 * 22 + 1, NoColour}, {2 * 76, Knight}, {2 * 76 + 1, White}})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile("bad.pos", c.bytes);
    const Outcome outcome = Run(convert::RunPos2Fen, {"bad.pos"});
    EXPECT_EQ(outcome.status, 2) << outcome.out;
    EXPECT_TRUE(outcome.out.empty());
    EXPECT_NE(outcome.err.find("bad.pos"), std::string::npos) << outcome.err;
  }
  EXPECT_EQ(Run(convert::RunPos2Fen, {"missing.pos"}).status, 1);
  EXPECT_EQ(Run(convert::RunPos2Fen, {"."}).status, 1);
  EXPECT_EQ(Run(convert::RunPos2Fen, {}).status, 2);
}

// Takes the moves and the result out of PGN text. Tag lines and blank lines are passed over, and
// words ending in a dot are dropped as move numbers, so 1. e4 e5 * gives e4, e5 and *. It fits the
// converter's own output, where a blank follows the number, and does not handle comments.
std::vector<std::string> MovetextTokens(const std::string& pgn) {
  std::vector<std::string> tokens;
  std::istringstream lines(pgn);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.empty() || line[0] == '[') continue;
    std::istringstream words(line);
    std::string word;
    while (words >> word) {
      if (word.back() != '.') tokens.push_back(word);
    }
  }
  return tokens;
}

// Games saved by the program: the PGN has the expected notation, tags and
// result, and reading it back gives the same game file in every byte that
// belongs to the game.
TEST_F(Converters, GameFileToPgnAndBack) {
  for (const FixtureGame& game : FixtureGames()) {
    SCOPED_TRACE(game.name);
    std::string error;
    ASSERT_TRUE(SaveFixtureGame(game, "g", error)) << error;
    const Outcome pgn = Run(convert::RunGam2Pgn, {"g.gam"});
    ASSERT_EQ(pgn.status, 0) << pgn.err;

    std::vector<std::string> tokens = MovetextTokens(pgn.out);
    ASSERT_FALSE(tokens.empty());
    EXPECT_EQ(tokens.back(), game.result);
    tokens.pop_back();
    EXPECT_EQ(tokens.size(), game.moves.size());
    if (!game.san.empty()) {
      EXPECT_EQ(tokens, game.san);
    }
    EXPECT_NE(pgn.out.find("[Result \"" + game.result + "\"]"), std::string::npos);
    EXPECT_EQ(pgn.out.find("[FEN \"") != std::string::npos, !game.startFen.empty()) << pgn.out;
    EXPECT_EQ(pgn.out.find("[SetUp \"1\"]") != std::string::npos, !game.startFen.empty());

    ASSERT_EQ(Run(convert::RunGam2Pgn, {"g.gam", "g.pgn"}).status, 0);
    EXPECT_EQ(ReadText("g.pgn"), pgn.out);
    const Outcome back = Run(convert::RunPgn2Gam, {"g.pgn", "h.gam"});
    ASSERT_EQ(back.status, 0) << back.err;
    const Bytes saved = ReadFile("g.gam");
    const Bytes converted = ReadFile("h.gam");
    ASSERT_EQ(converted.size(), GameFileSize);
    EXPECT_EQ(MeaningfulBytes(converted), MeaningfulBytes(saved));
  }
}

// Game files the program cannot have written are refused with status 2.
TEST_F(Converters, Gam2PgnRefusesInvalidFiles) {
  std::string error;
  ASSERT_TRUE(SaveFixtureGame(FixtureGames()[0], "g", error)) << error;
  const Bytes game = ReadFile("g.gam");
  // Byte offset of a field within a 12-byte record entry. As used below, the target square begins
  // at 2, the move type at 4, the captured piece's kind and colour are at 6 and 7, the castling
  // rights begin at 8 and the en-passant pawn at 10.
  auto entry = [](int index, int field) { return static_cast<int>(RecordOffset + 12 * index + field); };
  auto with = [&](std::initializer_list<std::pair<int, uint8_t>> changes) {
    Bytes bytes = game;
    for (const auto& [at, value] : changes) bytes[at] = value;
    return bytes;
  };
  const int end = static_cast<int>(RecordEndOffset);
  // The record end is stored low byte first, so two bytes FF read as -1, and 202 lies past the 201
  // entries. A game that Black begins cannot end at 0, because its first entry is 1.
  const struct {
    const char* what;
    Bytes bytes;
  } cases[] = {
      {"short", Bytes(game.begin(), game.end() - 1)},
      {"position file", Bytes(game.begin(), game.begin() + PositionFileSize)},
      {"border square", with({{1, White}})},
      {"record end negative", with({{end, 0xFF}, {end + 1, 0xFF}})},
      {"record end beyond the record", with({{end, 202}})},
      {"record end before a Black start", with({{BoardBytes, Black}, {end, 0}})},
      {"move to a square off the board", with({{entry(0, 2), 0}})},
      {"move nobody can make", with({{entry(2, 2), 57}})},
      {"wrong move type", with({{entry(0, 4), Normal}})},
      {"unknown move type", with({{entry(4, 4), 1}})},
      {"castling without rooks", with({{2 * 21, Empty}, {2 * 21 + 1, NoColour}})},
      {"en-passant pawn that never moved", with({{entry(0, 10), 35}})},
      {"captured piece the move does not take", with({{entry(2, 6), Pawn}, {entry(2, 7), Black}})},
      {"castling rights the moves do not give", with({{entry(3, 8), 1}})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile("bad.gam", c.bytes);
    const Outcome outcome = Run(convert::RunGam2Pgn, {"bad.gam", "out.pgn"});
    EXPECT_EQ(outcome.status, 2);
    EXPECT_NE(outcome.err.find("bad.gam"), std::string::npos) << outcome.err;
    EXPECT_FALSE(fs::exists("out.pgn"));
  }
  EXPECT_EQ(Run(convert::RunGam2Pgn, {"missing.gam"}).status, 1);
  EXPECT_EQ(Run(convert::RunGam2Pgn, {"g.gam", "no/such/folder.pgn"}).status, 1);
}

// Reads the moves back from the file's entries as coordinate text, with the piece letter behind a
// promotion, as in b7b8n. The expected lists therefore do not depend on how the PGN spelled a
// move.
std::vector<std::string> RecordedMoves(const Bytes& game) {
  std::vector<std::string> moves;
  const int16_t start = game[BoardBytes] == Black ? 1 : 0;
  const int16_t end = GetInt16(game.data() + RecordEndOffset);
  for (int i = start; i < end; ++i) {
    const Move move = DecodeEntry(game.data() + RecordOffset + 12 * i).move;
    moves.push_back(CoordinateText(move));
  }
  return moves;
}

// What PGN from other programs holds besides the main line is skipped.
TEST_F(Converters, Pgn2GamReadsTheMainLine) {
  // moves lists what must remain in the record. Variations may nest, castling may be written with
  // zeros, and a promotion may lack the = or name its piece in lower case. A game without moves is
  // still a game: status 0 and an empty list.
  const struct {
    const char* what;
    std::string pgn;
    std::vector<std::string> moves;
  } cases[] = {
      {"comments, variations, glyphs, escapes",
       "% exported\n[Event \"A \\\"quoted\\\" event\"]\n[Site \"?\"]\n\n1. e4 {best by test} e5 (1... c5 2. "
       "Nf3 "
       "(2. c3) d6) 2. Nf3! $1 Nc6?! ; a remark\n3. Bb5 a6 4. 0-0 1/2-1/2\n",
       {"e2e4", "e7e5", "g1f3", "b8c6", "f1b5", "a7a6", "e1g1"}},
      {"byte-order mark, no tags, no result, CRLF, squeezed numbers",
       "\xEF\xBB\xBF"
       "1.d4\r\nd5 2.c4 dxc4\r\n",
       {"d2d4", "d7d5", "c2c4", "d5c4"}},
      {"promotions without '=' and with a lower-case piece",
       "[SetUp \"1\"]\n[FEN \"4k3/1P6/8/8/8/8/6p1/4K3 w - - 0 1\"]\n1. b8N g1=r+ 2. Kd2 Rg2+ *",
       {"b7b8n", "g2g1r", "e1d2", "g1g2"}},
      {"long algebraic notation", "1. e2-e4 e7-e5 2. Ng1-f3 Nb8-c6 *", {"e2e4", "e7e5", "g1f3", "b8c6"}},
      {"only the first game", "1. e4 *\n\n[Event \"second\"]\n1. d4 *\n", {"e2e4"}},
      {"empty game", "[Event \"none\"]\n*\n", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteText("in.pgn", c.pgn);
    const Outcome outcome = Run(convert::RunPgn2Gam, {"in.pgn", "out.gam"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(RecordedMoves(ReadFile("out.gam")), c.moves);
  }
}

// Games the record cannot take or moves the position does not allow: status
// 2, a message naming the move, no file written.
TEST_F(Converters, Pgn2GamRefusesBadGames) {
  std::string tooLong;
  // 51 rounds of four half-moves make 204, while the record holds 201, in entries 0 to 200.
  for (int i = 0; i < 51; ++i) tooLong += "Nf3 Nf6 Ng1 Ng8 ";
  const std::string blackBegins = "[FEN \"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1\"]\n";
  std::string blackFull = blackBegins + "1... Nf6 ";
  // One move and 50 rounds of four make 201. That would fit if White began, but with Black to
  // begin entry 0 stays empty and only 200 are left.
  for (int i = 0; i < 50; ++i) blackFull += "Nf3 Ng8 Ng1 Nf6 ";
  const struct {
    std::string pgn;
    std::string message;
  } cases[] = {
      {"1. e5 *", "move 1 of White: illegal move 'e5'"},
      {"1. e4 e5 2. Ke3 *", "move 2 of White: illegal move 'Ke3'"},
      {"[FEN \"4k3/8/8/8/8/8/8/N3K2N w - - 0 1\"]\n1. Nc3 *", "illegal move 'Nc3'"},
      {"[FEN \"4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1\"]\n1. Nd2 *", "ambiguous move 'Nd2'"},
      {"1. e4 e5 2. Zz9 *", "'Zz9' is not a move in algebraic notation"},
      {"1. e4 e5 2. Nf3=Q *", "'Nf3=Q' is not a move"},
      {"[FEN \"4k3/1P6/8/8/8/8/8/4K3 w - - 0 1\"]\n1. b8 *", "does not name its piece"},
      {"[FEN \"4k3/1P6/8/8/8/8/8/4K3 w - - 0 1\"]\n1. b8=K *", "not a move"},
      {"1. e4 -- *", "null move"},
      {"1. e4 {unclosed *", "comment is not closed"},
      {"1. e4 (1. d4 *", "variation is not closed"},
      {"1. e4 ) *", "without its ("},
      {"[Event \"x\n1. e4 *", "not closed"},
      {"1. e4 <e5> *", "unexpected character"},
      {"", "no game found"},
      {"[FEN \"8/8/8/8/8/8/8/8 w - - 0 1\"]\n*", "bad FEN tag"},
      {"[FEN \"4k3/8/8/8/8/8/8/4R1K1 w - - 0 1\"]\n*", "capture the opposing king"},
      {"[Variant \"Chess960\"]\n1. e4 *", "variant"},
      {"[FEN \"R6R/3Q4/1Q4Q1/4Q3/2Q4Q/Q4Q2/pp1Q4/kBNN1KB1 w - - 0 1\"]\n1. Qxa2#", "ambiguous move 'Qxa2#'"},
      {tooLong, "the game has 204 half-moves; a game file holds at most 201"},
      {blackFull, "the game has 201 half-moves; a game file holds at most 200 when Black begins"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pgn);
    WriteText("in.pgn", c.pgn);
    const Outcome outcome = Run(convert::RunPgn2Gam, {"in.pgn", "out.gam"});
    EXPECT_EQ(outcome.status, 2);
    EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
    EXPECT_FALSE(fs::exists("out.gam"));
  }
  EXPECT_EQ(Run(convert::RunPgn2Gam, {"missing.pgn", "out.gam"}).status, 1);
  // Here the target name is required, unlike in RunGam2Pgn, which prints the text without one.
  EXPECT_EQ(Run(convert::RunPgn2Gam, {"in.pgn"}).status, 2);
}

// The program's picture files: drive A: first, then the folders of the
// installation and of the program (here the build's bin folder).
TEST_F(Converters, DataFilesComeFromDriveAFirst) {
  const std::string fallback = platform::FallbackDataPath("pset.dat");
  EXPECT_TRUE(fallback.ends_with("/pset.dat")) << fallback;
  // Only a plain file on drive A: counts: a FIFO there is passed over.
  ASSERT_EQ(mkfifo("pset.dat", 0600), 0);
  EXPECT_EQ(platform::FallbackDataPath("pset.dat"), fallback);
  fs::remove("pset.dat");
  std::array<char, 4> bytes{};
  // The capital name must be found for pset.dat: names on drive A: are matched without regard to
  // case.
  WriteText("PSET.DAT", "mine");
  EXPECT_EQ(platform::FallbackDataPath("pset.dat"), "");
  platform::ReadDataFile("pset.dat", bytes.data(), bytes.size());
  EXPECT_EQ(std::string(bytes.data(), bytes.size()), "mine");
  EXPECT_EQ(platform::FallbackDataPath("nothere.dat"), "");
}

}  // namespace
}  // namespace chess::testing
