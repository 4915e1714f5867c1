// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbscript/file_errors.h"

#include <cerrno>

namespace rv::vbs {

int fileErrorOf(int errorCode, int fallback) {
    switch (errorCode) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return err::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
        return err::PermissionDenied;
    default:
        return fallback;
    }
}

void raiseLastFileError(int fallback) {
    raise(fileErrorOf(errno, fallback));
}

} // namespace rv::vbs
