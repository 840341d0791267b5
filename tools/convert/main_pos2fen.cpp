/*
 * Entry point that gives RunConverter the help texts and RunPos2Fen, whose printed line counts as
 * success only if standard output accepts it.
 */
#include "converters.h"

namespace {

const chess::cli::ToolInfo tool{
    "pos2fen", "FILE.pos", "Prints the position of a position file of chess as FEN.",
    "Castling rights follow from where the kings and rooks stand; there is no en-passant\n"
    "square.\n\n"
    "Exit status: 0 on success, 2 for a wrong argument or bad input, 1 when a file cannot\n"
    "be read or written.\n"};

}  // namespace

int main(int argc, char** argv) {
  return chess::convert::RunConverter(tool, chess::convert::RunPos2Fen, argc, argv);
}
