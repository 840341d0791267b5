/*
 * Decides whether a game file's bytes can be loaded by placing them on the live board and record
 * and replaying the stored moves. CheckGameFile tests squares, side and record end before it
 * touches any state, then works under a SavedState whose destructor restores it on each later
 * return. PutGameFile places the start both for this trial and for the real load, so the two
 * agree.
 */
#include "screen/gamecheck.h"

#include <array>

#include "board/position.h"
#include "control/legality.h"
#include "control/record.h"
#include "screen/checkposition.h"
#include "screen/positionfile.h"

namespace chess {

namespace {

RecordEntry EntryOf(std::span<const uint8_t, GameFileSize> bytes, int index) {
  return DecodeEntry(bytes.data() + RecordOffset + RecordEntryBytes * index);
}

// What the check changes, put back afterwards.
struct SavedState {
  // The initialisers copy the state at construction, so the object must exist before the first
  // decode.
  PositionSnapshot position = TakeSnapshot();
  std::array<RecordEntry, RecordSize> record = GameRecord;
  int16_t recordPos = RecordPos;
  int16_t recordEnd = RecordEnd;
  int16_t recordStart = RecordStart;
  MoveList rootMoves = RootMoves;
  int16_t rootCount = RootCount;
  std::array<int16_t, MoveListSize> rootOrder = RootOrder;

  ~SavedState() {
    RestoreSnapshot(position);
    GameRecord = record;
    RecordPos = recordPos;
    RecordEnd = recordEnd;
    RecordStart = recordStart;
    RootMoves = rootMoves;
    RootCount = rootCount;
    RootOrder = rootOrder;
  }
};

// The castling rights and en-passant pawn of the first entry, against the
// start position on the board: a right needs its king and rook at home, the
// pawn must just have made a double step.
bool FitsStartPosition(const RecordEntry& first) {
  const std::array<uint8_t, 2> placed = castlingRights;
  for (const uint8_t colour : {White, Black}) {
    // Leaves the bits the entry claims but the placement does not support. Fewer rights than the
    // placement allows are accepted, since a king or rook may have moved and returned.
    if ((first.castlingBefore[colour] & ~placed[colour]) != 0) return false;
  }
  return first.enPassantBefore == 0 || IsPlausibleEnPassantPawn(first.enPassantBefore);
}

bool SameStoredState(const RecordEntry& stored, const RecordEntry& written) {
  return stored.captured == written.captured && stored.castlingBefore == written.castlingBefore &&
         stored.enPassantBefore == written.enPassantBefore;
}

}  // namespace

PositionFault PutGameFile(std::span<const uint8_t, GameFileSize> bytes) {
  DecodeBoardAndSide(bytes.first<PositionFileSize>());
  for (int i = 0; i < RecordSize; ++i) GameRecord[i] = EntryOf(bytes, i);
  RecordEnd = GetInt16(bytes.data() + RecordEndOffset);
  // White's moves have even indexes and Black's odd ones, so a game that Black begins starts at
  // entry 1.
  const int16_t start = sideToMove == Black ? 1 : 0;
  lastTarget = {0, 0};
  if (RecordEnd > start) {
    castlingRights = GameRecord[start].castlingBefore;
    enPassantPawn = GameRecord[start].enPassantBefore;
  } else {
    DeriveCastlingRights();
    enPassantPawn = 0;
  }
  RecordStart = RecordPos = start;
  return CheckLoadedPosition();
}

GameCheck CheckGameFile(std::span<const uint8_t, GameFileSize> bytes) {
  if (!IsValidBoardAndSide(bytes.first<PositionFileSize>())) return {GameFault::Squares};
  const int16_t start = bytes[BoardBytes] == Black ? 1 : 0;
  const int16_t end = GetInt16(bytes.data() + RecordEndOffset);
  // Keeps the replay index inside the record; end equal to start is an empty record and is
  // accepted.
  if (end < start || end > RecordSize) return {GameFault::RecordEnd};

  const SavedState saved;
  DecodeBoardAndSide(bytes.first<PositionFileSize>());
  DeriveCastlingRights();
  // Must come before PutGameFile, which replaces the derived castling rights with those of the
  // entry under test.
  if (end > start && !FitsStartPosition(EntryOf(bytes, start))) return {GameFault::StartState};
  switch (PutGameFile(bytes)) {
    case PositionFault::None:
      break;
    case PositionFault::KingCapturable:
      return {GameFault::KingCapturable};
    default:
      return {GameFault::PieceSet};
  }

  for (int16_t i = start; i < end; ++i) {
    // Read from the file's bytes, not from GameRecord, because playing the move writes
    // GameRecord[i] anew and the two are then compared.
    const RecordEntry stored = EntryOf(bytes, i);
    if (!GenerateLegalRootMoves() || !IsLegalRootMove(stored.move)) return {GameFault::IllegalMove, i};
    PlayMoveUndrawn(stored.move);
    if (!SameStoredState(stored, GameRecord[i])) return {GameFault::EntryMismatch, i};
  }
  return {};
}

}  // namespace chess
