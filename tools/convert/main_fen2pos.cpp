/*
 * Entry point that supplies the help texts and passes the arguments to RunConverter, with
 * RunFen2Pos doing the work and its status becoming the exit status.
 */
#include "converters.h"

namespace {

const chess::cli::ToolInfo tool{
    "fen2pos", "\"FEN\" FILE.pos",
    "Writes the FEN position as a position file that chess loads with its command l.",
    "The file keeps the board and the side to move; an existing file is replaced only\n"
    "once the new one is complete.\n\n"
    "Exit status: 0 on success, 2 for a wrong argument or bad input, 1 when a file cannot\n"
    "be read or written.\n"};

}  // namespace

int main(int argc, char** argv) {
  return chess::convert::RunConverter(tool, chess::convert::RunFen2Pos, argc, argv);
}
