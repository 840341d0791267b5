// Announcing the end of the game: the side to move has no legal move.
#pragma once

namespace chess {

// "Schachmatt!" or "Patt!      " on row 22, "n = neue Partie" on row 23.
void ShowGameEnd();

}  // namespace chess
