/*
 * Keeps a table of chess games and replays one at a time through the program's global board and
 * move record. Saving works in a fixed order: load the start position, reset the record, play the
 * moves, rewind to the start, then let the game saver run on queued keystrokes. Since board and
 * record are shared globals, each save overwrites what the previous one left there.
 */
#include "fixture_games.h"

#include "board/notation.h"
#include "board/position.h"
#include "control/record.h"
#include "legalmoves.h"
#include "notation/fen.h"
#include "platform/dos/dosfile.h"
#include "platform/headless/headless.h"
#include "screen/gamefile.h"

namespace chess::testing {

namespace {

// Both king's knights go out and back, so the pieces stand as they began after every four
// half-moves. Shuffle(201) ends one step into a new cycle, with g1f3 played last.
std::vector<std::string> Shuffle(int halfMoves) {
  const std::vector<std::string> cycle = {"g1f3", "g8f6", "f3g1", "f6g8"};
  std::vector<std::string> moves;
  for (int i = 0; i < halfMoves; ++i) moves.push_back(cycle[i % 4]);
  return moves;
}

}  // namespace

const std::vector<FixtureGame>& FixtureGames() {
  static const std::vector<FixtureGame> games = {
      {"ruylopez",
       "",
       {"e2e4", "e7e5", "g1f3", "b8c6", "f1b5", "a7a6", "b5a4", "g8f6", "e1g1", "f8e7",
        "f1e1", "b7b5", "a4b3", "d7d6", "c2c3", "e8g8", "h2h3", "c6b8", "d2d4", "b8d7"},
       {"e4",  "e5", "Nf3", "Nc6", "Bb5", "a6",  "Ba4", "Nf6", "O-O", "Be7",
        "Re1", "b5", "Bb3", "d6",  "c3",  "O-O", "h3",  "Nb8", "d4",  "Nbd7"},
       "*"},
      {"passant",
       "",
       {"e2e4", "a7a6", "e4e5", "f7f5", "e5f6", "g7f6", "d2d4", "h7h5", "c1f4", "h5h4", "g2g4",
        "h4g3", "b1c3", "d7d6", "d1d2", "c8e6", "e1c1", "b8c6", "f4d6", "d8d6", "h2g3", "e8c8"},
       {"e4",   "a6",  "e5", "f5",  "exf6", "gxf6",  "d4",  "h5",   "Bf4",  "h4",   "g4",
        "hxg3", "Nc3", "d6", "Qd2", "Be6",  "O-O-O", "Nc6", "Bxd6", "Qxd6", "hxg3", "O-O-O"},
       "*"},
      {"promote",
       "r6n/1P4P1/8/8/2k5/8/1p4p1/R3K2R w KQ - 0 1",
       {"b7a8q", "b2a1n", "g7h8b", "g2g1r", "h1g1", "a1b3", "a8a4", "c4c5", "a4b3"},
       {"bxa8=Q", "bxa1=N", "gxh8=B", "g1=R+", "Rxg1", "Nb3", "Qa4+", "Kc5", "Qxb3"},
       "*"},
      {"disambig",
       "4k3/8/8/8/8/Q1N5/8/Q1Q1K1N1 w - - 0 1",
       {"a1b2", "e8d7", "g1e2", "d7e8", "e2g1", "e8d7", "c3e2", "d7e8", "a3b3", "e8d8", "b3a2"},
       {"Qa1b2", "Kd7", "Nge2", "Ke8", "Ng1", "Kd7", "Nce2", "Ke8", "Qab3", "Kd8", "Q3a2"},
       "*"},
      {"mate",
       "",
       {"e2e4", "e7e5", "f1c4", "b8c6", "d1h5", "g8f6", "h5f7"},
       {"e4", "e5", "Bc4", "Nc6", "Qh5", "Nf6", "Qxf7#"},
       "1-0"},
      {"stalemat", "7k/4Q3/6K1/8/8/8/8/8 w - - 0 1", {"e7f7"}, {"Qf7"}, "1/2-1/2"},
      {"black",
       "4k3/8/8/3p4/8/8/4P3/4K2R b K - 0 1",
       {"d5d4", "e2e4", "d4e3", "e1g1", "e3e2", "f1e1", "e8d7", "e1e2", "d7c6", "e2e6"},
       {"d4", "e4", "dxe3", "O-O", "e2", "Re1", "Kd7", "Rxe2", "Kc6", "Re6+"},
       "*"},
      {"blkmated", "3R2k1/5ppp/8/8/8/8/5PPP/6K1 b - - 0 1", {}, {}, "1-0"},
      {"full", "", Shuffle(201), {}, "*"},
  };
  return games;
}

bool SaveFixtureGame(const FixtureGame& game, const std::string& fileName, std::string& error) {
  platform::headless::Use();
  const std::string fen =
      game.startFen.empty() ? "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1" : game.startFen;
  if (!fen::LoadFen(fen, error)) return false;
  GameRecord = {};
  // The record starts at index 1 when Black moves first, so this must follow LoadFen. The rewind
  // below stops at the same index.
  RecordStart = RecordPos = RecordEnd = sideToMove == Black ? 1 : 0;
  for (const std::string& text : game.moves) {
    bool played = false;
    // The legal moves are generated afresh for each text, because every PlayMove changes the
    // position; the break leaves the outdated list at once.
    for (const Move& move : convert::LegalMoves()) {
      if (CoordinateText(move) != text) continue;
      PlayMove(move);
      played = true;
      break;
    }
    if (!played) {
      error = game.name + ": " + text + " is not legal";
      return false;
    }
  }
  // The end is fixed before the rewind, which lowers RecordPos but must not shorten the game.
  RecordEnd = RecordPos;
  while (RecordPos > RecordStart) TakeBackMove();
  const bool replacing = platform::FileExists("a:" + fileName + ".gam");
  // The keys must be waiting before SaveGame asks for them. The extra j is queued only when the
  // file already exists.
  platform::headless::PushKeys(fileName + "\r" + (replacing ? "j" : ""));
  SaveGame();
  return true;
}

}  // namespace chess::testing
