// Start-up and the main menu of the endgame table browser.
#pragma once

#include <iosfwd>

#include "console.h"

namespace endgamebase {

// The size of the menu: the smallest terminal, in columns and rows, that shows it unbroken.
int MenuColumns();
int MenuRows();

// Allocates and loads the promotion tables, then runs the menu until a key other than 1-3;
// returns the exit status.
int RunProgram();

// The whole program on the given input and output; returns the exit status: 0 when the menu
// or the end of input ends it, 1 after a table file error (its message goes to `errors`).
int RunEndgamebase(InputSource& input, std::ostream& output, std::ostream& errors, bool clearsScreen);

}  // namespace endgamebase
