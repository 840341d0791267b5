/*
 * Entry point that joins the help texts to RunPgn2Gam; RunConverter answers the standard options
 * first and returns the status the process exits with.
 */
#include "converters.h"

namespace {

const chess::cli::ToolInfo tool{
    "pgn2gam", "FILE.pgn FILE.gam",
    "Turns the main line of the first game of a PGN file (at most 201 half-moves) into\n"
    "a game file that chess loads with its command f.",
    ""
    "Exit status: 0 on success, 2 for a wrong argument or bad input, 1 when a file cannot\n"
    "be read or written.\n"};

}  // namespace

int main(int argc, char** argv) {
  return chess::convert::RunConverter(tool, chess::convert::RunPgn2Gam, argc, argv);
}
