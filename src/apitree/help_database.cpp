// SPDX-License-Identifier: GPL-3.0-or-later
#include "apitree/help_database.h"

#include "apitree/jet_dialect.h"
#include "apitree/jet_import.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <memory>

namespace rv::apitree {

namespace {

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

QVariant columnValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(statement, column));
    case SQLITE_TEXT:
        return QVariant(
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                              sqlite3_column_bytes(statement, column)));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, column)),
                                   sqlite3_column_bytes(statement, column)));
    default:
        return {};
    }
}

QString sqliteMessage(sqlite3* db) {
    return QString::fromUtf8(sqlite3_errmsg(db));
}

sqlite3* openSqlite(const QByteArray& name, int flags) {
    sqlite3* db = nullptr;
    const int result = sqlite3_open_v2(name.constData(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (result != SQLITE_OK) {
        const QString message = db ? sqliteMessage(db) : QString::fromUtf8(sqlite3_errstr(result));
        sqlite3_close(db);
        throw DatabaseError(message);
    }
    return db;
}

sqlite3* openSqlite(const QString& path) {
    return openSqlite(QFile::encodeName(path), SQLITE_OPEN_READONLY);
}

// The Jet file's tables in a private in-memory database, which then refuses changes as the
// read-only file would.
sqlite3* openJetCopy(const QString& path) {
    sqlite3* db = openSqlite(QByteArrayLiteral(":memory:"), SQLITE_OPEN_READWRITE);
    try {
        CopyJetDatabase(path, db);
        if (sqlite3_exec(db, "PRAGMA query_only = ON", nullptr, nullptr, nullptr) != SQLITE_OK)
            throw DatabaseError(sqliteMessage(db));
    } catch (...) {
        sqlite3_close(db);
        throw;
    }
    return db;
}

} // namespace

rv::Error DatabaseError(const QString& message) {
    return rv::Error(QStringLiteral("EDatabaseError"), message);
}

bool IsJetDatabaseFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return file.read(19).mid(4) == QByteArrayLiteral("Standard Jet DB");
}

HelpDatabase::~HelpDatabase() {
    Close();
}

void HelpDatabase::Open(const QString& path) {
    Close();
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        throw DatabaseError(QStringLiteral("Could not find file '%1'.").arg(path));
    if (!info.isReadable())
        throw DatabaseError(QStringLiteral("Could not read file '%1'.").arg(path));
    m_db = IsJetDatabaseFile(path) ? openJetCopy(path) : openSqlite(path);
    m_queryCount = 0;
}

void HelpDatabase::Close() {
    if (m_db)
        sqlite3_close(m_db);
    m_db = nullptr;
}

HelpRows HelpDatabase::Execute(const QString& jetText) {
    if (!m_db)
        throw DatabaseError(QStringLiteral("The help database is not open"));
    ++m_queryCount;
    const QByteArray sql = JetToSqlite(jetText).toUtf8();
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.constData(), int(sql.size()), &raw, nullptr) != SQLITE_OK)
        throw DatabaseError(sqliteMessage(m_db));
    const Statement statement(raw);
    const int columns = sqlite3_column_count(raw);
    QStringList names;
    for (int c = 0; c < columns; ++c)
        names << QString::fromUtf8(sqlite3_column_name(raw, c));
    std::vector<QVariantList> rows;
    int step;
    while ((step = sqlite3_step(raw)) == SQLITE_ROW) {
        QVariantList row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c)
            row << columnValue(raw, c);
        rows.push_back(std::move(row));
    }
    if (step != SQLITE_DONE)
        throw DatabaseError(sqliteMessage(m_db));
    return HelpRows(std::move(names), std::move(rows));
}

} // namespace rv::apitree
