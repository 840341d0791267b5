/*
 * Translates between FEN text and the global position state. Loading splits the text into fields
 * and parses them into a local Parsed value, placement first and side second, because the
 * en-passant check reads both. The globals are assigned together once every field has passed, and
 * the data derived from the board is then rebuilt. Writing walks the same globals in FEN order, so
 * its output can be loaded again.
 */
#include "fen.h"

#include <array>
#include <cstdint>
#include <vector>

#include "board/notation.h"
#include "board/piecesets.h"
#include "board/position.h"
#include "board/rules.h"

namespace chess::fen {

namespace {

// The order must match the consecutive piece kinds from Pawn to King: the index of a letter is
// added to Pawn when reading and subtracted when writing.
constexpr std::string_view pieceLetters = "pnbrqk";

// Splits text at runs of blanks.
std::vector<std::string_view> Fields(std::string_view text) {
  // The fields are views into text, so they are valid only as long as its characters are.
  std::vector<std::string_view> fields;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    const size_t start = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
    // After trailing blanks start equals the end of the text, and this test keeps an empty field
    // out.
    if (i > start) fields.push_back(text.substr(start, i - start));
  }
  return fields;
}

bool IsNumber(std::string_view field) {
  if (field.empty() || field.size() > 6) return false;
  for (const char c : field) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Staging area for one FEN. The defaults stand when optional fields are absent: no castling rights
// and no en-passant pawn (0).
struct Parsed {
  std::array<SquareContent, BoardSize> board;
  uint8_t side = White;
  std::array<uint8_t, 2> rights{};
  int16_t enPassantPawn = 0;
  std::array<int16_t, 2> kingSquare{};
};

bool ParsePlacement(std::string_view field, Parsed& out, std::string& error) {
  for (int square = 0; square < BoardSize; ++square) {
    out.board[square] = IsPlayingSquare(square) ? emptySquare : borderSquare;
  }
  // file is the next square to fill, so 9 means a full rank: "p7" gives 1 + 1 + 7 = 9, while "p8"
  // reaches 10 and is refused.
  int rank = 8;
  int file = 1;
  std::array<int, 2> kings{};
  for (const char c : field) {
    if (c == '/') {
      if (file != 9) {
        error = "rank " + std::to_string(rank) + " does not have 8 squares";
        return false;
      }
      if (--rank < 1) {
        error = "more than 8 ranks";
        return false;
      }
      file = 1;
    } else if (c >= '1' && c <= '8') {
      file += c - '0';
      if (file > 9) {
        error = "rank " + std::to_string(rank) + " has more than 8 squares";
        return false;
      }
    } else {
      const bool white = c >= 'A' && c <= 'Z';
      const char lower = white ? char(c - 'A' + 'a') : c;
      const size_t index = pieceLetters.find(lower);
      if (index == std::string_view::npos) {
        error = std::string("unknown piece letter '") + c + "'";
        return false;
      }
      if (file > 8) {
        error = "rank " + std::to_string(rank) + " has more than 8 squares";
        return false;
      }
      const uint8_t kind = uint8_t(Pawn + index);
      const uint8_t colour = white ? White : Black;
      if (kind == Pawn && (rank == 1 || rank == 8)) {
        error = "pawn on the first or last rank";
        return false;
      }
      const int16_t square = SquareOf(file, rank);
      out.board[square] = {kind, colour};
      if (kind == King) {
        // A second king overwrites the stored square, which does no harm because the count after
        // the loop refuses the placement.
        ++kings[colour];
        out.kingSquare[colour] = square;
      }
      ++file;
    }
  }
  // Ranks are checked at each '/', so the last one, which has none after it, is checked here.
  if (rank != 1 || file != 9) {
    error = "the placement does not describe 8 ranks of 8 squares";
    return false;
  }
  if (kings[White] != 1 || kings[Black] != 1) {
    error = "each side needs exactly one king";
    return false;
  }
  return true;
}

bool ParseCastling(std::string_view field, Parsed& out, std::string& error) {
  if (field == "-") return true;
  for (const char c : field) {
    const size_t index = std::string_view("KQkq").find(c);
    if (index == std::string_view::npos) {
      error = std::string("unknown castling letter '") + c + "'";
      return false;
    }
    // Index 0 and 1 are White's letters, 2 and 3 Black's; an even index is the king side. Repeated
    // letters just set the same bit again.
    const uint8_t colour = index < 2 ? White : Black;
    out.rights[colour] |= uint8_t(index % 2 == 0 ? KingSideCastling : QueenSideCastling);
  }
  return true;
}

// The field names the square passed over, but the state keeps the square of the pawn. With White
// to move, "e6" is square 75: the black pawn must be on 65 (e5), and 75 and its start square 85
// (e7) must be empty.
bool ParseEnPassant(std::string_view field, Parsed& out, std::string& error) {
  if (field == "-") return true;
  const int rank = out.side == White ? 6 : 3;
  if (field.size() != 2 || !IsSquareName(field[0], field[1]) || field[1] != char('0' + rank)) {
    error = "bad en-passant square '" + std::string(field) + "'";
    return false;
  }
  const int16_t passed = SquareFromText(field[0], field[1]);
  const int16_t pawn = int16_t(out.side == White ? passed - 10 : passed + 10);
  const int16_t start = int16_t(out.side == White ? passed + 10 : passed - 10);
  const SquareContent opponentPawn = {Pawn, uint8_t(1 - out.side)};
  if (out.board[pawn] != opponentPawn || out.board[passed] != emptySquare ||
      out.board[start] != emptySquare) {
    error = "no pawn can just have made a double step past " + std::string(field);
    return false;
  }
  out.enPassantPawn = pawn;
  return true;
}

}  // namespace

bool LoadFen(std::string_view text, std::string& error) {
  const std::vector<std::string_view> fields = Fields(text);
  if (fields.size() < 2 || fields.size() > 6) {
    error = "a FEN has 2 to 6 fields separated by blanks";
    return false;
  }
  Parsed parsed;
  if (!ParsePlacement(fields[0], parsed, error)) return false;
  if (fields[1] == "w") {
    parsed.side = White;
  } else if (fields[1] == "b") {
    parsed.side = Black;
  } else {
    error = "the side to move must be 'w' or 'b'";
    return false;
  }
  if (fields.size() > 2 && !ParseCastling(fields[2], parsed, error)) return false;
  if (fields.size() > 3 && !ParseEnPassant(fields[3], parsed, error)) return false;
  for (size_t i = 4; i < fields.size(); ++i) {
    if (!IsNumber(fields[i])) {
      error = "the move numbers must be numbers";
      return false;
    }
  }

  // Material is counted from the view of the side to move, so an extra white pawn is negative when
  // Black is to move. Kings are left out.
  int balance = 0;
  for (int square = A1; square <= H8; ++square) {
    const SquareContent content = parsed.board[square];
    if (content.kind >= Pawn && content.kind <= Queen) {
      balance += content.colour == parsed.side ? pieceValue[content.kind] : -pieceValue[content.kind];
    }
  }

  // Nothing can fail from here on, so the globals never hold half of a refused FEN.
  board = parsed.board;
  sideToMove = parsed.side;
  sideNotToMove = uint8_t(1 - parsed.side);
  castlingRights = parsed.rights;
  // Only the rights the placement allows: king and rook on their squares.
  for (const uint8_t colour : {White, Black}) RederiveCastlingRights(colour);
  enPassantPawn = parsed.enPassantPawn;
  lastTarget = {0, 0};
  kingSquare = parsed.kingSquare;
  material = int16_t(balance);
  positional = 0;
  ply = 0;
  // The piece sets are taken from the board, so this must follow its assignment.
  SyncPieceSets();
  return true;
}

std::string PositionToFen() {
  std::string text;
  for (int rank = 8; rank >= 1; --rank) {
    int empty = 0;
    for (int file = 1; file <= 8; ++file) {
      const SquareContent content = board[SquareOf(file, rank)];
      // The kind alone decides, so an empty square that carries a colour still counts as empty.
      if (content.kind < Pawn || content.kind > King) {
        ++empty;
        continue;
      }
      if (empty > 0) text += char('0' + empty);
      empty = 0;
      const char letter = pieceLetters[content.kind - Pawn];
      text += content.colour == White ? char(letter - 'a' + 'A') : letter;
    }
    if (empty > 0) text += char('0' + empty);
    if (rank > 1) text += '/';
  }
  text += sideToMove == White ? " w " : " b ";
  // The engine drops a right only at its owner's turn; a FEN has only those
  // the placement still allows.
  const uint8_t white = castlingRights[White] & CastlingRightsOfPlacement(White);
  const uint8_t black = castlingRights[Black] & CastlingRightsOfPlacement(Black);
  std::string rights;
  if (white & KingSideCastling) rights += 'K';
  if (white & QueenSideCastling) rights += 'Q';
  if (black & KingSideCastling) rights += 'k';
  if (black & QueenSideCastling) rights += 'q';
  text += rights.empty() ? "-" : rights;
  text += ' ';
  if (enPassantPawn == 0) {
    text += '-';
  } else {
    // Steps from the pawn to the square it passed: with White to move, 65 (e5) plus 10 gives 75,
    // "e6". It is written whether or not a pawn could capture there.
    const int16_t passed = int16_t(enPassantPawn + PawnStepsOf(sideToMove).forward);
    text += SquareName(passed);
  }
  text += " 0 1";
  return text;
}

}  // namespace chess::fen
