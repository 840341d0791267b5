// One fuzz input of each chess harness. Each returns an empty text when the
// run kept every property it checks, otherwise what went wrong; crashes and
// out-of-bounds accesses are left to the sanitizers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace chess::fuzz {

// The bytes are a position file "a:x.pos", loaded through the load dialog;
// then the moves are regenerated and a few legal moves played and taken back,
// chosen by the bytes beyond the file's 241 (which the loader ignores).
std::string RunPositionFileInput(const uint8_t* data, std::size_t size);

// The bytes are a game file "a:x.gam", loaded through the load dialog; then
// the record is replayed from its start, each entry a legal move that is
// written again as stored, and taken back; then the record commands and the
// legal moves chosen by the bytes beyond the file's 2655 are played and taken
// back. Neither file harness may end at "Fehler in checkmoves!".
std::string RunGameFileInput(const uint8_t* data, std::size_t size);

// The bytes choose a bounded script of keys, lines and commands for the whole
// program body at a low level (see ProgramScript).
std::string RunProgramInput(const uint8_t* data, std::size_t size);
std::string ProgramScript(const uint8_t* data, std::size_t size);

// The bytes are a FEN for the perft tool's reader and for the position
// command of chess-uci.
std::string RunFenInput(const uint8_t* data, std::size_t size);

// The bytes are protocol lines for a whole chess-uci session.
std::string RunUciInput(const uint8_t* data, std::size_t size);

}  // namespace chess::fuzz
