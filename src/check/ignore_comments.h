// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// `' check: ignore NAME` at the end of a line silences the check NAME on that line (several
// names may follow, separated by commas or blanks).

#include <QString>
#include <QStringView>

namespace rv::check {

// Whether the line (one line of code, without its break) silences the check.
bool LineIgnores(QStringView line, const QString& check);

// The line of the text with that number (from 1), lines ending as the script engine ends them
// (CR LF, a lone CR, a lone LF); empty past the end.
QStringView LineOfText(QStringView text, int line);

} // namespace rv::check
