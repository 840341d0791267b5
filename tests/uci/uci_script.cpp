/*
 * One thread writes the script into a pipe while the calling thread runs the session on the other
 * end and collects its answers. Two atomic counters link them: the writer waits on the bestmove
 * count, and each answer is stamped with the steps sent so far. The other functions filter those
 * answer lines or cut values out of them.
 */
#include "uci_script.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "session.h"

namespace ucitest {

std::vector<Answer> RunScript(const std::vector<Step>& script) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  std::atomic<int> sent{0};
  std::atomic<int> bestmoves{0};
  std::thread writer([&] {
    for (const Step& step : script) {
      while (bestmoves.load() < step.afterBestmoves)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      if (step.pauseMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(step.pauseMs));
      // Counted before the write, so that an answer to this very line already includes it in
      // stepsSent.
      ++sent;
      const std::string text = step.line + "\n";
      if (write(fds[1], text.data(), text.size()) != ssize_t(text.size())) break;
    }
    close(fds[1]);
  });
  std::vector<Answer> answers;
  const chess::uci::LineSink out = [&](std::string_view line) {
    answers.push_back({std::string(line), sent.load()});
    if (line.substr(0, 9) == "bestmove ") ++bestmoves;
  };
  chess::uci::RunSession(fds[0], out);
  writer.join();
  close(fds[0]);
  return answers;
}

std::vector<std::string> Lines(const std::vector<Step>& script) {
  std::vector<std::string> lines;
  for (const Answer& answer : RunScript(script)) lines.push_back(answer.line);
  return lines;
}

std::vector<std::string> Starting(const std::vector<std::string>& lines, const std::string& prefix) {
  std::vector<std::string> found;
  for (const std::string& line : lines) {
    if (line.compare(0, prefix.size(), prefix) == 0) found.push_back(line);
  }
  return found;
}

std::string Field(const std::string& line, const std::string& key) {
  const std::string marker = " " + key + " ";
  const std::size_t at = (" " + line).find(marker);
  if (at == std::string::npos) return "";
  // The search ran on the line with a space put in front, so positions are one too high. In "info
  // depth 5" the key depth gives at = 5 and start = 5 + 7 - 1 = 11, the digit.
  const std::size_t start = at + marker.size() - 1;
  const std::size_t end = line.find(' ', start);
  return line.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::string Pv(const std::string& line) {
  // The leading space keeps "multipv 1" from matching.
  const std::size_t at = line.find(" pv ");
  return at == std::string::npos ? "" : line.substr(at + 4);
}

}  // namespace ucitest
