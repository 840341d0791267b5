#include "platform/dos/dos_errors.h"

#include <cerrno>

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

}  // namespace chess::platform
