#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <string_view>
#include <vector>

#include "chess_inputs.h"
#include "chess_state.h"
#include "scratch_drive.h"
#include "session.h"
#include "words.h"

namespace chess::fuzz {

namespace {

// Searches, perft runs and benches beyond these are taken out of the
// input, so that one input stays fast.
constexpr int MaxGoLines = 4;
constexpr int64_t MaxPerftDepth = 3;

bool InRange(std::string_view text, int64_t low, int64_t high) {
  int64_t value = 0;
  const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
  return status == std::errc() && end == text.data() + text.size() && value >= low && value <= high;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// Whether a line may stay: no deep perft, no level above 2, a selective depth
// of 1 to 4, a bench of depth 1 or 2 only, and at most MaxGoLines searches,
// perft runs and benches in all.
bool Allowed(std::string_view line, int& goLines) {
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
    line.remove_suffix(1);
  const std::vector<std::string_view> words = uci::Words(line);
  if (words.empty()) return true;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (words[i] == "perft" && (i + 1 == words.size() || !InRange(words[i + 1], 0, MaxPerftDepth)))
      return false;
  }
  // The benchmark searches at level 9 whatever the settings.
  if (words[0] == "bench" && !(words.size() == 2 && InRange(words[1], 1, 2))) return false;
  const bool perft = std::find(words.begin(), words.end(), "perft") != words.end();
  if ((words[0] == "go" || words[0] == "bench" || perft) && ++goLines > MaxGoLines) return false;
  if (words[0] == "setoption") {
    const std::string lower = Lower(line);
    if (lower.find("level") != std::string::npos) {
      const std::string_view value = words.back();
      if (value != "1" && value != "2") return false;
    }
    // Selective depth 0 leaves the node budget uncounted (see program_input).
    const std::string_view value = words.back();
    if (lower.find("selectivedepth") != std::string::npos && !InRange(value, 1, 4)) return false;
  }
  return true;
}

}  // namespace

// The session starts at level 9; a first line sets level 1.
std::string RunUciInput(const uint8_t* data, std::size_t size) {
  EnterScratchDrive();
  ResetChessState();
  std::string input = "setoption name Level value 1\n";
  int goLines = 0;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    if (Allowed(line, goLines)) {
      input += line;
      input += '\n';
    }
    start = end + 1;
  }

  static const int fd = memfd_create("uci-input", 0);
  if (fd < 0 || ftruncate(fd, 0) != 0 || pwrite(fd, input.data(), input.size(), 0) != ssize_t(input.size()) ||
      lseek(fd, 0, SEEK_SET) != 0) {
    return "cannot prepare the input";
  }
  std::size_t answers = 0;
  const uci::LineSink sink = [&answers](std::string_view) { ++answers; };
  uci::RunSession(fd, sink);
  return CheckBoardFrame();
}

}  // namespace chess::fuzz
