#include "line_input.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace chess::uci {

void LineInput::ReadSome(int timeoutMs) {
  if (ended) return;
  pollfd request{fd, POLLIN, 0};
  const int ready = poll(&request, 1, timeoutMs);
  if (ready < 0 && errno == EINTR) return;
  if (ready < 0) {
    ended = true;
    return;
  }
  if (ready == 0) return;
  char chunk[4096];
  const ssize_t got = read(fd, chunk, sizeof chunk);
  if (got < 0 && (errno == EINTR || errno == EAGAIN)) return;
  if (got <= 0) {
    ended = true;
    return;
  }
  buffer.append(chunk, static_cast<std::size_t>(got));
}

void LineInput::Poll() { ReadSome(0); }

bool LineInput::TakeLine(std::string& line) {
  const std::size_t end = buffer.find('\n');
  if (end == std::string::npos && !(ended && !buffer.empty())) return false;
  const std::size_t length = end == std::string::npos ? buffer.size() : end;
  line.assign(buffer, 0, length);
  buffer.erase(0, end == std::string::npos ? length : length + 1);
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
  return true;
}

bool LineInput::WaitLine(std::string& line) {
  while (!TakeLine(line)) {
    if (ended) return false;
    ReadSome(-1);
  }
  return true;
}

}  // namespace chess::uci
