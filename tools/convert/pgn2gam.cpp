/*
 * Converts the first game of a PGN file by playing it on the engine's global position. The start
 * position is set up and encoded first, then each move text is looked up among the legal moves and
 * played, which fills the game record. Record and start bytes are joined, checked as the game
 * loader would check them, and only then written, so bad input leaves the target file untouched.
 */
#include <array>
#include <ostream>

#include "board/position.h"
#include "converters.h"
#include "gamebytes.h"
#include "hostfiles.h"
#include "legalmoves.h"
#include "notation/fen.h"
#include "pgn.h"
#include "positionstate.h"
#include "san.h"

namespace chess::convert {

namespace {

// Larger PGN files are refused rather than read.
constexpr std::size_t PgnSizeLimit = 16 * 1024 * 1024;

bool IsStandardVariant(const std::string& variant) {
  return variant == "Standard" || variant == "standard" || variant == "chess" || variant == "Chess";
}

// The start position of the game: its FEN tag, or the initial position.
bool SetUpStart(const PgnGame& game, std::string& error) {
  // A missing Variant tag counts as standard chess.
  if (const std::string* variant = FindTag(game, "Variant"); variant && !IsStandardVariant(*variant)) {
    error = "the variant \"" + *variant + "\" is not chess as the program plays it";
    return false;
  }
  const std::string* fenTag = FindTag(game, "FEN");
  const std::string text = fenTag ? *fenTag : "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
  if (!fen::LoadFen(text, error)) {
    error = "bad FEN tag: " + error;
    return false;
  }
  // LoadFen sets only what the FEN states; king squares and material must be completed before
  // moves can be generated.
  if (!CompletePosition(error)) {
    error = "the FEN tag gives an " + error;
    return false;
  }
  return true;
}

// Takes an index into the record, where even entries are White's: 0 is move 1 of White, 5 is move
// 3 of Black. Counting starts at 1 even if the FEN tag has another move number.
std::string MoveName(int16_t half) {
  return "move " + std::to_string(half / 2 + 1) + (half % 2 == 0 ? " of White" : " of Black");
}

// Plays the main line into the game record; RecordEnd ends it.
bool PlayMainLine(const PgnGame& game, std::string& error) {
  GameRecord = {};
  // Black's first move goes to entry 1, which keeps White on even entries and costs one entry of
  // the capacity. This reads sideToMove, so the start position must already be set up.
  RecordStart = RecordPos = RecordEnd = sideToMove == Black ? 1 : 0;
  const int capacity = RecordSize - RecordStart;
  if (static_cast<int>(game.moves.size()) > capacity) {
    error = "the game has " + std::to_string(game.moves.size()) + " half-moves; a game file holds at most " +
            std::to_string(capacity) + (RecordStart == 1 ? " when Black begins" : "");
    return false;
  }
  for (const std::string& text : game.moves) {
    const std::vector<Move> legal = LegalMoves();
    Move move{};
    if (!FindSanMove(text, legal, move, error)) {
      error = MoveName(RecordPos) + ": " + error;
      return false;
    }
    PlayMove(move);
  }
  // PlayMove has advanced RecordPos past the last move, so RecordEnd is one beyond the last entry
  // used.
  RecordEnd = RecordPos;
  return true;
}

}  // namespace

// The main line of the first game of a PGN file as a ".gam" file.
int RunPgn2Gam(const Arguments& args, std::ostream& /*out*/, std::ostream& err) {
  if (args.size() != 2) {
    err << "usage: pgn2gam FILE.pgn FILE.gam\n";
    return ExitBadInput;
  }
  std::vector<uint8_t> bytes;
  std::string error;
  const ReadResult read = ReadHostFile(args[0], PgnSizeLimit, bytes, error);
  if (read == ReadResult::Failed) {
    err << "pgn2gam: " << error << '\n';
    return ExitIoFailure;
  }
  if (read == ReadResult::TooLarge) {
    err << "pgn2gam: " << args[0] << " is larger than " << PgnSizeLimit << " bytes\n";
    return ExitBadInput;
  }
  PgnGame game;
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  // The start is set up only after the text was read; whichever step fails has left its message in
  // error.
  if (!ReadFirstGame(text, game, error) || !SetUpStart(game, error)) {
    err << "pgn2gam: " << args[0] << ": " << error << '\n';
    return ExitBadInput;
  }
  // Must be encoded before the main line is played, since playing changes the board.
  std::array<uint8_t, PositionFileSize> start{};
  EncodeBoardAndSide(start);
  if (!PlayMainLine(game, error)) {
    err << "pgn2gam: " << args[0] << ": " << error << '\n';
    return ExitBadInput;
  }
  const GameBytes gameBytes = EncodeGame(start);
  if (const GameCheck check = CheckGameFile(gameBytes); check.fault != GameFault::None) {
    err << "pgn2gam: " << args[0] << ": the program would refuse the game: " << FaultText(check) << '\n';
    return ExitBadInput;
  }
  if (!WriteHostFileAtomically(args[1], gameBytes, error)) {
    err << "pgn2gam: " << error << '\n';
    return ExitIoFailure;
  }
  return ExitOk;
}

}  // namespace chess::convert
