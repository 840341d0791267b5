#include "game_repetition.h"

#include <algorithm>
#include <array>

#include "board/position.h"
#include "board/repetition.h"

namespace chess::uci {

namespace {

// Only this many of the latest positions are kept.
constexpr std::size_t MaxGamePositions = 256;

constexpr uint64_t SplitMix(uint64_t& state) {
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Random words per square, piece kind and colour; then the side to move,
// the castling rights and the en-passant pawn's square.
struct KeyTables {
  std::array<std::array<uint64_t, 16>, BoardSize> piece{};
  uint64_t black = 0;
  std::array<std::array<uint64_t, 4>, 2> castling{};
  std::array<uint64_t, BoardSize> enPassant{};
};

constexpr KeyTables MakeKeyTables() {
  KeyTables tables;
  uint64_t state = 0x1234'5678'9ABC'DEF0ull;
  for (auto& square : tables.piece) {
    for (uint64_t& word : square) word = SplitMix(state);
  }
  tables.black = SplitMix(state);
  for (auto& side : tables.castling) {
    for (uint64_t& word : side) word = SplitMix(state);
  }
  for (uint64_t& word : tables.enPassant) word = SplitMix(state);
  return tables;
}

constexpr KeyTables keyTables = MakeKeyTables();

// The sorted keys the test looks in, and the material the root and every
// position without a capture on the way from it have.
std::array<uint64_t, MaxGamePositions> sortedKeys{};
std::size_t keyCount = 0;
int16_t rootMaterial = 0;
uint8_t rootSide = 0;

bool OnBoardIsGamePosition() {
  // A capture on the way from the root changes the material: no key needed.
  const int16_t expected = sideToMove == rootSide ? rootMaterial : int16_t(-rootMaterial);
  if (material != expected) return false;
  return std::binary_search(sortedKeys.begin(), sortedKeys.begin() + keyCount, PositionKey());
}

}  // namespace

uint64_t PositionKey() {
  uint64_t key = sideToMove == Black ? keyTables.black : 0;
  for (int rank = 0; rank < 8; ++rank) {
    for (int file = 0; file < 8; ++file) {
      const int square = SquareOf(file + 1, rank + 1);
      const SquareContent content = board[square];
      if (content.kind != Empty)
        key ^= keyTables.piece[square][(content.kind & 7) | (content.colour == Black ? 8 : 0)];
    }
  }
  for (int side = 0; side < 2; ++side) key ^= keyTables.castling[side][castlingRights[side] & 3];
  if (enPassantPawn > 0 && enPassantPawn < BoardSize) key ^= keyTables.enPassant[enPassantPawn];
  return key;
}

void AddGamePosition(GamePositions& positions, bool irreversible) {
  if (irreversible) positions.keys.clear();
  if (positions.keys.size() >= MaxGamePositions) positions.keys.erase(positions.keys.begin());
  positions.keys.push_back(PositionKey());
  positions.rootMaterial = material;
  positions.rootSide = sideToMove;
}

void StartGamePositionTest(const GamePositions& positions) {
  keyCount = std::min(positions.keys.size(), MaxGamePositions);
  std::copy(positions.keys.end() - std::ptrdiff_t(keyCount), positions.keys.end(), sortedKeys.begin());
  std::sort(sortedKeys.begin(), sortedKeys.begin() + keyCount);
  rootMaterial = positions.rootMaterial;
  rootSide = positions.rootSide;
  gamePositionTest = keyCount > 0 ? OnBoardIsGamePosition : nullptr;
}

void StopGamePositionTest() {
  gamePositionTest = nullptr;
  keyCount = 0;
}

}  // namespace chess::uci
