#include "converters.h"

int main(int argc, char** argv) {
  return chess::convert::RunConverter("gam2pgn", chess::convert::RunGam2Pgn, argc, argv);
}
