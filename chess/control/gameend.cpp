/*
 * Tells mate from stalemate by testing whether the king of the side to move is attacked; callers
 * come here with RootCount 0.
 */
#include "control/gameend.h"

#include "board/attack.h"
#include "board/position.h"
#include "screen/layout.h"
#include "screen/text.h"

namespace chess {

void ShowGameEnd() {
  GotoCell(2, PanelRow + 2);
  if (IsAttacked(kingSquare[sideToMove], sideNotToMove)) {
    WriteText("Schachmatt!");
  } else {
    WriteText("Patt!      ");
  }
  ClearToLineEnd();
  GotoCell(2, PanelRow + 3);
  WriteText("n = neue Partie");
  ClearToLineEnd();
}

}  // namespace chess
