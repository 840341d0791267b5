#include "converters.h"

int main(int argc, char** argv) {
  return chess::convert::RunConverter("pgn2gam", chess::convert::RunPgn2Gam, argc, argv);
}
