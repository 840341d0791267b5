// The four tables in memory, the lookup of a position and the reading of the table files.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace endgamebase {

inline constexpr int kBlockSize = 2048;
inline constexpr int kBlockCount = 64;

// Stored values besides the distances: any negative value is an illegal
// position; kPieceCaptured in a White-to-move mate table ends the analysis as
// a draw; kPromoteToRook in the KBK White-to-move table with the pawn on
// rank 8 makes the pawn a rook (any other value there: a queen).
inline constexpr int8_t kPieceCaptured = 127;
inline constexpr int8_t kPromoteToRook = -2;

// Block WK holds the byte 64 x WP + BK of every position with the white piece on files a-d.
using Block = std::array<int8_t, kBlockSize>;
using Table = std::array<std::unique_ptr<Block>, kBlockCount>;

inline Table MateTableWhite;
inline Table MateTableBlack;
inline Table PromotionTableWhite;
inline Table PromotionTableBlack;

// The folders tables are looked for in: TableFolder (empty for the current
// directory), then the spare folders in order; the program sets these to its
// installed data folders, tests leave them empty. All eight tables come from
// the first of them that holds any of the eight.
inline std::string TableFolder;
inline std::vector<std::string> SpareTableFolders;

// A table file that is missing, unreadable or too short; the text names the file.
struct TableFileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Value of a position, after mirroring the files when the white piece stands on files e-h.
int8_t LookupValue(const Table& table, uint8_t wk, uint8_t wp, uint8_t bk);

// Allocates the 4 x 64 blocks once; later calls keep the blocks already there.
void AllocateTables();

// Reads record k of each file into block k of its table, from the folder
// that holds the tables; throws TableFileError, also when that folder lacks
// one of the eight.
void LoadTablePair(const std::string& whiteFile, const std::string& blackFile, Table& whiteTable,
                   Table& blackTable);

}  // namespace endgamebase
