// Runs the program body on the headless device with the keys of a file and
// writes the screen it ends on as a PNG: what the window must show after the
// same keys.
// Usage: window_reference <keys file> <picture.png>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "control/mainloop.h"
#include "platform/headless/headless.h"
#include "platform/program_exit.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: window_reference <keys file> <picture.png>\n");
    return 2;
  }
  std::ifstream file(argv[1], std::ios::binary);
  if (!file) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 2;
  }
  const std::string keys{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  chess::platform::headless::Use();
  chess::platform::headless::PushKeys(keys);
  try {
    chess::RunProgram();
  } catch (const chess::platform::ProgramExit& exit) {
    // The program ends when it waits for a key after the last one.
    if (exit.status != 0) {
      std::fprintf(stderr, "the program ended with status %d\n", exit.status);
      return 1;
    }
  }
  if (!chess::platform::headless::WritePng(argv[2])) {
    std::fprintf(stderr, "cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
