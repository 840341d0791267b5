// Host files of the converters: bounded reads and atomic writes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace chess::convert {

// Exit statuses shared by the converters.
constexpr int ExitOk = 0;
constexpr int ExitIoFailure = 1;
constexpr int ExitBadInput = 2;

enum class ReadResult { Ok, Failed, TooLarge };

// Reads the whole file at path into bytes, unless it holds more than limit
// bytes (TooLarge, nothing kept). Failed carries the reason in error.
ReadResult ReadHostFile(const std::string& path, std::size_t limit, std::vector<uint8_t>& bytes,
                        std::string& error);

// Writes bytes to a temporary file in the folder of path, flushes it and
// renames it over path, so that path holds either its old contents or all of
// the new ones. False with the reason in error.
bool WriteHostFileAtomically(const std::string& path, std::span<const uint8_t> bytes, std::string& error);

}  // namespace chess::convert
