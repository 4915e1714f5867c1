// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace rv::cli {

// From here on, command lines read on a terminal are edited with libedit, with a history kept
// for the session.
void useTerminalLineEditing();

} // namespace rv::cli
