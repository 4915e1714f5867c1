// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The object WScript.Shell's Exec gives: a program running beside the script, with its
// standard output and error as TextStreams to read and its standard input as one to write
// (text in the system's encoding, lines ended with LF). Status is 0 while it runs and 1 once it
// has ended; ExitCode is its exit status then. A program still running when the script lets
// go of the object is ended.

#include "vbscript/dispatch.h"
#include "vbscript/shell_process.h"

namespace rv::vbs::shell {

// Error -2147024894 when the program cannot start.
Ref<Dispatch> exec(const ProgramCall& call);

} // namespace rv::vbs::shell
