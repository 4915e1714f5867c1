// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where a breakpoint can stand: the lines of a section's code on which a statement starts (the
// engine looks in at each statement, so a breakpoint on a blank line, a comment or a line that
// only continues a statement would never be reached).

#include "document/script_line_map.h"

namespace rv::app {

// The first line from `line` on where a statement of the section's code starts; the line
// itself when none follows or the code does not parse.
int StatementLineFrom(const ScriptSection& section, const QString& code, int line);

} // namespace rv::app
