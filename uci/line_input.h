// Protocol lines from a file descriptor, read without blocking while the
// engine searches and with blocking between searches. A line longer than
// MaxLineLength is dropped as it arrives, so memory stays bounded and the
// time linear in the input, whatever its lines.
#pragma once

#include <cstddef>
#include <string>

namespace chess::uci {

constexpr std::size_t MaxLineLength = std::size_t(1) << 20;
constexpr const char* DroppedLineNotice = "info string a line longer than 1048576 bytes was ignored";

class LineInput {
 public:
  explicit LineInput(int fd) : fd(fd) {}

  // Reads what has arrived, without waiting.
  void Poll();
  // Takes the next complete line (the last one may lack its line feed at the
  // end of input); false when there is none yet.
  bool TakeLine(std::string& line);
  // Waits for the next line; false at the end of input.
  bool WaitLine(std::string& line);
  bool AtEnd() const { return ended && begin == buffer.size() && !dropping; }
  // True once for every line dropped for its length.
  bool TakeDropped();

 private:
  // One read(); waits up to timeoutMs (-1: no limit) for data.
  void ReadSome(int timeoutMs);

  int fd;
  // Unread input is buffer[begin...]; buffer[begin, begin + scanned) holds
  // no line feed.
  std::string buffer;
  std::size_t begin = 0;
  std::size_t scanned = 0;
  // The line being read is too long: its bytes are dropped up to its end.
  bool dropping = false;
  int dropped = 0;
  bool ended = false;
};

}  // namespace chess::uci
