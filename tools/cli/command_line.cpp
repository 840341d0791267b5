/*
 * Gives command-line tools their common help, version and usage-error answers.
 * AnswerStandardOptions scans the arguments before the tool does: a returned value is the exit
 * status to end with, an empty one means that the tool goes on with args.
 */
#include "command_line.h"

#include <algorithm>
#include <ostream>

#include "chess_build.h"

namespace chess::cli {

namespace {

// A lone "-" is an operand, not an option.
bool IsOption(std::string_view arg) { return arg.size() > 1 && arg[0] == '-'; }

void WriteHelp(const ToolInfo& tool, std::ostream& out) {
  out << "usage: " << tool.name << ' ' << tool.usage << '\n'
      << "       " << tool.name << " --help | --version\n\n"
      << tool.summary << '\n';
  if (!tool.details.empty()) out << '\n' << tool.details;
  // Details that already end in a newline get no second one.
  if (!tool.details.empty() && tool.details.back() != '\n') out << '\n';
}

}  // namespace

std::string_view Version() { return build::Version; }

int UsageError(const ToolInfo& tool, std::ostream& err) {
  err << "usage: " << tool.name << ' ' << tool.usage << '\n'
      << "Try '" << tool.name << " --help' for more information.\n";
  return ExitUsage;
}

std::optional<int> AnswerStandardOptions(const ToolInfo& tool, std::vector<std::string>& args,
                                         std::ostream& out, std::ostream& err) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Tested before IsOption, which would take "--" for an unknown option. The marker is removed
    // and whatever follows stays unchecked, even with a leading dash.
    if (arg == "--") {
      args.erase(args.begin() + static_cast<std::ptrdiff_t>(i));
      return std::nullopt;
    }
    if (!IsOption(arg)) continue;
    if (arg == "--help" || arg == "-h") {
      WriteHelp(tool, out);
      return 0;
    }
    if (arg == "--version") {
      // A tool without a version of its own reports that of the build.
      out << tool.name << ' ' << (tool.version.empty() ? Version() : tool.version) << '\n';
      return 0;
    }
    if (std::find(tool.options.begin(), tool.options.end(), arg) != tool.options.end()) continue;
    err << tool.name << ": unknown option '" << arg << "'\n";
    return UsageError(tool, err);
  }
  return std::nullopt;
}

}  // namespace chess::cli
