#include <array>
#include <ostream>

#include "board/position.h"
#include "converters.h"
#include "hostfiles.h"
#include "notation/fen.h"
#include "positionstate.h"

namespace chess::convert {

// A FEN position as a ".pos" file. The file keeps only the board and the side
// to move: the program derives the castling rights from the placement and
// knows no en-passant pawn, so where the FEN says otherwise a note tells so.
int RunFen2Pos(const Arguments& args, std::ostream& /*out*/, std::ostream& err) {
  if (args.size() != 2) {
    err << "usage: fen2pos \"FEN\" FILE.pos\n";
    return ExitBadInput;
  }
  std::string error;
  if (!fen::LoadFen(args[0], error)) {
    err << "fen2pos: bad FEN: " << error << '\n';
    return ExitBadInput;
  }
  const std::array<uint8_t, 2> givenRights = castlingRights;
  const int16_t givenEnPassant = enPassantPawn;
  std::array<uint8_t, PositionFileSize> bytes{};
  EncodeBoardAndSide(bytes);
  if (!LoadPositionBytes(bytes, error)) {
    err << "fen2pos: bad FEN: " << error << '\n';
    return ExitBadInput;
  }
  if (givenRights != castlingRights) {
    err << "fen2pos: note: the program derives the castling rights from the placement of kings and rooks\n";
  }
  if (givenEnPassant != 0) err << "fen2pos: note: a position file keeps no en-passant square\n";

  if (!WriteHostFileAtomically(args[1], bytes, error)) {
    err << "fen2pos: " << error << '\n';
    return ExitIoFailure;
  }
  return ExitOk;
}

}  // namespace chess::convert
