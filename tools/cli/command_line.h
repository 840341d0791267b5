// The command-line conventions shared by the tools: --help and --version
// answered on the standard output with status 0, an unknown option or a wrong
// argument answered with the usage on the standard error and status 2.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace chess::cli {

constexpr int ExitUsage = 2;

struct ToolInfo {
  std::string_view name;
  std::string_view usage;                   // the arguments after the name, e.g. "FILE.pos"
  std::string_view summary;                 // one sentence on what the tool does
  std::string_view details;                 // further lines of the help, may be empty
  std::vector<std::string_view> options{};  // the tool's own options, e.g. "--divide"
  std::string_view version{};               // what --version gives when not Version()
};

// The version of the tools, the project's version.
std::string_view Version();

// Writes "usage: NAME USAGE" and a line pointing to --help to err; returns ExitUsage.
int UsageError(const ToolInfo& tool, std::ostream& err);

// Looks at the arguments (without the program name) before the tool runs.
// Answers --help and --version, or rejects an unknown option, and returns the
// exit status; returns nothing when the tool should run. "--" ends the options
// and is removed; "-" alone is an argument.
std::optional<int> AnswerStandardOptions(const ToolInfo& tool, std::vector<std::string>& args,
                                         std::ostream& out, std::ostream& err);

}  // namespace chess::cli
