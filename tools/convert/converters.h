// The four converters between the program's files and FEN/PGN. Each takes its
// command-line arguments (without the program name), writes its result to
// out or to a file and its messages to err, and returns the exit status:
// ExitOk, ExitBadInput (also for a wrong command line) or ExitIoFailure.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "command_line.h"

namespace chess::convert {

using Arguments = std::vector<std::string>;

// pos2fen FILE.pos
int RunPos2Fen(const Arguments& args, std::ostream& out, std::ostream& err);
// fen2pos "FEN" FILE.pos
int RunFen2Pos(const Arguments& args, std::ostream& out, std::ostream& err);
// gam2pgn FILE.gam [FILE.pgn]
int RunGam2Pgn(const Arguments& args, std::ostream& out, std::ostream& err);
// pgn2gam FILE.pgn FILE.gam
int RunPgn2Gam(const Arguments& args, std::ostream& out, std::ostream& err);

using Converter = int (*)(const Arguments&, std::ostream&, std::ostream&);

// Runs a converter on the headless device; a stop of the program's board code
// (a position beyond what it can handle) becomes a message and ExitBadInput.
int RunGuarded(const char* name, Converter converter, const Arguments& args, std::ostream& out,
               std::ostream& err);
// The converter as a program: --help and --version answered, arguments from
// the command line, results on the standard streams.
int RunConverter(const cli::ToolInfo& tool, Converter converter, int argc, char** argv);

}  // namespace chess::convert
