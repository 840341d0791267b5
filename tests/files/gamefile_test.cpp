/*
 * Builds game files byte by byte, loads them through the same dialog a player uses, and checks the
 * program's global state afterwards. The helpers make one sound opening record; tests load it as
 * it is or spoil one aspect and expect a refusal. A loaded game stands at the start of its record,
 * and the entry there supplies castling rights and the en-passant pawn. Squares are numbered ten
 * times (rank + 1) plus file, so e2 is 35 and e4 is 55.
 */
#include "screen/gamefile.h"
#include "scratch_folder.h"
#include "screen/gamecheck.h"

namespace chess::testing {
namespace {

// One record entry in file order: 2 + 2 + 6 + 2 = 12 bytes. The defaults describe a quiet move:
// kind 0 with colour 2 is the empty square, meaning nothing was captured, and 3 means both
// castling rights. Castling and enPassant hold the state before the move, not after it.
struct Entry {
  int16_t from = 0;
  int16_t to = 0;
  uint8_t type = 0;
  uint8_t tried = 0;
  uint8_t kind = 0;
  uint8_t colour = 2;
  uint8_t castlingWhite = 3;
  uint8_t castlingBlack = 3;
  int16_t enPassant = 0;
};
using Entries = std::array<Entry, 201>;

void Put16(Bytes& bytes, int16_t value) {
  // Low byte first. The cast to unsigned comes before the shift so that negative values give their
  // two's complement bytes: -500 is 0xFE0C and is stored as 0C FE.
  bytes.push_back(static_cast<uint8_t>(static_cast<uint16_t>(value) & 0xFF));
  bytes.push_back(static_cast<uint8_t>(static_cast<uint16_t>(value) >> 8));
}

// A game file built from its layout: position bytes, 201 entries of 12 bytes,
// RecordEnd.
Bytes GameBytes(const std::array<SquareContent, BoardSize>& squares, uint8_t side, const Entries& entries,
                int16_t end) {
  // The position takes 241 bytes, the entries 201 * 12 = 2412 and the end 2, which makes 2655 in
  // all.
  Bytes bytes = PositionBytes(squares, side);
  for (const Entry& e : entries) {
    Put16(bytes, e.from);
    Put16(bytes, e.to);
    for (const uint8_t b : {e.type, e.tried, e.kind, e.colour, e.castlingWhite, e.castlingBlack}) {
      bytes.push_back(b);
    }
    Put16(bytes, e.enPassant);
  }
  Put16(bytes, end);
  return bytes;
}

// Ten half-moves of an opening from index first on, with the en-passant
// pawns before each move; the entries after them hold leftovers of an
// earlier game, which are stored and loaded as they are.
Entries OpeningEntries(int first) {
  Entries entries{};
  for (int i = 0; i < 201; ++i) {
    // These values could not pass as moves, so a check that strayed beyond RecordEnd would refuse
    // the file. They also differ per index, which shows up any entry that is shifted on loading or
    // saving.
    entries[i] = {static_cast<int16_t>(1000 + i), static_cast<int16_t>(-i), 77, 1, 9, 9, 200, 201,
                  static_cast<int16_t>(-300 - i)};
  }
  // e2e4 e7e5 g1f3 b8c6 f1c4 f8c5 d2d3 g8f6 b1c3 d7d6; type 2 marks the double steps. No king or
  // rook moves, so the castling rights stay the same throughout.
  const Entry moves[10] = {{35, 55, 2}, {85, 65, 2}, {27, 46}, {92, 73}, {26, 53},
                           {96, 63},    {34, 44},    {97, 76}, {22, 43}, {84, 74}};
  int16_t enPassant = 0;
  for (int i = 0; i < 10; ++i) {
    entries[first + i] = moves[i];
    // The pawn is stored before it is updated, because an entry holds the state its move found:
    // entry 0 gets 0, entry 1 gets 55, entry 2 gets 65 and the rest get 0.
    entries[first + i].enPassant = enPassant;
    enPassant = moves[i].type == 2 ? moves[i].to : 0;
  }
  return entries;
}

// After 1. e2e4, Black to move: Black's e7e5 to White's c1g5 at indices 1 to
// 10; White's rights are gone as the first entry says.
Entries BlackStartEntries() {
  Entries entries = OpeningEntries(0);
  // With Black to move the record starts at index 1, so index 0 is only a placeholder.
  entries[0] = {};
  entries[10] = {23, 67};
  // Every replayed entry has to agree, since the check compares the stored rights with those that
  // playing the moves gives.
  for (int i = 1; i <= 10; ++i) entries[i].castlingWhite = 0;
  return entries;
}

std::array<SquareContent, BoardSize> AfterE4() {
  auto squares = StartSquares();
  // {0, 2} is an empty square and {1, 0} a white pawn.
  squares[35] = {0, 2};
  squares[55] = {1, 0};
  return squares;
}

using GameFile = ScratchFolder;

TEST_F(GameFile, LoadsTheStartOfTheRecordAndSavesTheSameBytes) {
  Entries entries = OpeningEntries(0);
  for (int i = 0; i < 10; ++i) {  // taken from the record, not the placement
    // The placement alone would give 3 and 3. Ten equal entries are consistent because none of the
    // moves changes a right.
    entries[i].castlingWhite = 1;
    entries[i].castlingBlack = 2;
  }
  const Bytes file = GameBytes(StartSquares(), 0, entries, 10);
  ASSERT_EQ(file.size(), 2655u);
  WriteBytes("game.gam", file);
  // Stale values that loading has to reset; both are expected to be 0 below.
  material = 5;
  lastTarget = {1, 2};
  ASSERT_EQ(RunWithKeys("game\r", [] { LoadGame(); }), -1);
  EXPECT_EQ(PositionBytes(board, sideToMove), PositionBytes(StartSquares(), 0));
  EXPECT_EQ(sideNotToMove, Black);
  EXPECT_EQ(RecordStart, 0);
  // The position in the file is the one before the first move, so the record is rewound while
  // RecordEnd keeps all ten moves available for replay.
  EXPECT_EQ(RecordPos, 0);
  EXPECT_EQ(RecordEnd, 10);
  EXPECT_EQ(castlingRights, (std::array<uint8_t, 2>{1, 2}));
  EXPECT_EQ(enPassantPawn, 0);
  EXPECT_EQ(lastTarget, (std::array<int16_t, 2>{0, 0}));
  EXPECT_EQ(material, 0);
  EXPECT_EQ(GameRecord[1].move.from, 85);
  EXPECT_EQ(GameRecord[1].enPassantBefore, 55);
  // A leftover far behind the record: -300 - 200 = -500. It has to survive loading for the saved
  // copy to match byte for byte.
  EXPECT_EQ(GameRecord[200].enPassantBefore, -500);

  ASSERT_EQ(RunWithKeys("copy\r", [] { SaveGame(); }), -1);
  EXPECT_EQ(ReadBytes("copy.gam"), file);
}

TEST_F(GameFile, BlackToMoveStartsAtIndexOne) {
  WriteBytes("black.gam", GameBytes(AfterE4(), 1, BlackStartEntries(), 11));
  ASSERT_EQ(RunWithKeys("black\r", [] { LoadGame(); }), -1);
  EXPECT_EQ(sideToMove, Black);
  EXPECT_EQ(sideNotToMove, White);
  EXPECT_EQ(RecordStart, 1);
  EXPECT_EQ(RecordPos, 1);
  EXPECT_EQ(RecordEnd, 11);
  // White's 0 comes from entry 1; the king and rooks still on their squares would have given 3.
  EXPECT_EQ(castlingRights, (std::array<uint8_t, 2>{0, 3}));
  EXPECT_EQ(enPassantPawn, 55);
}

// A record without a move never wrote the state before its first move.
TEST_F(GameFile, EmptyRecordDerivesCastlingFromThePlacement) {
  Entries entries{};
  // Its rights of 0 and its en-passant pawn 55 must both be ignored, as no move was recorded here.
  entries[0] = {0, 0, 0, 0, 0, 2, 0, 0, 55};
  auto squares = StartSquares();
  // Without the rook on a8 Black keeps only the short right, value 1; the long one is 2. White is
  // then a rook ahead, hence the material of 500 from the side to move.
  squares[91] = {0, 2};
  WriteBytes("empty.gam", GameBytes(squares, 0, entries, 0));
  ASSERT_EQ(RunWithKeys("empty\r", [] { LoadGame(); }), -1);
  EXPECT_EQ(castlingRights, (std::array<uint8_t, 2>{3, 1}));
  EXPECT_EQ(enPassantPawn, 0);
  EXPECT_EQ(material, 500);
  EXPECT_EQ(RecordEnd, 0);
}

constexpr SquareContent whiteKing{King, White};
constexpr SquareContent blackKing{King, Black};

// A board of a few pieces for one-move records: no castling rights unless a
// case gives them.
void PlaceOnEmptyBoard(std::array<SquareContent, BoardSize>& squares, Entries& entries,
                       std::initializer_list<std::pair<int, SquareContent>> pieces) {
  squares = EmptySquares();
  for (const auto& [square, content] : pieces) squares[square] = content;
  // Only entry 0 is changed, which is enough because the check takes the starting rights from the
  // first entry of a White start.
  entries[0].castlingWhite = entries[0].castlingBlack = 0;
}

// Every file the program cannot have written is refused with the message,
// and the game in progress goes on as it was; CheckGameFile names the reason.
TEST_F(GameFile, IllegalFilesAreRefused) {
  using Squares = std::array<SquareContent, BoardSize>;
  struct Case {
    const char* what;
    GameFault fault;
    // A plain function pointer, so the lambdas cannot capture; each works only on the file
    // contents passed by reference.
    void (*change)(Entries&, int16_t& end, uint8_t& side, Squares& squares);
  };
  const Case cases[] = {
      {"RecordEnd 202", GameFault::RecordEnd, [](Entries&, int16_t& end, uint8_t&, Squares&) { end = 202; }},
      {"RecordEnd -1", GameFault::RecordEnd, [](Entries&, int16_t& end, uint8_t&, Squares&) { end = -1; }},
      {"RecordEnd 0 with Black to move", GameFault::RecordEnd,
       [](Entries& e, int16_t& end, uint8_t& side, Squares&) {
         // A Black start has its first move at index 1, so an end of 0 lies before the start of
         // the record. Entry 0 becomes the usual placeholder.
         side = 1;
         end = 0;
         e[0] = {};
       }},
      {"side byte 7", GameFault::Squares, [](Entries&, int16_t&, uint8_t& side, Squares&) { side = 7; }},
      {"border square emptied", GameFault::Squares,
       [](Entries&, int16_t&, uint8_t&, Squares& s) {
         s[0] = {0, 2};
       }},
      {"second black king", GameFault::PieceSet,
       [](Entries&, int16_t&, uint8_t&, Squares& s) {
         s[55] = {6, 1};
       }},
      {"pawn on rank 8", GameFault::PieceSet,
       [](Entries&, int16_t&, uint8_t&, Squares& s) {
         s[94] = {1, 0};
       }},
      {"castling right without its rook", GameFault::StartState,
       [](Entries&, int16_t&, uint8_t&, Squares& s) {
         // The rook on h1 is gone while entry 0 still claims both rights for White.
         s[28] = {0, 2};
       }},
      {"en passant before off the board", GameFault::StartState,
       [](Entries& e, int16_t&, uint8_t&, Squares&) { e[0].enPassant = 500; }},
      {"side to move can capture the king", GameFault::KingCapturable,
       [](Entries& e, int16_t&, uint8_t&, Squares& s) {
         // The white knight on d7 attacks the king on f8 with White to move. The opening entries
         // make no sense on this board, so the fault has to be found before any move is replayed.
         PlaceOnEmptyBoard(s, e, {{25, whiteKing}, {84, {Knight, White}}, {96, blackKing}});
       }},
      {"first entry from an empty square", GameFault::IllegalMove,
       [](Entries& e, int16_t&, uint8_t&, Squares&) { e[0].from = 45; }},
      {"knight move stored as a promotion", GameFault::IllegalMove,
       [](Entries& e, int16_t&, uint8_t&, Squares&) { e[2].type = PromoteKnight; }},
      {"double step stored as a plain move", GameFault::IllegalMove,
       [](Entries& e, int16_t&, uint8_t&, Squares&) { e[1].type = Normal; }},
      {"move of the side not to move", GameFault::IllegalMove,
       [](Entries& e, int16_t&, uint8_t&, Squares&) {
         // f2f3 is a sound move for White, but odd indices belong to Black when the record starts
         // at 0.
         e[3] = {36, 46};
       }},
      {"from 0 inside the record", GameFault::IllegalMove,
       [](Entries& e, int16_t&, uint8_t&, Squares&) { e[3].from = 0; }},
      {"to on the border", GameFault::IllegalMove,
       [](Entries& e, int16_t&, uint8_t&, Squares&) { e[3].to = 19; }},
      {"to beyond the board", GameFault::IllegalMove,
       [](Entries& e, int16_t&, uint8_t&, Squares&) { e[9].to = 30000; }},
      {"type 1", GameFault::IllegalMove, [](Entries& e, int16_t&, uint8_t&, Squares&) { e[9].type = 1; }},
      {"en passant onto rank 1", GameFault::IllegalMove,
       [](Entries& e, int16_t&, uint8_t&, Squares&) {
         e[2] = {66, 25, 5};
       }},
      {"type 11", GameFault::IllegalMove, [](Entries& e, int16_t&, uint8_t&, Squares&) { e[4].type = 11; }},
      {"en passant not after a double step", GameFault::IllegalMove,
       [](Entries& e, int16_t&, uint8_t&, Squares&) {
         // d2 to c3 has the shape of a pawn capture, but the move before it was f8c5, so there is
         // no pawn to take en passant.
         e[6] = {34, 43, 5};
       }},
      {"en passant first with no pawn to take", GameFault::IllegalMove,
       [](Entries& e, int16_t&, uint8_t&, Squares&) { e[0].type = 5; }},
      {"move that leaves the own king in check", GameFault::IllegalMove,
       [](Entries& e, int16_t& end, uint8_t&, Squares& s) {
         PlaceOnEmptyBoard(s, e,
                           {{25, whiteKing}, {35, {Knight, White}}, {85, {Rook, Black}}, {91, blackKing}});
         e[0] = {35, 53, Normal, 0, 0, 2, 0, 0, 0};
         end = 1;
       }},
      {"castling through an attacked square", GameFault::IllegalMove,
       [](Entries& e, int16_t& end, uint8_t&, Squares& s) {
         // The right and the rook on h1 are in order, and g1 is not attacked. Only f1, which the
         // king crosses, is covered by the rook on f8.
         PlaceOnEmptyBoard(s, e,
                           {{25, whiteKing}, {28, {Rook, White}}, {96, {Rook, Black}}, {91, blackKing}});
         e[0] = {25, 27, CastleShort, 0, 0, 2, 1, 0, 0};
         end = 1;
       }},
      {"capture that stores the wrong captured piece", GameFault::EntryMismatch,
       [](Entries& e, int16_t& end, uint8_t&, Squares&) {
         e[1] = {84, 64, DoubleStep, 0, 0, 2, 3, 3, 55};
         e[2] = {55, 64, Normal, 0, Knight, Black, 3, 3, 64};  // a pawn stands there
         end = 3;
       }},
      {"quiet move that stores a capture", GameFault::EntryMismatch,
       [](Entries& e, int16_t&, uint8_t&, Squares&) { e[3].kind = Pawn; }},
      {"castling rights that playing does not give", GameFault::EntryMismatch,
       [](Entries& e, int16_t&, uint8_t&, Squares&) { e[5].castlingBlack = 1; }},
      {"en-passant pawn that playing does not give", GameFault::EntryMismatch,
       [](Entries& e, int16_t&, uint8_t&, Squares&) { e[2].enPassant = 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::headless::Use();
    ResetProgramState();
    // Each case starts afresh from a file that would load, so the change it makes is the sole
    // reason for the refusal.
    Entries entries = OpeningEntries(0);
    int16_t end = 10;
    uint8_t side = 0;
    auto squares = StartSquares();
    c.change(entries, end, side, squares);
    const Bytes file = GameBytes(squares, side, entries, end);
    // The dialog shows the same message for all of these files, so the fault is asked for directly
    // to tell the cases apart.
    EXPECT_EQ(CheckGameFile(std::span<const uint8_t, GameFileSize>(file.data(), GameFileSize)).fault,
              c.fault);
    PutGameInProgress();
    WriteBytes("bad.gam", file);
    ExpectRefusedLoad(LoadGame, "bad", "Illegale Stellung in loadgame!");
  }
}

// Only the entries to replay are looked at: leftovers beyond RecordEnd and
// the placeholder of a Black start load as they are.
TEST_F(GameFile, EntriesOutsideTheRecordAreNotChecked) {
  Entries entries = BlackStartEntries();
  // Off-board squares and type 200 would count as an illegal move at an index that is replayed.
  entries[0] = {999, -7, 200};
  WriteBytes("odd.gam", GameBytes(AfterE4(), 1, entries, 11));
  EXPECT_EQ(RunWithKeys("odd\r", [] { LoadGame(); }), -1);
  EXPECT_EQ(RecordEnd, 11);
  // The first leftover after the record, 1000 + 11, arrives unchanged.
  EXPECT_EQ(GameRecord[11].move.from, 1011);
}

// 1. e4 Nf6 2. e5 d5 3. exd6 e.p.: loads, and replays to the capture.
TEST_F(GameFile, EnPassantAfterADoubleStepLoads) {
  Entries entries{};
  const Entry moves[5] = {{35, 55, 2}, {97, 76}, {55, 65}, {84, 64, 2}, {65, 74, 5}};
  int16_t enPassant = 0;
  for (int i = 0; i < 5; ++i) {
    entries[i] = moves[i];
    // The last entry gets 64, the pawn on d5 that just made its double step. Its captured piece
    // stays at the default, empty, because the target square d6 is empty before the capture.
    entries[i].enPassant = enPassant;
    enPassant = moves[i].type == 2 ? moves[i].to : 0;
  }
  WriteBytes("ep.gam", GameBytes(StartSquares(), 0, entries, 5));
  ASSERT_EQ(RunWithKeys("ep\r", [] { LoadGame(); }), -1);
  while (RecordPos < RecordEnd) PlayMove(GameRecord[RecordPos].move);
  // The pawn lands on d6 and the one on d5 disappears. Black is to move and a pawn down, so
  // material reads -100.
  EXPECT_EQ(board[74], (SquareContent{Pawn, White}));
  EXPECT_EQ(board[64], emptySquare);
  EXPECT_EQ(material, -100);
}

TEST_F(GameFile, ShortFileIsRefusedWithTheReadMessage) {
  Bytes bytes = GameBytes(StartSquares(), 0, OpeningEntries(0), 10);
  // Drops just the high byte of RecordEnd. Position and entries are complete, yet 2654 bytes are
  // refused at reading, before the contents are checked.
  bytes.pop_back();
  WriteBytes("short.gam", bytes);
  PutGameInProgress();
  ExpectRefusedLoad(LoadGame, "short", "RdBin : a:short.gam. Dos Error Code 30");
}

}  // namespace
}  // namespace chess::testing
