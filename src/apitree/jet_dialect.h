// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The help database queries are written in the Jet (Access) dialect. SQLite reads them after
// two changes: Yes/No and True/False literals become -1 and 0 (the values Jet stores), and
// double-quoted string literals become single-quoted ones. Everything else (bracketed names,
// parenthesised joins, "Is Not Null", "<>") SQLite reads as Jet does.

#include <QString>

namespace rv::apitree {

QString JetToSqlite(const QString& jetText);

} // namespace rv::apitree
