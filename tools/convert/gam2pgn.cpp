/*
 * Turns a stored game into PGN text in a straight line: read the file, check its size, replay the
 * moves, build tags and move list, then write the text. Each stage runs only if the one before
 * succeeded, so no output appears for a game that fails to replay. File errors and bad content
 * return different statuses.
 */
#include <ostream>

#include "converters.h"
#include "gamereplay.h"
#include "hostfiles.h"
#include "pgn.h"

namespace chess::convert {

namespace {

constexpr std::string_view InitialFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

PgnGame ToPgn(const ReplayedGame& replayed) {
  PgnGame game;
  game.result = replayed.result;
  game.tags = {{"Event", "?"}, {"Site", "?"},  {"Date", "????.??.??"},     {"Round", "?"},
               {"White", "?"}, {"Black", "?"}, {"Result", replayed.result}};
  // Compared as text, move counters included. A game from any other start needs both tags, or a
  // reader would play the moves from the normal setup.
  if (replayed.startFen != InitialFen) {
    game.tags.emplace_back("SetUp", "1");
    game.tags.emplace_back("FEN", replayed.startFen);
  }
  for (const ReplayedMove& move : replayed.moves) game.moves.push_back(move.san);
  return game;
}

}  // namespace

// A ".gam" game as PGN, on the standard output or into a file.
int RunGam2Pgn(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (args.empty() || args.size() > 2) {
    err << "usage: gam2pgn FILE.gam [FILE.pgn]\n";
    return ExitBadInput;
  }
  const std::string& path = args[0];
  std::vector<uint8_t> bytes;
  std::string error;
  const ReadResult read = ReadHostFile(path, GameFileSize, bytes, error);
  if (read == ReadResult::Failed) {
    err << "gam2pgn: " << error << '\n';
    return ExitIoFailure;
  }
  // The read limit catches longer files and the size test shorter ones; the copy into the fixed
  // array below relies on an exact match.
  if (read == ReadResult::TooLarge || bytes.size() != GameFileSize) {
    err << "gam2pgn: " << path << " is not a game file: it must have " << GameFileSize << " bytes\n";
    return ExitBadInput;
  }
  GameBytes game{};
  std::copy(bytes.begin(), bytes.end(), game.begin());
  ReplayedGame replayed;
  if (!ReplayGame(game, replayed, error)) {
    err << "gam2pgn: " << path << " is not a valid game file: " << error << '\n';
    return ExitBadInput;
  }
  const std::string text = WriteGame(ToPgn(replayed), replayed.blackBegins);
  if (args.size() == 1) {
    out << text;
    return ExitOk;
  }
  // Only a view of text, which must outlive the write.
  const std::span<const uint8_t> textBytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  if (!WriteHostFileAtomically(args[1], textBytes, error)) {
    err << "gam2pgn: " << error << '\n';
    return ExitIoFailure;
  }
  return ExitOk;
}

}  // namespace chess::convert
