#include "screen/diagram.h"

#include "board/position.h"
#include "screen/filedialog.h"
#include "screen/layout.h"
#include "screen/setup.h"
#include "screen/text.h"

namespace chess {

namespace {

// Indexed by kind 0 (empty) to 6 (king).
constexpr std::array<char, 7> whiteOnDark = {'y', '!', '"', '#', '$', '%', '&'};
constexpr std::array<char, 7> whiteOnLight = {'x', '1', '2', '3', '4', '5', '6'};
constexpr std::array<char, 7> blackOnDark = {'y', 'Q', 'W', 'E', 'R', 'T', 'Z'};
constexpr std::array<char, 7> blackOnLight = {'x', 'q', 'w', 'e', 'r', 't', 'z'};

// a1 (row 2, column 1) is dark: row + column odd.
char SquareCharacter(int row, int column) {
  const SquareContent content = board[10 * row + column];
  const bool dark = (row + column) % 2 == 1;
  const int kind = content.kind <= King ? content.kind : 0;
  if (content.colour == Black) return dark ? blackOnDark[kind] : blackOnLight[kind];
  return dark ? whiteOnDark[kind] : whiteOnLight[kind];
}

}  // namespace

std::array<char, DiagramSize> BuildDiagram() {
  std::array<char, DiagramSize> text{};
  std::size_t at = 0;
  for (int row = 9; row >= 2; --row) {
    for (int column = 1; column <= 8; ++column) text[at++] = SquareCharacter(row, column);
    text[at++] = '\r';
    text[at++] = '\n';
  }
  return text;
}

// The bytes are built before the dialog; afterwards the set-up's header is
// written again for its next prompt.
void SaveAsciiDiagram() {
  const std::array<char, DiagramSize> text = BuildDiagram();
  const auto name = AskSaveName("ASCII-DATEI ABSPEICHERN", ".asc");
  if (!name) return;
  SaveOrReport(*name, {{text.data(), text.size()}});

  ShowSetUpTitle();
}

}  // namespace chess
