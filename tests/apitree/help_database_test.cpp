// SPDX-License-Identifier: GPL-3.0-or-later
// The help database: the Jet dialect adapter, every query text against the sample database,
// the location rule, and every way the open can fail.

#include "apitree/help_location.h"
#include "apitree/help_queries.h"
#include "apitree/jet_dialect.h"
#include "qt_print.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <unistd.h>

namespace rv::apitree::test {
namespace {

TEST(JetDialect, TurnsLiteralsIntoSqliteAndLeavesTheRest) {
    const std::pair<const char*, const char*> cases[] = {
        {"WHERE (COCLASS.HIDDEN = NO)", "WHERE (COCLASS.HIDDEN = 0)"},
        {"x = Yes AND y = no OR z = TRUE AND w = false", "x = -1 AND y = 0 OR z = -1 AND w = 0"},
        {"METHODTYPE<>\"property\"", "METHODTYPE<>'property'"},
        {"a = \"it's\"", "a = 'it''s'"},
        {"a = \"say \"\"no\"\"\"", "a = 'say \"no\"'"},
        {"a = 'No'", "a = 'No'"},                               // inside a literal: kept
        {"NOTE = NOW AND [No] = 1", "NOTE = NOW AND [No] = 1"}, // whole words only
        {"T.No = 1", "T.No = 1"},                               // a column named No
        {"a = \"open", "a = \"open"},                           // unterminated: SQLite reports it
    };
    for (const auto& [jet, sqlite] : cases)
        EXPECT_EQ(JetToSqlite(QString::fromUtf8(jet)), QString::fromUtf8(sqlite)) << jet;
}

// Every query text of the catalogue runs on the sample database and yields the columns its
// users read.
TEST(HelpQueries, EveryTextRunsThroughTheAdapter) {
    HelpDatabase db;
    db.Open(SampleDatabase());
    auto firstInt = [&](const char* sql) {
        return db.Execute(QString::fromLatin1(sql)).Integer(u"ID");
    };
    const int library =
        firstInt("SELECT LibraryID AS ID FROM Library WHERE LibraryName = 'Rivelin'");
    const int application =
        firstInt("SELECT COCLASSID AS ID FROM COCLASS WHERE NAME = 'Application'");
    const int send = firstInt("SELECT METHODID AS ID FROM METHOD WHERE METHODNAME = 'Send'");
    const int status =
        firstInt("SELECT METHODID AS ID FROM METHOD WHERE METHODNAME = 'StatusText'");
    const int enumId = firstInt("SELECT ENUMID AS ID FROM TYPEDEF WHERE NAME = 'RvWindowState'");
    const int regexp2 = firstInt("SELECT INTERFACEID AS ID FROM TYPEDEF WHERE NAME = 'IRegExp2'");
    const int msgBox = firstInt("SELECT METHODID AS ID FROM METHOD WHERE METHODNAME = 'MsgBox'");
    const int msgStyle = firstInt("SELECT ENUMID AS ID FROM TYPEDEF WHERE NAME = 'VbMsgBoxStyle'");

    struct Case {
        QString text;
        QStringList columns;
        int minRows;
    };
    using namespace queries;
    const auto id = [](int n) { return QString::number(n); };
    const Case cases[] = {
        {QString::fromLatin1(Libraries), {"LibraryName", "LibraryID"}, 4},
        {Format(Description, {"Description", "Library", "Library", id(library)}),
         {"Description"},
         1},
        {Format(Description, {"Description", "CoClass", "CoClass", id(application)}),
         {"Description"},
         1},
        {Format(Description, {"Description", "Interface", "Interface", id(regexp2)}),
         {"Description"},
         1},
        {Format(Description, {"Description", "Enum", "Enum", id(enumId)}), {"Description"}, 1},
        {Format(CoClasses, library), {"NAME", "COCLASSID"}, 4},
        {Format(Enums, library), {"NAME", "ENUMID"}, 1},
        {Format(Interfaces, library), {"NAME", "INTERFACEID"}, 4},
        {Format(ParentInterface, regexp2), {"INTERFACEID"}, 1},
        {Format(Methods, {id(regexp2) + u',' + id(regexp2 - 1)}),
         {"METHODNAME", "METHODID", "METHODTYPE"},
         3},
        {Format(Properties, {id(application)}), {"METHODNAME", "METHODID", "PROPERTYACCESS"}, 9},
        {Format(EnumValues, enumId), {"VALUETEXT", "VALUENUM"}, 3},
        {Format(TreeParameters, send),
         {"PARAMNAME", "NAME", "METHODPARAMID", "PARAMOPTIONAL", "PARAMIN", "PARAMOUT",
          "DEFAULTVALUE"},
         2},
        {Format(ReturnType, send), {"NAME", "ENUMID", "INTERFACEID"}, 1},
        {Format(PropertyType, status), {"NAME", "PROPERTYACCESS", "ENUMID", "INTERFACEID"}, 1},
        {Format(ParentName, regexp2), {"NAME"}, 1},
        {Format(EnumReturnedBy, enumId), {"METHODTYPE", "NAME", "METHODNAME"}, 1},
        {Format(EnumParameterOf, msgStyle), {"METHODTYPE", "NAME", "METHODNAME"}, 1},
        {Format(PropertyPage, status), {}, 1},
        {Format(MethodPage, msgBox), {}, 1},
        {Format(PageParameters, msgBox), {"PARAMIN", "PARAMOUT", "PARAMOPTIONAL"}, 5},
    };
    EXPECT_EQ(All().size(), 18);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        HelpRows rows = db.Execute(c.text);
        ASSERT_GE(rows.RowCount(), c.minRows);
        for (const QString& column : c.columns)
            EXPECT_NO_THROW(rows.Field(column)) << column.toStdString();
    }
    // The two pages read by position: six columns, names and types where they belong.
    HelpRows property = db.Execute(Format(PropertyPage, status));
    EXPECT_EQ(property.Text(0), QStringLiteral("StatusText"));
    EXPECT_EQ(property.Text(4), QStringLiteral("String"));
    EXPECT_EQ(property.Text(5), QStringLiteral("IApplication"));
    HelpRows method = db.Execute(Format(MethodPage, msgBox));
    EXPECT_EQ(method.Text(4), QStringLiteral("VbMsgBoxResult"));
    EXPECT_EQ(method.Text(5), QStringLiteral("IGlobal"));
}

TEST(HelpLocation, FolderPlusFileName) {
    EXPECT_EQ(HelpDatabaseFullPath(QStringLiteral("/data")), QStringLiteral("/data/hbapi.dat"));
    EXPECT_EQ(HelpDatabaseFullPath(QStringLiteral("/data/")), QStringLiteral("/data/hbapi.dat"));
    EXPECT_EQ(HelpDatabaseFullPath(QString()), QStringLiteral("/hbapi.dat"));
}

TEST(HelpLocation, TheSettingWinsOverTheSampleDatabase) {
    QTemporaryDir settingsDir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, settingsDir.path());
    // No setting: the sample database of the build folder.
    EXPECT_EQ(QFileInfo(HelpDatabaseLocation()).canonicalFilePath(),
              QFileInfo(SampleDatabase()).canonicalFilePath());
    {
        QSettings settings(QSettings::SystemScope, QStringLiteral("Harrowby"),
                           QStringLiteral("Common Data"));
        settings.setValue(QStringLiteral("API DB/1.0/Path"), QStringLiteral("/srv/help"));
    }
    EXPECT_EQ(HelpDatabaseLocation(), QStringLiteral("/srv/help/hbapi.dat"));
}

class OpenFailureTest : public ::testing::Test {
protected:
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    QTemporaryDir dir;
    PrompterScope prompts;
};

TEST_F(OpenFailureTest, EveryFailureWarnsAndLeavesThePaneEmptyAndClosed) {
    const QString apidb = QStringLiteral(RV_SOURCE_DIR "/resources/apidb/");
    const QString schemaOnly = dir.filePath(QStringLiteral("empty.dat"));
    BuildDatabase(schemaOnly, {apidb + QStringLiteral("schema.sql")});
    const QString foreign = dir.filePath(QStringLiteral("foreign.dat"));
    BuildDatabase(foreign, {QStringLiteral(RV_TEST_DATA_DIR "/foreign.sql")});
    QByteArray jet(2048, '\0');
    jet.replace(4, 15, "Standard Jet DB");
    QStringList paths = {QString(),
                         dir.filePath(QStringLiteral("missing.dat")),
                         dir.path(),
                         write(QStringLiteral("corrupt.dat"), QByteArray(4096, 'x')),
                         write(QStringLiteral("jet.mdb"), jet),
                         foreign,
                         schemaOnly};
    if (geteuid() != 0) { // root reads any file
        const QString locked = write(QStringLiteral("locked.dat"), "x");
        QFile::setPermissions(locked, QFileDevice::WriteOwner);
        paths << locked;
    }
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        prompts.recorded().boxes.clear();
        TForm_APITree pane;
        EXPECT_FALSE(pane.OpenDatabase(path));
        ASSERT_EQ(prompts.recorded().boxes.size(), 1);
        EXPECT_TRUE(prompts.recorded().boxes[0].startsWith(QStringLiteral(
            "An error occurred while loading the scripting help database.\n\nEDatabaseError: ")))
            << prompts.recorded().boxes[0].toStdString();
        EXPECT_EQ(pane.TreeView_Data()->topLevelItemCount(), 0);
        EXPECT_FALSE(pane.Database().IsOpen());
    }
}

TEST_F(OpenFailureTest, AnOpenAfterAFailureStartsAfresh) {
    TForm_APITree pane;
    ASSERT_TRUE(pane.OpenDatabase(FixtureDatabase()));
    EXPECT_FALSE(pane.OpenDatabase(dir.filePath(QStringLiteral("missing.dat"))));
    EXPECT_EQ(pane.TreeView_Data()->topLevelItemCount(), 0);
    ASSERT_TRUE(pane.OpenDatabase(FixtureDatabase()));
    EXPECT_EQ(pane.TreeView_Data()->topLevelItemCount(), 2);
    pane.CloseDatabase();
    pane.CloseDatabase(); // harmless
    EXPECT_EQ(pane.TreeView_Data()->topLevelItemCount(), 0);
}

TEST(HelpDatabase, OpensReadOnly) {
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("copy.dat"));
    ASSERT_TRUE(QFile::copy(FixtureDatabase(), copy));
    HelpDatabase db;
    db.Open(copy);
    EXPECT_THROW(db.Execute(QStringLiteral("DELETE FROM Library")), rv::Error);
    EXPECT_EQ(db.Execute(QStringLiteral("SELECT * FROM Library")).RowCount(), 2);
}

} // namespace
} // namespace rv::apitree::test
