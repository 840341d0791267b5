/*
 * Parses the first game of a PGN text into tags, moves and a result, and formats such a game as
 * text again. ReadFirstGame picks its next step from one character and consumes the text through
 * Reader, which keeps the line number for messages. Variations are followed only by their depth,
 * and their tokens are dropped. Moves stay as written text: whether they are legal is not decided
 * here.
 */
#include "pgn.h"

namespace chess::convert {

namespace {

constexpr std::size_t LineLimit = 79;

bool IsSymbolStart(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The '/' and '-' keep "1/2-1/2" and "O-O" in one token. A '.' is not included, so "1.e4" splits
// into "1", "." and "e4".
bool IsSymbolChar(char c) {
  return IsSymbolStart(c) || std::string_view("_+#=:-/").find(c) != std::string_view::npos;
}

bool IsResult(std::string_view token) {
  return token == "1-0" || token == "0-1" || token == "1/2-1/2" || token == "*";
}

bool IsNumber(std::string_view token) {
  if (token.empty()) return false;
  for (const char c : token) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Walks the text character by character, counting lines for messages.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  bool AtEnd() const { return at_ >= text_.size(); }
  // Neither Peek nor Take tests for the end, so callers must ask AtEnd first.
  char Peek() const { return text_[at_]; }
  char Take() {
    const char c = text_[at_++];
    if (c == '\n') ++line_;
    lineStart_ = c == '\n';
    return c;
  }
  bool AtLineStart() const { return at_ == 0 || lineStart_; }
  // Consumes the newline as well, which leaves the reader at a line start, where a '%' makes the
  // next line one to skip.
  void SkipLine() {
    while (!AtEnd() && Take() != '\n') {
    }
  }
  std::string Where() const { return "line " + std::to_string(line_) + ": "; }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
  int line_ = 1;
  bool lineStart_ = true;
};

// Expects the reader on '['. The tag is stored only after its ']' has been read; a repeated name
// gives a second entry, and FindTag returns the first.
bool ReadTag(Reader& reader, PgnGame& game, std::string& error) {
  reader.Take();  // '['
  while (!reader.AtEnd() && (reader.Peek() == ' ' || reader.Peek() == '\t')) reader.Take();
  std::string name;
  while (!reader.AtEnd() && IsSymbolChar(reader.Peek())) name += reader.Take();
  while (!reader.AtEnd() && (reader.Peek() == ' ' || reader.Peek() == '\t')) reader.Take();
  if (name.empty() || reader.AtEnd() || reader.Peek() != '"') {
    error = reader.Where() + "a tag must read [Name \"value\"]";
    return false;
  }
  reader.Take();
  std::string value;
  for (;;) {
    // The newline is seen but not taken, so the message still names the line of the open value.
    if (reader.AtEnd() || reader.Peek() == '\n') {
      error = reader.Where() + "the value of tag " + name + " is not closed";
      return false;
    }
    char c = reader.Take();
    if (c == '"') break;
    // A backslash escapes only a quote or another backslash; before other characters it stays in
    // the value.
    if (c == '\\' && !reader.AtEnd() && (reader.Peek() == '"' || reader.Peek() == '\\')) c = reader.Take();
    value += c;
  }
  while (!reader.AtEnd() && (reader.Peek() == ' ' || reader.Peek() == '\t')) reader.Take();
  if (reader.AtEnd() || reader.Take() != ']') {
    error = reader.Where() + "tag " + name + " is not closed with ]";
    return false;
  }
  game.tags.emplace_back(name, value);
  return true;
}

// Appends token to the text, starting a new line before it when the line
// would grow beyond the limit.
void AppendToken(std::string& text, std::size_t& column, const std::string& token) {
  // The 1 is the blank between tokens. At column 75 "Nf3" still fits, as 75 + 1 + 3 = 79, while
  // "Nxf3" starts a new line.
  if (column > 0 && column + 1 + token.size() > LineLimit) {
    text += '\n';
    column = 0;
  } else if (column > 0) {
    text += ' ';
    ++column;
  }
  text += token;
  column += token.size();
}

// Reverses the unescaping in ReadTag, so a value keeps its quotes and backslashes when written and
// read again.
std::string Escaped(const std::string& value) {
  std::string text;
  for (const char c : value) {
    if (c == '"' || c == '\\') text += '\\';
    text += c;
  }
  return text;
}

}  // namespace

const std::string* FindTag(const PgnGame& game, std::string_view name) {
  for (const auto& [tag, value] : game.tags) {
    if (tag == name) return &value;
  }
  return nullptr;
}

bool ReadFirstGame(std::string_view text, PgnGame& game, std::string& error) {
  game = PgnGame{};
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a byte-order mark of UTF-8 files
  Reader reader(text);
  int depth = 0;  // of variations
  bool inMoves = false;
  bool any = false;
  while (!reader.AtEnd()) {
    const char c = reader.Peek();
    if (c == '%' && reader.AtLineStart()) {
      reader.SkipLine();
    } else if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') {
      reader.Take();
    } else if (c == '[' && depth == 0) {
      // A game that has no result token ends here and keeps the result "*".
      if (inMoves) break;  // the tags of the next game
      if (!ReadTag(reader, game, error)) return false;
      any = true;
    } else if (c == '{') {
      while (!reader.AtEnd() && reader.Peek() != '}') reader.Take();
      if (reader.AtEnd()) {
        error = reader.Where() + "a comment is not closed with }";
        return false;
      }
      reader.Take();
    } else if (c == ';') {
      reader.SkipLine();
    } else if (c == '(') {
      reader.Take();
      ++depth;
      inMoves = true;
    } else if (c == ')') {
      if (depth == 0) {
        error = reader.Where() + "a ) without its (";
        return false;
      }
      reader.Take();
      --depth;
    } else if (c == '$') {
      reader.Take();
      while (!reader.AtEnd() && reader.Peek() >= '0' && reader.Peek() <= '9') reader.Take();
    } else if (c == '.' || c == '!' || c == '?') {
      reader.Take();
    } else if (IsSymbolStart(c) || c == '*' || c == '-') {
      // A '*' is complete by itself. A '-' may start a token so that "--" can be reported as a
      // null move.
      std::string token(1, reader.Take());
      if (c != '*') {
        while (!reader.AtEnd() && IsSymbolChar(reader.Peek())) token += reader.Take();
      }
      inMoves = true;
      any = true;
      // Drops move numbers, and inside a variation each token, so that a result written there does
      // not end the game.
      if (depth > 0 || IsNumber(token)) continue;
      if (IsResult(token)) {
        game.result = token;
        return true;
      }
      if (token == "--" || token == "Z0" || token == "0000") {
        error = reader.Where() + "the null move '" + token + "' cannot be recorded";
        return false;
      }
      game.moves.push_back(token);
    } else {
      error = reader.Where() + "unexpected character '" + std::string(1, c) + "'";
      return false;
    }
  }
  if (depth > 0) {
    error = reader.Where() + "a variation is not closed with )";
    return false;
  }
  // Tags alone make a game, one with no moves; a text of only blanks and comments does not.
  if (!any) {
    error = "no game found";
    return false;
  }
  return true;
}

std::string WriteGame(const PgnGame& game, bool firstMoveBlack) {
  std::string text;
  for (const auto& [name, value] : game.tags) text += "[" + name + " \"" + Escaped(value) + "\"]\n";
  text += '\n';
  std::size_t column = 0;
  // Counts half-moves from White's first: 0 is "1.", 1 is Black's reply and 2 is "2.". Starting at
  // 1, a game begun by Black reads "1... e5 2. Nf3".
  int half = firstMoveBlack ? 1 : 0;
  for (std::size_t i = 0; i < game.moves.size(); ++i, ++half) {
    const std::string number = std::to_string(half / 2 + 1);
    if (half % 2 == 0) {
      // Number and move form one token, so a line break cannot part them.
      AppendToken(text, column, number + ". " + game.moves[i]);
    } else if (i == 0) {
      AppendToken(text, column, number + "... " + game.moves[i]);
    } else {
      AppendToken(text, column, game.moves[i]);
    }
  }
  AppendToken(text, column, game.result);
  return text + "\n\n";
}

}  // namespace chess::convert
