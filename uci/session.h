// The protocol loop of chess-uci.
#pragma once

#include <string>
#include <vector>

#include "uci_device.h"

namespace chess::uci {

// "chess-uci" and the release.
std::string EngineName();

// An option of the protocol as the handshake declares it, and what it does.
struct OptionInfo {
  std::string name;
  bool spin;  // else a check box
  std::string defaultValue;
  int64_t min;
  int64_t max;
  std::string meaning;
};

// The options in the order of the handshake.
std::vector<OptionInfo> EngineOptions();

// Speaks the protocol on the lines read from inputFd until "quit" or the end
// of the input; every answer goes to out as one line without line feed.
// Starts from the program's start settings; bad input is never fatal.
void RunSession(int inputFd, const LineSink& out);

// Searches the benchmark positions at a fixed depth; the last line gives
// the total nodes and the nodes per second.
void RunBench(const LineSink& out);

}  // namespace chess::uci
