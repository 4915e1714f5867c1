// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A problem the static checks found in a plug-in's code: which check, how bad, what to do, and
// where the author wrote it.

#include "document/script_line_map.h"

#include <QString>

#include <vector>

namespace rv::check {

enum class Severity { Error, Warning, Hint };

// "error", "warning" or "hint".
QString SeverityName(Severity severity);

struct Problem {
    QString check; // the short name: syntax, undeclared, unknown-member, ...
    Severity severity = Severity::Warning;
    QString message;
    // The section and its line (from 1) and column (from 0). Line 0: a problem of the item
    // itself rather than of its code (two items with one shortcut).
    SourcePlace place;
};

using Problems = std::vector<Problem>;

// Where a problem stands, in words: "global script", "OnExecute of \"Folders/Documents\"", or
// for a problem of the item itself "\"Folders/Documents\"" (its captions from the top, joined
// by slashes).
QString PlaceName(const SourcePlace& place);

// Whether any problem is an error, or (with warningsCount) a warning.
bool HasFailures(const Problems& problems, bool warningsCount);

} // namespace rv::check
