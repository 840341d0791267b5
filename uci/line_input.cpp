/*
 * Cuts the bytes of a file descriptor into protocol lines. ReadSome makes at most one read and
 * appends to the buffer, while TakeLine reads nothing and works on what is buffered, so Poll or
 * WaitLine has to bring the bytes in. The offsets begin and scanned and the flag dropping carry a
 * half-received line from one call to the next.
 */
#include "line_input.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace chess::uci {

namespace {

constexpr std::size_t ChunkSize = 65536;

}  // namespace

void LineInput::ReadSome(int timeoutMs) {
  if (ended) return;
  pollfd request{fd, POLLIN, 0};
  const int ready = poll(&request, 1, timeoutMs);
  // A signal ended the wait, not the input, so WaitLine simply calls again.
  if (ready < 0 && errno == EINTR) return;
  if (ready < 0) {
    ended = true;
    return;
  }
  if (ready == 0) return;
  // Taken lines leave the front once they are half the buffer: each byte is
  // moved a bounded number of times.
  if (begin > 0 && begin * 2 >= buffer.size()) {
    buffer.erase(0, begin);
    begin = 0;
  }
  const std::size_t old = buffer.size();
  buffer.resize(old + ChunkSize);
  const ssize_t got = read(fd, buffer.data() + old, ChunkSize);
  buffer.resize(old + (got > 0 ? std::size_t(got) : 0));
  if (got < 0 && (errno == EINTR || errno == EAGAIN)) return;
  if (got <= 0) {
    ended = true;
    return;
  }
}

void LineInput::Poll() { ReadSome(0); }

bool LineInput::TakeDropped() {
  if (dropped == 0) return false;
  --dropped;
  return true;
}

bool LineInput::TakeLine(std::string& line) {
  for (;;) {
    const char* start = buffer.data() + begin;
    const std::size_t available = buffer.size() - begin;
    // The search resumes behind the bytes already searched, so a line arriving in many pieces is
    // not scanned again from its start.
    const void* feed = std::memchr(start + scanned, '\n', available - scanned);
    if (dropping) {
      // Nothing of the long line is kept; its line feed (or the end of the
      // input) closes it.
      scanned = 0;
      if (feed == nullptr) {
        // The part received so far goes at once, and dropping stays set for the next read.
        buffer.resize(begin);
        if (!ended) return false;
      } else {
        buffer.erase(begin, std::size_t(static_cast<const char*>(feed) - start) + 1);
      }
      dropping = false;
      ++dropped;
      continue;
    }
    if (feed == nullptr) {
      scanned = available;
      if (available > MaxLineLength) {
        dropping = true;
        continue;
      }
      if (!ended || available == 0) return false;
    }
    const std::size_t length =
        feed == nullptr ? available : std::size_t(static_cast<const char*>(feed) - start);
    if (length > MaxLineLength) {
      dropping = true;
      continue;
    }
    line.assign(start, length);
    // A last line without a line feed has no extra byte to skip.
    begin += feed == nullptr ? length : length + 1;
    scanned = 0;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
      line.pop_back();
    return true;
  }
}

bool LineInput::WaitLine(std::string& line) {
  while (!TakeLine(line)) {
    if (ended) return false;
    ReadSome(-1);
  }
  return true;
}

}  // namespace chess::uci
