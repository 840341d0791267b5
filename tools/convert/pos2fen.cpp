#include <ostream>

#include "converters.h"
#include "hostfiles.h"
#include "notation/fen.h"
#include "positionstate.h"

namespace chess::convert {

// The position of a ".pos" file as FEN: castling rights as the program
// derives them on loading, no en-passant square.
int RunPos2Fen(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 1) {
    err << "usage: pos2fen FILE.pos\n";
    return ExitBadInput;
  }
  const std::string& path = args[0];
  std::vector<uint8_t> bytes;
  std::string error;
  const ReadResult read = ReadHostFile(path, PositionFileSize, bytes, error);
  if (read == ReadResult::Failed) {
    err << "pos2fen: " << error << '\n';
    return ExitIoFailure;
  }
  if (read == ReadResult::TooLarge || bytes.size() != PositionFileSize) {
    err << "pos2fen: " << path << " is not a position file: it must have " << PositionFileSize << " bytes\n";
    return ExitBadInput;
  }
  if (!LoadPositionBytes(std::span<const uint8_t, PositionFileSize>(bytes.data(), PositionFileSize), error)) {
    err << "pos2fen: " << path << " is not a valid position file: " << error << '\n';
    return ExitBadInput;
  }
  out << fen::PositionToFen() << '\n';
  return ExitOk;
}

}  // namespace chess::convert
