// Protocol lines from a file descriptor, read without blocking while the
// engine searches and with blocking between searches.
#pragma once

#include <string>

namespace chess::uci {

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
  bool AtEnd() const { return ended && buffer.empty(); }

 private:
  // One read(); waits up to timeoutMs (-1: no limit) for data.
  void ReadSome(int timeoutMs);

  int fd;
  std::string buffer;
  bool ended = false;
};

}  // namespace chess::uci
