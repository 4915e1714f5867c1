// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The connection to the scripting help database: opened read-only once, kept open for the life
// of the object model pane and closed by it. Every read runs one query text of the Jet dialect
// (see help_queries.h) through the dialect adapter and returns its rows.
//
// The file is an SQLite database, or a Jet (Access) database, recognised by its header, whose
// tables are copied into an in-memory SQLite database on opening (see jet_import.h).

#include "apitree/help_rows.h"
#include "document/error.h"

#include <QString>

struct sqlite3;

namespace rv::apitree {

// The class name of every database failure ("EDatabaseError").
rv::Error DatabaseError(const QString& message);

class HelpDatabase {
public:
    HelpDatabase() = default;
    ~HelpDatabase();
    HelpDatabase(const HelpDatabase&) = delete;
    HelpDatabase& operator=(const HelpDatabase&) = delete;

    // Raises EDatabaseError when the file is missing, unreadable, or neither an SQLite nor a
    // readable Jet database; the schema is checked by the first queries. Closes what was open
    // first.
    void Open(const QString& path);
    void Close();
    bool IsOpen() const { return m_db != nullptr; }

    // Runs a Jet query text; raises EDatabaseError with SQLite's message when it fails.
    HelpRows Execute(const QString& jetText);

    // Queries run since the database opened (lets tests see that nothing is read twice).
    int QueryCount() const { return m_queryCount; }

private:
    sqlite3* m_db = nullptr;
    int m_queryCount = 0;
};

// True when the file starts with the header of a Jet database ("Standard Jet DB").
bool IsJetDatabaseFile(const QString& path);

} // namespace rv::apitree
