/*
 * Translates host errno values into DOS error codes and builds the message with which a failed
 * file operation ends the program.
 */
#include "platform/dos/dos_errors.h"

#include <cerrno>

#include "platform/program_exit.h"

namespace chess::platform {

int DosErrorCode(int hostError, bool writing) {
  switch (hostError) {
    case ENOENT:
      return 2;  // file not found
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return 3;  // path not found
    case EMFILE:
    case ENFILE:
      return 4;  // too many open files
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
    case EEXIST:
      return 5;  // access denied
    case EBADF:
      return DosInvalidHandle;
    case ENOMEM:
      return 8;  // insufficient memory
    // A full disk, an exhausted quota and a file-size limit all mean that the bytes found no room.
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return DosDiskFull;
    case EIO:
      return writing ? DosWriteFault : DosReadFault;
    default:
      return 31;  // general failure
  }
}

std::string DosFileMessage(std::string_view operation, std::string_view dosName, int code) {
  // The operation brings its own separator: "RdBin : ", "logo.dat" and 30 give "RdBin : logo.dat.
  // Dos Error Code 30".
  std::string message(operation);
  message += dosName;
  message += ". Dos Error Code ";
  message += std::to_string(code);
  return message;
}

// Does not return, so callers such as ReadHostFile carry on below the call without a check.
void EndWithDosFileError(std::string_view operation, std::string_view dosName, int code) {
  EndProgramWithMessage(DosFileMessage(operation, dosName, code));
}

}  // namespace chess::platform
