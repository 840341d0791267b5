#include "game_position.h"

#include "board/attack.h"
#include "board/makemove.h"
#include "board/movegen.h"
#include "board/movelist.h"
#include "control/legality.h"
#include "move_text.h"
#include "notation/fen.h"
#include "screen/checkposition.h"
#include "words.h"

namespace chess::uci {

namespace {

constexpr std::string_view startFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

uint8_t PromotionType(char letter) {
  switch (letter) {
    case 'r':
      return PromoteRook;
    case 'b':
      return PromoteBishop;
    case 'n':
      return PromoteKnight;
    default:
      return PromoteQueen;
  }
}

// The index of the move in RootMoves as MatchMove finds it: forcing section
// upward, then quiet section downward, untried records only. NotInList if
// absent.
int FindLegal(int16_t from, int16_t to) {
  for (const int16_t i : AllMoves(RootMoves)) {
    if (RootMoves[i].from == from && RootMoves[i].to == to && RootMoves[i].tried == Untried) return i;
  }
  return NotInList;
}

// Loads a FEN and refuses what the engine cannot search: an illegal piece
// set, or a side to move that could capture the opposing king.
bool LoadCheckedFen(std::string_view fen, std::string& error) {
  if (!fen::LoadFen(fen, error)) {
    error = "malformed FEN: " + error;
    return false;
  }
  if (!CheckPosition()) {
    error = "illegal piece set (at most 16 pieces and 8 pawns a side, one king)";
    return false;
  }
  if (IsAttacked(kingSquare[sideNotToMove], sideToMove)) {
    error = "the side not to move is in check";
    return false;
  }
  return true;
}

// The history entry the search would write for move after the moves of
// history: made and taken back at ply 0 with the last game entry before it.
HistoryEntry GameEntry(const Move& move, const std::vector<HistoryEntry>& history) {
  HistoryAt(-1) = history.empty() ? historySentinel : history.back();
  const int16_t savedPly = ply;
  ply = 0;
  UndoRecord undo{};
  MakeMove(move, undo);
  const HistoryEntry entry = HistoryAt(0);
  UnmakeMove(move, undo);
  ply = savedPly;
  HistoryAt(-1) = historySentinel;
  return entry;
}

// Whether no position before move can come back after it.
bool Irreversible(const Move& move) {
  return board[move.to].kind != Empty || board[move.from].kind == Pawn || move.type == CastleShort ||
         move.type == CastleLong;
}

void AddGameEntry(const Move& move, bool irreversible, std::vector<HistoryEntry>& history) {
  const HistoryEntry entry = GameEntry(move, history);
  if (irreversible) history.clear();
  // The repetition test reads no further back than GameHistorySize + 1.
  if (history.size() > std::size_t(GameHistorySize)) history.erase(history.begin());
  history.push_back(entry);
}

}  // namespace

bool SameMove(const Move& a, const Move& b) { return a.from == b.from && a.to == b.to && a.type == b.type; }

GamePosition CapturePosition() {
  GamePosition position;
  position.board = board;
  position.sideToMove = sideToMove;
  position.castlingRights = castlingRights;
  position.enPassantPawn = enPassantPawn;
  position.lastTarget = lastTarget;
  position.kingSquare = kingSquare;
  position.material = material;
  position.positional = positional;
  position.hasLastEntry = RecordPos > 0;
  if (position.hasLastEntry) position.lastEntry = GameRecord[RecordPos - 1];
  return position;
}

void RestorePosition(const GamePosition& position) {
  board = position.board;
  sideToMove = position.sideToMove;
  sideNotToMove = uint8_t(1 - position.sideToMove);
  castlingRights = position.castlingRights;
  enPassantPawn = position.enPassantPawn;
  lastTarget = position.lastTarget;
  kingSquare = position.kingSquare;
  material = position.material;
  positional = position.positional;
  ply = 0;
  RecordStart = 0;
  RecordPos = 0;
  if (position.hasLastEntry) {
    GameRecord[0] = position.lastEntry;
    RecordPos = 1;
  }
  RecordEnd = RecordPos;
}

void FillRootMoves() {
  int16_t kingMoves = 0;
  GenerateMoves(RootMoves, RootCount, kingMoves);
  checkmoves();
}

bool PlayTextMove(std::string_view text, std::vector<HistoryEntry>& history, GamePositions& positions,
                  std::string& error) {
  MoveInput input{};
  if (!ParseMoveText(text, input)) {
    error = "malformed move '" + std::string(text) + "'";
    return false;
  }
  FillRootMoves();
  const int index = FindLegal(input.from, input.to);
  if (index == NotInList) {
    error = "illegal move '" + std::string(text) + "'";
    return false;
  }
  Move move = RootMoves[index];
  const bool promotion = move.type == PromoteQueen;
  if (promotion != (input.promotion != 0)) {
    error = "illegal move '" + std::string(text) + "'" +
            (promotion ? ": a promotion needs q, r, b or n" : ": not a promotion");
    return false;
  }
  if (promotion) move.type = PromotionType(input.promotion);
  const bool irreversible = Irreversible(move);
  AddGameEntry(move, irreversible, history);
  // Only the last move is kept: the search needs the position, not the game.
  RecordStart = 0;
  RecordPos = 0;
  RecordEnd = 0;
  PlayMove(move);
  RecordEnd = RecordPos;
  AddGamePosition(positions, irreversible);
  return true;
}

bool SetUpPosition(std::string_view arguments, GamePosition& result, std::string& error) {
  const std::vector<std::string_view> words = Words(arguments);
  std::size_t next = 0;
  std::string base;
  if (next < words.size() && words[next] == "startpos") {
    ++next;
    base = "startpos";
    if (!LoadCheckedFen(startFen, error)) return false;
  } else if (next < words.size() && words[next] == "fen") {
    ++next;
    while (next < words.size() && words[next] != "moves") {
      if (!base.empty()) base += ' ';
      base += words[next++];
    }
    if (!LoadCheckedFen(base, error)) return false;
  } else {
    error = "position needs startpos or fen";
    return false;
  }
  RecordStart = 0;
  RecordPos = 0;
  RecordEnd = 0;
  std::vector<Move> moves;
  std::vector<HistoryEntry> history;
  GamePositions positions;
  AddGamePosition(positions, true);
  if (next < words.size()) {
    if (words[next] != "moves") {
      error = "unexpected '" + std::string(words[next]) + "'";
      return false;
    }
    for (++next; next < words.size(); ++next) {
      if (!PlayTextMove(words[next], history, positions, error)) return false;
      moves.push_back(GameRecord[RecordPos - 1].move);
    }
  }
  // The moves of the final position are generated once here, so that one the
  // engine cannot list is refused now rather than in the search.
  FillRootMoves();
  result = CapturePosition();
  result.base = std::move(base);
  result.moves = std::move(moves);
  result.history = std::move(history);
  result.positions = std::move(positions);
  return true;
}

}  // namespace chess::uci
