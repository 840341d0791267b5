/*
 * Entry point that pairs the help texts with RunGam2Pgn and leaves options, errors and the exit
 * status to RunConverter.
 */
#include "converters.h"

namespace {

const chess::cli::ToolInfo tool{
    "gam2pgn", "FILE.gam [FILE.pgn]",
    "Writes a game file of chess as PGN, to FILE.pgn or to the standard output.",
    ""
    "Exit status: 0 on success, 2 for a wrong argument or bad input, 1 when a file cannot\n"
    "be read or written.\n"};

}  // namespace

int main(int argc, char** argv) {
  return chess::convert::RunConverter(tool, chess::convert::RunGam2Pgn, argc, argv);
}
