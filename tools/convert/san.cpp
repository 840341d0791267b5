/*
 * Writes and reads algebraic notation against a list of legal moves. SanText picks the origin
 * hints by comparing a move with its rivals in the list; FindSanMove goes the other way, splitting
 * the text into parts and keeping the legal moves that fit them. Both look up the moving piece on
 * the global board, so the list must belong to the position now on it and the move must not have
 * been played yet.
 */
#include "san.h"

#include "board/notation.h"
#include "board/rules.h"
#include "legalmoves.h"

namespace chess::convert {

namespace {

// The order must follow the numbering of the kinds from Pawn on, because the letter's index is
// added to or taken from Pawn. Only capitals count, so "bxc3" is read as a pawn move from the
// b-file, not a bishop move.
constexpr std::string_view pieceLetters = "PNBRQK";

char PieceLetter(uint8_t kind) { return pieceLetters[kind - Pawn]; }

bool IsCastling(const Move& move) { return move.type == CastleShort || move.type == CastleLong; }

// Kind of a piece letter, Empty when c is none.
uint8_t KindOfLetter(char c) {
  const std::size_t index = pieceLetters.find(c);
  if (index == std::string_view::npos) return Empty;
  return static_cast<uint8_t>(Pawn + index);
}

// The parts of a piece move or pawn move written in algebraic notation.
struct SanParts {
  uint8_t kind = Pawn;
  int file = 0;  // of the origin, 0 when not given
  int rank = 0;
  int16_t to = 0;
  uint8_t promotion = Empty;
};

bool IsFile(char c) { return c >= 'a' && c <= 'h'; }
bool IsRank(char c) { return c >= '1' && c <= '8'; }

// Takes the text apart from both ends: piece letter, promotion, target square, and what is left is
// the origin. "Nbd7" gives a knight, target d7 and file 2; "R1xe4" gives a rook, target e4 and
// rank 1.
bool ParseParts(std::string_view text, SanParts& parts) {
  if (!text.empty() && KindOfLetter(text.front()) != Empty) {
    parts.kind = KindOfLetter(text.front());
    text.remove_prefix(1);
  }
  const std::size_t equals = text.find('=');
  if (equals != std::string_view::npos) {
    // Exactly one character may follow the sign: in "e8=Q" it stands at index 2 of 4 characters.
    if (equals + 2 != text.size()) return false;
    const char letter = text.back();
    parts.promotion =
        KindOfLetter(letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter);
    text = text.substr(0, equals);
    if (parts.promotion == Empty) return false;
  } else if (parts.kind == Pawn && !text.empty() && KindOfLetter(text.back()) != Empty) {
    parts.promotion = KindOfLetter(text.back());
    text.remove_suffix(1);
  }
  if (parts.promotion == Pawn || parts.promotion == King) return false;
  if (parts.promotion != Empty && parts.kind != Pawn) return false;
  if (text.size() < 2 || !IsSquareName(text[text.size() - 2], text.back())) return false;
  parts.to = SquareFromText(text[text.size() - 2], text.back());
  text.remove_suffix(2);
  std::string origin;
  for (const char c : text) {
    if (c != 'x' && c != '-' && c != ':') origin += c;
  }
  std::size_t i = 0;
  if (i < origin.size() && IsFile(origin[i])) parts.file = origin[i++] - 'a' + 1;
  if (i < origin.size() && IsRank(origin[i])) parts.rank = origin[i++] - '0';
  // Anything left after an optional file and an optional rank makes the text malformed.
  return i == origin.size();
}

bool Matches(const Move& move, const SanParts& parts) {
  // Castling is matched by its own notation only, never as a king move to the target square.
  if (IsCastling(move) || move.to != parts.to || board[move.from].kind != parts.kind) return false;
  if (parts.file != 0 && FileOf(move.from) != parts.file) return false;
  // A pawn move without an origin file is a straight advance, so "d5" does not fit a capture on d5
  // from the e-file.
  if (parts.kind == Pawn && parts.file == 0 && FileOf(move.from) != FileOf(move.to)) return false;
  if (parts.rank != 0 && RankOf(move.from) != parts.rank) return false;
  return PromotedKind(move.type) == parts.promotion;
}

}  // namespace

std::string SanText(const Move& move, const std::vector<Move>& legal) {
  if (move.type == CastleShort) return "O-O";
  if (move.type == CastleLong) return "O-O-O";
  const uint8_t kind = board[move.from].kind;
  // An en passant capture lands on an empty square, so the board alone does not show it.
  const bool capture = board[move.to].kind != Empty || move.type == EnPassant;
  std::string text;
  if (kind == Pawn) {
    if (capture) text = std::string{FileLetter(move.from), 'x'};
    text += SquareName(move.to);
    if (PromotedKind(move.type) != Empty) text += std::string{'=', PieceLetter(PromotedKind(move.type))};
    return text;
  }
  bool rival = false;
  bool sameFile = false;
  bool sameRank = false;
  // Only legal moves count as rivals, so a pinned piece forces no extra letter. Knights on b1 and
  // f3 that can both reach d2 give "Nbd2"; rooks on a1 and a5 bound for a3 share the file, which
  // gives "R1a3".
  for (const Move& other : legal) {
    if (IsCastling(other) || other.to != move.to || other.from == move.from) continue;
    if (board[other.from].kind != kind) continue;
    rival = true;
    sameFile = sameFile || FileOf(other.from) == FileOf(move.from);
    sameRank = sameRank || RankOf(other.from) == RankOf(move.from);
  }
  text += PieceLetter(kind);
  if (rival) {
    if (!sameFile) {
      text += FileLetter(move.from);
    } else if (!sameRank) {
      text += RankDigit(move.from);
    } else {
      text += SquareName(move.from);
    }
  }
  if (capture) text += 'x';
  return text + SquareName(move.to);
}

// Must be called after the move is played, with the new position's list. An empty list without
// check is stalemate and adds nothing.
std::string CheckSuffix(const std::vector<Move>& legal) {
  if (!InCheck()) return "";
  return legal.empty() ? "#" : "+";
}

// Succeeds only when exactly one legal move fits. On an ambiguous text move has already been
// overwritten, so use it only after a true result.
bool FindSanMove(std::string_view text, const std::vector<Move>& legal, Move& move, std::string& error) {
  std::string_view core = text;
  while (!core.empty() && std::string_view("+#!?").find(core.back()) != std::string_view::npos) {
    core.remove_suffix(1);
  }
  const std::string quoted = "'" + std::string(text) + "'";
  uint8_t castling = Normal;
  if (core == "O-O" || core == "0-0") castling = CastleShort;
  if (core == "O-O-O" || core == "0-0-0") castling = CastleLong;
  SanParts parts;
  if (castling == Normal && !ParseParts(core, parts)) {
    error = quoted + " is not a move in algebraic notation";
    return false;
  }
  int found = 0;
  bool promotionWithoutPiece = false;
  for (const Move& candidate : legal) {
    const bool match = castling != Normal ? candidate.type == castling : Matches(candidate, parts);
    if (match) {
      move = candidate;
      ++found;
    }
    // A bare "e8" fits no promotion. Trying it again with the candidate's own piece tells a
    // forgotten piece letter from an illegal move.
    if (castling == Normal && parts.promotion == Empty && PromotedKind(candidate.type) != Empty) {
      SanParts withPiece = parts;
      withPiece.promotion = PromotedKind(candidate.type);
      promotionWithoutPiece = promotionWithoutPiece || Matches(candidate, withPiece);
    }
  }
  if (found == 1) return true;
  if (found > 1) {
    error = "ambiguous move " + quoted;
  } else if (promotionWithoutPiece) {
    error = "the promotion " + quoted + " does not name its piece (as in e8=Q)";
  } else {
    error = "illegal move " + quoted;
  }
  return false;
}

}  // namespace chess::convert
