// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A help database kept as a Jet (Access) file is read through mdbtools and copied, table by
// table, into an SQLite database, where the help queries then run unchanged.
//
// Every user table (not the MSys* system tables) becomes a table of the same name with the same
// columns, in the same order, and every row is copied:
//   Text, Memo, Replication ID        TEXT COLLATE NOCASE (Jet compares texts without case);
//                                     an ID as "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"
//   Byte, Integer, Long Integer       INTEGER
//   Yes/No                            INTEGER, -1 for Yes and 0 for No, as Jet stores them
//   Single, Double                    REAL
//   Currency, Decimal                 NUMERIC, from their exact decimal text
//   Date/Time                         TEXT "YYYY-MM-DD HH:MM:SS" (a value outside the years
//                                     100 to 9999 keeps Jet's day number, as REAL)
//   Binary, OLE Object, other kinds   BLOB
// Jet stores an empty text and a Null alike in the row (no length), so both arrive as NULL.

#include <QString>

struct sqlite3;

namespace rv::apitree {

// Copies the Jet database at `path` into `target` (normally an in-memory database). Raises
// EDatabaseError when the file cannot be opened as a Jet database or a part of it cannot be
// read (a truncated or corrupt file); `target` is then left as it was.
void CopyJetDatabase(const QString& path, sqlite3* target);

// "YYYY-MM-DD HH:MM:SS" for a Jet date: days since 30 December 1899 (counted backwards for
// earlier days), and as fraction, whatever its sign, the time of day, to the nearest second.
QString JetDateText(double jetDay);

} // namespace rv::apitree
