/*
 * Counts legal chess moves with a plain generator on a 64-character board, as a yardstick for the
 * engine. Parse fills a Position, PseudoMoves lists moves without regard to the mover's king, and
 * LegalMoves plays each one and drops those that leave that king attacked. Perft repeats this to
 * the wanted depth. Play returns a changed copy, so nothing has to be unmade and no state is
 * shared between calls. Squares are numbered 8 * rank + file, from a1 = 0 to h8 = 63.
 */
#include "reference_perft.h"

#include <cctype>
#include <cstdlib>
#include <sstream>

namespace reference {

namespace {

bool IsWhite(char piece) { return piece >= 'A' && piece <= 'Z'; }
bool IsBlack(char piece) { return piece >= 'a' && piece <= 'z'; }
// An empty square, '.', is in neither letter range, so both Own and Enemy are false for it.
bool Own(char piece, bool white) { return white ? IsWhite(piece) : IsBlack(piece); }
bool Enemy(char piece, bool white) { return white ? IsBlack(piece) : IsWhite(piece); }
// Must be asked before a square is indexed: file 8 on rank 0 would otherwise wrap round to a2.
bool Inside(int file, int rank) { return file >= 0 && file < 8 && rank >= 0 && rank < 8; }
// The cast is needed because tolower is undefined for negative char values.
char Lower(char piece) { return char(std::tolower(static_cast<unsigned char>(piece))); }

constexpr int knightSteps[8][2] = {{1, 2}, {2, 1}, {2, -1}, {1, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};
constexpr int kingSteps[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
constexpr int diagonal[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
constexpr int straight[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

// Whether a piece of the given colour attacks square.
bool Attacked(const Position& p, int square, bool byWhite) {
  // Looks outward from the square: a knight attacks it exactly when a knight standing on it would
  // reach that piece, and likewise for king and sliders.
  const int file = square % 8;
  const int rank = square / 8;
  auto at = [&](int f, int r) { return p.squares[8 * r + f]; };
  auto is = [&](char piece, char kind) { return Own(piece, byWhite) && Lower(piece) == kind; };
  for (const auto& s : knightSteps) {
    if (Inside(file + s[0], rank + s[1]) && is(at(file + s[0], rank + s[1]), 'n')) return true;
  }
  for (const auto& s : kingSteps) {
    if (Inside(file + s[0], rank + s[1]) && is(at(file + s[0], rank + s[1]), 'k')) return true;
  }
  // Pawns are the one case without that symmetry. For e4, white attackers stand a rank below on d3
  // and f3, black ones above on d5 and f5.
  const int pawnRank = byWhite ? rank - 1 : rank + 1;
  for (const int df : {-1, 1}) {
    if (Inside(file + df, pawnRank) && is(at(file + df, pawnRank), 'p')) return true;
  }
  for (const auto& s : diagonal) {
    for (int f = file + s[0], r = rank + s[1]; Inside(f, r); f += s[0], r += s[1]) {
      const char piece = at(f, r);
      // Empty squares extend the ray; the first piece met ends it, whether or not it attacks.
      if (piece == '.') continue;
      if (is(piece, 'b') || is(piece, 'q')) return true;
      break;
    }
  }
  for (const auto& s : straight) {
    for (int f = file + s[0], r = rank + s[1]; Inside(f, r); f += s[0], r += s[1]) {
      const char piece = at(f, r);
      if (piece == '.') continue;
      if (is(piece, 'r') || is(piece, 'q')) return true;
      break;
    }
  }
  return false;
}

int KingOf(const Position& p, bool white) {
  for (int square = 0; square < 64; ++square) {
    if (p.squares[square] == (white ? 'K' : 'k')) return square;
  }
  return -1;
}

// The colour need not be known, since a pawn can only reach the last rank in its own direction.
// The letter is lower case for both sides; Play raises it for White.
void AddPawnMove(std::vector<Move>& moves, int from, int to) {
  const int rank = to / 8;
  if (rank == 0 || rank == 7) {
    moves.push_back({from, to, 'q'});
    moves.push_back({from, to, 'n'});
  } else {
    moves.push_back({from, to, 0});
  }
}

std::vector<Move> PseudoMoves(const Position& p) {
  std::vector<Move> moves;
  const bool white = p.whiteToMove;
  for (int from = 0; from < 64; ++from) {
    const char piece = p.squares[from];
    if (!Own(piece, white)) continue;
    const int file = from % 8;
    const int rank = from / 8;
    const char kind = Lower(piece);
    auto target = [&](int f, int r) { return p.squares[8 * r + f]; };
    if (kind == 'p') {
      const int dir = white ? 1 : -1;
      const int startRank = white ? 1 : 6;
      // The double step is nested here because it needs both squares empty: from e2 (12), first e3
      // (20), then e4 (28).
      if (Inside(file, rank + dir) && target(file, rank + dir) == '.') {
        AddPawnMove(moves, from, from + 8 * dir);
        if (rank == startRank && target(file, rank + 2 * dir) == '.')
          moves.push_back({from, from + 16 * dir, 0});
      }
      for (const int df : {-1, 1}) {
        if (!Inside(file + df, rank + dir)) continue;
        const int to = 8 * (rank + dir) + file + df;
        if (Enemy(p.squares[to], white)) AddPawnMove(moves, from, to);
        // The target square is empty, so the line above has not already added this move. Without a
        // target the value is -1, which no square equals.
        if (to == p.enPassantTarget) moves.push_back({from, to, 0});
      }
    } else if (kind == 'n' || kind == 'k') {
      for (const auto& s : kind == 'n' ? knightSteps : kingSteps) {
        const int f = file + s[0];
        const int r = rank + s[1];
        if (Inside(f, r) && !Own(target(f, r), white)) moves.push_back({from, 8 * r + f, 0});
      }
    } else {
      auto slide = [&](const int(&steps)[4][2]) {
        for (const auto& s : steps) {
          for (int f = file + s[0], r = rank + s[1]; Inside(f, r); f += s[0], r += s[1]) {
            // An own piece stops the slide before its square; an enemy piece is captured first and
            // stops it afterwards.
            if (Own(target(f, r), white)) break;
            moves.push_back({from, 8 * r + f, 0});
            if (target(f, r) != '.') break;
          }
        }
      };
      if (kind == 'b' || kind == 'q') slide(diagonal);
      if (kind == 'r' || kind == 'q') slide(straight);
    }
  }
  // Castling: king and rook at home, squares between empty, king not in check
  // and not passing an attacked square.
  const int home = white ? 4 : 60;
  const bool enemy = !white;
  // castle is ordered K, Q, k, q, so the queen's side right follows at the next index.
  const int rightShort = white ? 0 : 2;
  // The king's destination is not tested here, because LegalMoves rejects a king that lands on an
  // attacked square.
  if (p.castle[rightShort] && p.squares[home + 1] == '.' && p.squares[home + 2] == '.' &&
      !Attacked(p, home, enemy) && !Attacked(p, home + 1, enemy)) {
    moves.push_back({home, home + 2, 0});
  }
  // The b-file square must be empty for the rook to pass, but an attack on it does not matter.
  if (p.castle[rightShort + 1] && p.squares[home - 1] == '.' && p.squares[home - 2] == '.' &&
      p.squares[home - 3] == '.' && !Attacked(p, home, enemy) && !Attacked(p, home - 1, enemy)) {
    moves.push_back({home, home - 2, 0});
  }
  return moves;
}

}  // namespace

bool Parse(const std::string& fen, Position& p) {
  std::istringstream in(fen);
  // The defaults stay in place when the text ends after the side to move; move counters are not
  // read.
  std::string placement, side, castling = "-", ep = "-";
  if (!(in >> placement >> side)) return false;
  in >> castling >> ep;
  for (char& c : p.squares) c = '.';
  int rank = 7;
  int file = 0;
  for (const char c : placement) {
    if (c == '/') {
      --rank;
      file = 0;
    } else if (c >= '1' && c <= '8') {
      file += c - '0';
    } else {
      if (rank < 0 || file > 7 || std::string("pnbrqkPNBRQK").find(c) == std::string::npos) return false;
      p.squares[8 * rank + file++] = c;
    }
  }
  p.whiteToMove = side == "w";
  // Same order as "KQkq". A right named in the text is dropped unless king and rook stand at home,
  // which the castling code relies on.
  const bool placed[4] = {
      p.squares[4] == 'K' && p.squares[7] == 'R', p.squares[4] == 'K' && p.squares[0] == 'R',
      p.squares[60] == 'k' && p.squares[63] == 'r', p.squares[60] == 'k' && p.squares[56] == 'r'};
  for (int i = 0; i < 4; ++i) p.castle[i] = castling.find("KQkq"[i]) != std::string::npos && placed[i];
  // For example, "c6" gives 8 * 5 + 2 = 42.
  p.enPassantTarget = ep == "-" ? -1 : 8 * (ep[1] - '1') + (ep[0] - 'a');
  return true;
}

Position Play(const Position& p, const Move& m) {
  Position next = p;
  const char piece = p.squares[m.from];
  const char kind = Lower(piece);
  const bool white = p.whiteToMove;
  next.squares[m.to] = piece;
  next.squares[m.from] = '.';
  // The captured pawn stands behind the target: for white d5xc6, to is 42 and c5, 34, is cleared.
  if (kind == 'p' && m.to == p.enPassantTarget) next.squares[m.to + (white ? -8 : 8)] = '.';
  if (m.promotion != 0) next.squares[m.to] = white ? char(std::toupper(m.promotion)) : m.promotion;
  // Only castling moves a king by two; ordinary steps change the index by 1, 7, 8 or 9. For e1-g1
  // the rook goes from 7 to 5, for e1-c1 from 0 to 3.
  if (kind == 'k' && std::abs(m.to - m.from) == 2) {
    const bool shortSide = m.to > m.from;
    const int rookFrom = shortSide ? m.from + 3 : m.from - 4;
    const int rookTo = shortSide ? m.from + 1 : m.from - 1;
    next.squares[rookTo] = next.squares[rookFrom];
    next.squares[rookFrom] = '.';
  }
  // The midpoint is the square passed over: e2-e4 gives (12 + 28) / 2 = 20, e3. It is set even if
  // no enemy pawn can capture there.
  next.enPassantTarget = kind == 'p' && std::abs(m.to - m.from) == 16 ? (m.from + m.to) / 2 : -1;
  // A right goes when its king or rook leaves home or the rook is captured.
  const int homes[4][2] = {{4, 7}, {4, 0}, {60, 63}, {60, 56}};
  // Both ends of the move count, so h1xh8 clears White's and Black's king's side rights together.
  for (int i = 0; i < 4; ++i) {
    for (const int square : homes[i]) {
      if (m.from == square || m.to == square) next.castle[i] = false;
    }
  }
  next.whiteToMove = !white;
  return next;
}

std::vector<Move> LegalMoves(const Position& p) {
  std::vector<Move> legal;
  for (const Move& m : PseudoMoves(p)) {
    const Position next = Play(p, m);
    // The side to move has already changed in next, so the mover's colour is taken from p. This
    // one test covers pins, checks and en passant exposures alike.
    if (!Attacked(next, KingOf(next, p.whiteToMove), !p.whiteToMove)) legal.push_back(m);
  }
  return legal;
}

uint64_t Perft(const Position& p, int depth) {
  if (depth == 0) return 1;
  const std::vector<Move> moves = LegalMoves(p);
  // Saves playing the last ply, as each move would only add 1. A mated or stalemated side
  // contributes 0.
  if (depth == 1) return moves.size();
  uint64_t total = 0;
  for (const Move& m : moves) total += Perft(Play(p, m), depth - 1);
  return total;
}

// Has to match the spelling of perft::MoveName, since the tests compare the strings: "e2e4", or
// "e7e8q" for a promotion.
std::string Name(const Move& m) {
  std::string name = {char('a' + m.from % 8), char('1' + m.from / 8), char('a' + m.to % 8),
                      char('1' + m.to / 8)};
  if (m.promotion != 0) name += m.promotion;
  return name;
}

}  // namespace reference
