// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the JSON grammar refuses inside strings and Qt's JSON reader lets through: escapes that
// JSON does not have (such as \x41) and raw control characters.

#include <QByteArrayView>

namespace rv {

// Throws rv::Error ("EJsonError", "Invalid JSON at offset N: ...") at the first such fault of a
// document that otherwise parses.
void checkJsonStrings(QByteArrayView json);

} // namespace rv
