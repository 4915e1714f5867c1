// SPDX-License-Identifier: GPL-3.0-or-later
// A Jet (Access) help database: its copy into SQLite, damaged files, and the help queries on
// the copy. The Jet file is the small sample database of node-adodb (MIT licence, beside it):
// one user table, Users, with a long integer, texts, a date and a Yes/No column.

#include "apitree/help_database.h"
#include "apitree/help_queries.h"
#include "apitree/jet_import.h"
#include "qt_print.h"
#include "test_support.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>

namespace rv::apitree::test {
namespace {

const QString JetFile = QStringLiteral(RV_TEST_DATA_DIR "/node-adodb.mdb");
constexpr qint64 JetPage = 4096;

struct SqliteClose {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using Database = std::unique_ptr<sqlite3, SqliteClose>;

Database memoryDatabase() {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    return Database(db);
}

// Every row of a query, each value as "type:value".
QStringList rowsOf(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &statement, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    QStringList rows;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        QStringList values;
        for (int c = 0; c < sqlite3_column_count(statement); ++c) {
            static const char* const types[] = {"", "integer", "real", "text", "blob", "null"};
            values << QString::fromUtf8(types[sqlite3_column_type(statement, c)]) + u':' +
                          QString::fromUtf8(
                              reinterpret_cast<const char*>(sqlite3_column_text(statement, c)));
        }
        rows << values.join(u" | ");
    }
    sqlite3_finalize(statement);
    return rows;
}

TEST(JetImport, CopiesEveryUserTableWithEveryRowAndTypedValues) {
    const Database db = memoryDatabase();
    CopyJetDatabase(JetFile, db.get());
    // The system tables (MSysObjects and the rest) stay behind.
    EXPECT_EQ(rowsOf(db.get(), "SELECT name FROM sqlite_master WHERE type = 'table'"),
              QStringList{"text:Users"});
    EXPECT_EQ(rowsOf(db.get(), "SELECT name, type FROM pragma_table_info('Users')"),
              (QStringList{"text:UserId | text:INTEGER", "text:UserName | text:TEXT",
                           "text:UserSex | text:TEXT", "text:UserBirthday | text:TEXT",
                           "text:UserMarried | text:INTEGER"}));
    EXPECT_EQ(
        rowsOf(db.get(), "SELECT * FROM Users ORDER BY UserId"),
        (QStringList{"integer:1 | text:Nuintun | text:Male | text:1989-01-25 00:00:00 | integer:-1",
                     "integer:2 | text:Angela | text:Female | text:1988-12-18 00:00:00 | integer:0",
                     "integer:3 | text:张三 | text:男 | text:1986-12-18 00:00:00 | integer:-1"}));
    // Texts compare as Jet compares them, without regard to letter case.
    EXPECT_EQ(rowsOf(db.get(), "SELECT UserId FROM Users WHERE UserSex = 'FEMALE'"),
              QStringList{"integer:2"});
}

TEST(JetImport, DatesBecomeIsoTexts) {
    const std::pair<double, const char*> cases[] = {
        {0, "1899-12-30 00:00:00"},
        {32533, "1989-01-25 00:00:00"},
        {1.5, "1899-12-31 12:00:00"},
        {-0.5, "1899-12-30 12:00:00"},    // the time's sign does not count
        {-1.25, "1899-12-29 06:00:00"},   // a day before day 0, six in the morning
        {-657434, "0100-01-01 00:00:00"}, // Jet's first day
        {2958465.5, "9999-12-31 12:00:00"},
        {45000.999999, "2023-03-16 00:00:00"}, // rounds up to the next midnight
        {45000 + 1.0 / 86400 * 3661, "2023-03-15 01:01:01"},
    };
    for (const auto& [day, text] : cases)
        EXPECT_EQ(JetDateText(day), QString::fromLatin1(text)) << day;
}

// A damaged copy of the file: cut short at several places, or with a page wiped.
TEST(JetImport, ADamagedFileFailsWithAClearError) {
    QFile source(JetFile);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray whole = source.readAll();
    ASSERT_EQ(whole.size(), 49 * JetPage);
    const auto changed = [&](qint64 offset, const QByteArray& bytes) {
        return QByteArray(whole).replace(offset, bytes.size(), bytes);
    };
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* message; // after "The Jet database '<path>' "
    };
    // The pages of the file: 2, the catalog; 25, the definition of Users; 27, its rows.
    const Case cases[] = {
        {"unknown version", changed(0x14, QByteArray(1, '\x09')), nullptr},
        {"header only", whole.left(100), "is damaged: the file is cut short."},
        {"inside a page", whole.left(30 * JetPage + 1000), "is damaged: the file is cut short."},
        {"before the catalog", whole.left(2 * JetPage), "is damaged: its catalog cannot be read."},
        {"before the table", whole.left(25 * JetPage),
         "is damaged: the table 'Users' cannot be read."},
        {"before the rows", whole.left(27 * JetPage),
         "is damaged: 0 of the 3 rows of the table 'Users' can be read."},
        {"rows wiped", changed(27 * JetPage, QByteArray(JetPage, '\0')),
         "is damaged: 0 of the 3 rows of the table 'Users' can be read."},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QStringLiteral("damaged.mdb"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();
        const Database db = memoryDatabase();
        try {
            CopyJetDatabase(path, db.get());
            ADD_FAILURE() << "no error";
        } catch (const rv::Error& error) {
            EXPECT_EQ(error.className(), QStringLiteral("EDatabaseError"));
            const QString expected =
                c.message ? QStringLiteral("The Jet database '%1' %2").arg(path, c.message)
                          : QStringLiteral("Could not open the Jet database '%1'.").arg(path);
            EXPECT_EQ(error.message(), expected);
        }
        EXPECT_EQ(rowsOf(db.get(), "SELECT name FROM sqlite_master"),
                  QStringList()); // no half copy
    }
}

// The help database runs its Jet query texts on the copy: Yes/No literals and double-quoted
// strings as Jet reads them, and the copy refuses changes like the read-only file.
TEST(JetImport, TheHelpDatabaseQueriesTheCopy) {
    HelpDatabase db;
    db.Open(JetFile);
    HelpRows married =
        db.Execute(QStringLiteral("SELECT UserName FROM Users WHERE (UserMarried = Yes) AND "
                                  "UserSex <> \"female\" ORDER BY UserId"));
    ASSERT_EQ(married.RowCount(), 2);
    EXPECT_EQ(married.Text(u"UserName"), QStringLiteral("Nuintun"));
    EXPECT_THROW(db.Execute(QStringLiteral("DELETE FROM Users")), rv::Error);
    EXPECT_EQ(db.Execute(QStringLiteral("SELECT * FROM Users")).RowCount(), 3);
}

// The node-adodb file is no help database: the pane warns as for any foreign schema, with the
// error of the first help query run on the copy, and stays empty.
TEST(JetImport, AJetFileOfAnotherSchemaWarnsAsAForeignDatabase) {
    PrompterScope prompts;
    TForm_APITree pane;
    EXPECT_FALSE(pane.OpenDatabase(JetFile));
    EXPECT_EQ(prompts.recorded().boxes,
              QStringList{"An error occurred while loading the scripting help database.\n\n"
                          "EDatabaseError: no such table: Library"});
    EXPECT_EQ(pane.TreeView_Data()->topLevelItemCount(), 0);
    EXPECT_FALSE(pane.Database().IsOpen());
}

} // namespace
} // namespace rv::apitree::test
