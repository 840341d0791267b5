// Host errors as DOS error codes.
#pragma once

#include <string>
#include <string_view>

namespace chess::platform {

// DOS error codes the file layer reports beyond the mapped host errors.
constexpr int DosInvalidHandle = 6;
constexpr int DosWriteFault = 29;
// A read that ends before the requested size (end of file).
constexpr int DosReadFault = 30;
// No more room for the bytes written: a full disk, or a file-size limit.
constexpr int DosDiskFull = 39;

// The DOS error code for a host errno; writing tells apart write and read
// faults of the device.
int DosErrorCode(int hostError, bool writing);

// The message of a failed file operation: "Open : pset.dat. Dos Error Code 2".
std::string DosFileMessage(std::string_view operation, std::string_view dosName, int code);

// Ends the program with the message of a failed file operation.
[[noreturn]] void EndWithDosFileError(std::string_view operation, std::string_view dosName, int code);

}  // namespace chess::platform
