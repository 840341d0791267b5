#include "converters.h"

int main(int argc, char** argv) {
  return chess::convert::RunConverter("pos2fen", chess::convert::RunPos2Fen, argc, argv);
}
