// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace rv::cli {

// Text from a file or a script on its way to the terminal: control characters (escape
// sequences, line breaks inside a name) are written as \xHH, so no file can move the cursor
// or recolour the terminal. Line breaks and tabs stay where the text is meant to span lines.
enum class LineBreaks { Escape, Keep };
QString terminalText(const QString& text, LineBreaks lineBreaks = LineBreaks::Escape);

} // namespace rv::cli
