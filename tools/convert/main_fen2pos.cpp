#include "converters.h"

int main(int argc, char** argv) {
  return chess::convert::RunConverter("fen2pos", chess::convert::RunFen2Pos, argc, argv);
}
