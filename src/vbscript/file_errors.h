// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The script errors of failed file operations, from the system's error codes.

#include "vbscript/errors.h"

namespace rv::vbs {

// 61 for a full disk or a file-size limit, 70 for a refused access, `fallback` otherwise.
int fileErrorOf(int errorCode, int fallback);
// Raises the error of the last failed system call (errno).
[[noreturn]] void raiseLastFileError(int fallback);

} // namespace rv::vbs
