// Runs a scripted protocol session in-process: the lines go through a pipe,
// with pauses where the script asks for them, and the answers are collected.
#pragma once

#include <string>
#include <vector>

namespace ucitest {

struct Step {
  std::string line;
  int pauseMs = 0;         // waited before the line is sent
  int afterBestmoves = 0;  // the line waits until this many bestmove answers came
};

struct Answer {
  std::string line;
  int stepsSent;  // script lines handed to the pipe when the answer came
};

// Runs the session on the script; the input ends after the last line.
std::vector<Answer> RunScript(const std::vector<Step>& script);
// Only the answer lines.
std::vector<std::string> Lines(const std::vector<Step>& script);

// The answers that start with prefix.
std::vector<std::string> Starting(const std::vector<std::string>& lines, const std::string& prefix);
// The word behind key in line ("" when absent).
std::string Field(const std::string& line, const std::string& key);
// Everything behind " pv " in line.
std::string Pv(const std::string& line);

}  // namespace ucitest
