// SPDX-License-Identifier: GPL-3.0-or-later
#include "apitree/jet_import.h"

#include "apitree/help_database.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

// clang-format off
// mdbtools.h includes glib.h inside extern "C", where glib's C++ parts cannot stand: glib first.
#include <glib.h>
#include <mdbtools.h>
// clang-format on

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace rv::apitree {

namespace {

struct HandleCloser {
    void operator()(MdbHandle* mdb) const { mdb_close(mdb); }
};
struct TableFree {
    void operator()(MdbTableDef* table) const { mdb_free_tabledef(table); }
};
struct GlibFree {
    void operator()(char* text) const { g_free(text); }
};
struct StatementFinalize {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Handle = std::unique_ptr<MdbHandle, HandleCloser>;
using Table = std::unique_ptr<MdbTableDef, TableFree>;
using GlibText = std::unique_ptr<char, GlibFree>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalize>;

// Jet's day 0 is 30 December 1899; it keeps dates from the year 100 to 9999.
constexpr double FirstJetDay = -657434;
constexpr double LastJetDay = 2958465;
constexpr int SecondsPerDay = 86400;
// The most bytes one character of Jet's (possibly compressed) UCS-2 text takes in UTF-8.
constexpr size_t Utf8BytesPerJetByte = 3;

[[noreturn]] void damaged(const QString& path, const QString& what) {
    throw DatabaseError(QStringLiteral("The Jet database '%1' is damaged: %2.").arg(path, what));
}

QString quotedName(const char* name) {
    QString text = QString::fromUtf8(name);
    return u'"' + text.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

void execute(sqlite3* db, const QString& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : sqlite3_errmsg(db));
        sqlite3_free(error);
        throw DatabaseError(message);
    }
}

const char* declaredType(int jetType) {
    switch (jetType) {
    case MDB_TEXT:
    case MDB_MEMO:
    case MDB_REPID:
        return "TEXT COLLATE NOCASE";
    case MDB_DATETIME:
        return "TEXT";
    case MDB_BOOL:
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT:
        return "INTEGER";
    case MDB_FLOAT:
    case MDB_DOUBLE:
        return "REAL";
    case MDB_MONEY:
    case MDB_NUMERIC:
        return "NUMERIC";
    default:
        return "BLOB";
    }
}

MdbColumn* columnAt(MdbTableDef* table, unsigned int index) {
    return static_cast<MdbColumn*>(g_ptr_array_index(table->columns, index));
}

QString createTableText(MdbTableDef* table) {
    QStringList columns;
    for (unsigned int i = 0; i < table->num_cols; ++i) {
        const MdbColumn* column = columnAt(table, i);
        columns << quotedName(column->name) + u' ' + QLatin1String(declaredType(column->col_type));
    }
    return QStringLiteral("CREATE TABLE %1 (%2)")
        .arg(quotedName(table->name), columns.join(QStringLiteral(", ")));
}

QString insertText(MdbTableDef* table) {
    QStringList placeholders;
    for (unsigned int i = 0; i < table->num_cols; ++i)
        placeholders << QStringLiteral("?");
    return QStringLiteral("INSERT INTO %1 VALUES (%2)")
        .arg(quotedName(table->name), placeholders.join(QStringLiteral(", ")));
}

void bindText(sqlite3_stmt* insert, int parameter, const QByteArray& text) {
    sqlite3_bind_text(insert, parameter, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

void bindLibraryText(sqlite3_stmt* insert, int parameter, GlibText text) {
    sqlite3_bind_text(insert, parameter, text.get(), -1, SQLITE_TRANSIENT);
}

// libmdb converts a memo into a buffer of its bind size: make room for the whole text.
GlibText memoText(MdbHandle* mdb, const MdbColumn* column) {
    const auto header = static_cast<guint32>(mdb_pg_get_int32(mdb, column->cur_value_start));
    const bool onOnePage = (header & 0xC0000000u) != 0; // inline, or one page elsewhere
    const size_t bytes = onOnePage ? size_t(mdb->fmt->pg_size) : (header & 0x00FFFFFFu);
    const size_t usual = mdb->bind_size;
    mdb_set_bind_size(mdb, std::max(usual, bytes * Utf8BytesPerJetByte + 1));
    GlibText text(mdb_col_to_string(mdb, mdb->pg_buf, column->cur_value_start, MDB_MEMO,
                                    column->cur_value_len));
    mdb_set_bind_size(mdb, usual);
    return text;
}

void bindOle(sqlite3_stmt* insert, int parameter, MdbHandle* mdb, MdbColumn* column) {
    size_t size = 0;
    void* data = mdb_ole_read_full(mdb, column, &size);
    if (data)
        sqlite3_bind_blob64(insert, parameter, data, size, SQLITE_TRANSIENT);
    std::free(data);
}

// Binds the value of the current row's column, as libmdb left it on the data page.
void bindValue(sqlite3_stmt* insert, int parameter, MdbHandle* mdb, MdbColumn* column) {
    const int start = column->cur_value_start;
    if (column->col_type == MDB_BOOL) { // kept in the row's null mask: "null" means No
        sqlite3_bind_int(insert, parameter, column->cur_value_len ? 0 : -1);
        return;
    }
    if (column->cur_value_len == 0)
        return; // Null (the statement was cleared)
    switch (column->col_type) {
    case MDB_BYTE:
        sqlite3_bind_int(insert, parameter, mdb_pg_get_byte(mdb, start));
        break;
    case MDB_INT:
        sqlite3_bind_int(insert, parameter, static_cast<qint16>(mdb_pg_get_int16(mdb, start)));
        break;
    case MDB_LONGINT:
        sqlite3_bind_int(insert, parameter, static_cast<qint32>(mdb_pg_get_int32(mdb, start)));
        break;
    case MDB_FLOAT:
        sqlite3_bind_double(insert, parameter, mdb_pg_get_single(mdb, start));
        break;
    case MDB_DOUBLE:
        sqlite3_bind_double(insert, parameter, mdb_pg_get_double(mdb, start));
        break;
    case MDB_DATETIME: {
        const double day = mdb_pg_get_double(mdb, start);
        if (day >= FirstJetDay && day < LastJetDay + 1)
            bindText(insert, parameter, JetDateText(day).toUtf8());
        else
            sqlite3_bind_double(insert, parameter, day);
        break;
    }
    case MDB_TEXT:
    case MDB_REPID:
        bindLibraryText(insert, parameter,
                        GlibText(mdb_col_to_string(mdb, mdb->pg_buf, start, column->col_type,
                                                   column->cur_value_len)));
        break;
    case MDB_MEMO:
        bindLibraryText(insert, parameter, memoText(mdb, column));
        break;
    case MDB_MONEY:
        bindLibraryText(insert, parameter, GlibText(mdb_money_to_string(mdb, start)));
        break;
    case MDB_NUMERIC:
        bindLibraryText(
            insert, parameter,
            GlibText(mdb_numeric_to_string(mdb, start, column->col_scale, column->col_prec)));
        break;
    case MDB_OLE:
        bindOle(insert, parameter, mdb, column);
        break;
    default: // Binary and kinds this copy does not interpret: the bytes as stored
        sqlite3_bind_blob(insert, parameter, mdb->pg_buf + start, column->cur_value_len,
                          SQLITE_TRANSIENT);
        break;
    }
}

Statement prepare(sqlite3* db, const QString& sql) {
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &statement, nullptr) !=
        SQLITE_OK)
        throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(db)));
    return Statement(statement);
}

// Copies the rows of one table; returns how many were read.
unsigned int copyRows(MdbHandle* mdb, MdbTableDef* table, sqlite3* target) {
    // An OLE object is read through its bound 12-byte header, and the chunks of a long one
    // pass through the same buffer, one page at a time.
    std::vector<std::vector<char>> oleBuffers;
    for (unsigned int i = 0; i < table->num_cols; ++i)
        if (columnAt(table, i)->col_type == MDB_OLE)
            mdb_bind_column(table, int(i) + 1, oleBuffers.emplace_back(MDB_PGSIZE).data(), nullptr);
    const Statement insert = prepare(target, insertText(table));
    unsigned int rows = 0;
    mdb_rewind_table(table);
    while (mdb_fetch_row(table)) {
        sqlite3_clear_bindings(insert.get());
        for (unsigned int i = 0; i < table->num_cols; ++i)
            bindValue(insert.get(), int(i) + 1, mdb, columnAt(table, i));
        if (sqlite3_step(insert.get()) != SQLITE_DONE)
            throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(target)));
        sqlite3_reset(insert.get());
        ++rows;
    }
    return rows;
}

void copyTable(const QString& path, MdbCatalogEntry* entry, sqlite3* target) {
    const QString name = QString::fromUtf8(entry->object_name);
    const Table table(mdb_read_table(entry));
    if (!table || !mdb_read_columns(table.get()))
        damaged(path, QStringLiteral("the table '%1' cannot be read").arg(name));
    execute(target, createTableText(table.get()));
    const unsigned int rows = copyRows(entry->mdb, table.get(), target);
    // A data page that cannot be read ends the table early; the count in its definition
    // tells.
    if (rows != table->num_rows)
        damaged(path, QStringLiteral("%1 of the %2 rows of the table '%3' can be read")
                          .arg(rows)
                          .arg(table->num_rows)
                          .arg(name));
}

bool isUserTable(MdbCatalogEntry* entry) {
    return entry->object_type == MDB_TABLE && mdb_is_user_table(entry) &&
           !QString::fromUtf8(entry->object_name).startsWith(u"MSys", Qt::CaseInsensitive);
}

Handle openJet(const QString& path) {
    Handle mdb(mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS));
    if (!mdb)
        throw DatabaseError(QStringLiteral("Could not open the Jet database '%1'.").arg(path));
    // A file that stops inside a page has lost its end.
    if (QFileInfo(path).size() % mdb->fmt->pg_size != 0)
        damaged(path, QStringLiteral("the file is cut short"));
    return mdb;
}

} // namespace

QString JetDateText(double jetDay) {
    double whole;
    const double fraction = std::modf(jetDay, &whole);
    auto seconds = static_cast<int>(std::lround(std::fabs(fraction) * SecondsPerDay));
    if (seconds == SecondsPerDay) { // rounds up to the next midnight
        seconds = 0;
        whole += 1;
    }
    const QDate date = QDate(1899, 12, 30).addDays(static_cast<qint64>(whole));
    return QStringLiteral("%1-%2-%3 %4:%5:%6")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

void CopyJetDatabase(const QString& path, sqlite3* target) {
    const Handle mdb = openJet(path);
    GPtrArray* catalog = mdb_read_catalog(mdb.get(), MDB_TABLE);
    if (!catalog)
        damaged(path, QStringLiteral("its catalog cannot be read"));
    execute(target, QStringLiteral("BEGIN"));
    try {
        for (guint i = 0; i < catalog->len; ++i) {
            auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(catalog, i));
            if (isUserTable(entry))
                copyTable(path, entry, target);
        }
    } catch (const rv::Error&) {
        sqlite3_exec(target, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    execute(target, QStringLiteral("COMMIT"));
}

} // namespace rv::apitree
