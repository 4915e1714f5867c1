// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped sample database: it documents everything rivelin-host answers, the "Send To" menu
// item, and the VBScript built-ins, and the memos' completion entries come from it.

#include "apitree/api_entries.h"
#include "apitree/member_search.h"
#include "host/host_model.h"
#include "qt_print.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace rv::apitree::test {
namespace {

QString accessOf(const host::Member& member) {
    return member.set ? QStringLiteral("readwrite") : QStringLiteral("readonly");
}

TEST(SampleDatabase, DocumentsEveryMemberTheHostAnswers) {
    HelpDatabase db;
    db.Open(SampleDatabase());
    const host::AutomationClass* classes[] = {
        &host::Application::automation(), &host::PlugInSettings::automation(),
        &host::Documents::automation(), &host::Document::automation()};
    for (const host::AutomationClass* cls : classes) {
        for (const host::Member& member : cls->members()) {
            SCOPED_TRACE((cls->className() + u'.' + member.name).toStdString());
            HelpRows row = db.Execute(
                QStringLiteral(
                    "SELECT METHOD.METHODID, METHOD.METHODTYPE, METHOD.PROPERTYACCESS "
                    "FROM (METHOD INNER JOIN COCLASS ON METHOD.INTERFACEID = COCLASS.COCLASSID) "
                    "INNER JOIN TYPEDEF ON COCLASS.COCLASSID = TYPEDEF.INTERFACEID "
                    "WHERE COCLASS.NAME = \"%1\" AND METHOD.METHODNAME = \"%2\" AND METHOD.HIDDEN "
                    "= No")
                    .arg(cls->className(), member.name));
            ASSERT_FALSE(row.Eof());
            if (member.kind == host::Member::Kind::Property) {
                EXPECT_EQ(row.Text(u"METHODTYPE"), QStringLiteral("property"));
                EXPECT_EQ(row.Text(u"PROPERTYACCESS"), accessOf(member));
                continue;
            }
            EXPECT_NE(row.Text(u"METHODTYPE"), QStringLiteral("property"));
            QStringList documented;
            HelpRows params =
                db.Execute(QStringLiteral("SELECT PARAMNAME FROM METHODPARAM WHERE METHODID = %1 "
                                          "ORDER BY PARAMORDER")
                               .arg(row.Integer(u"METHODID")));
            for (; !params.Eof(); params.Next())
                documented << params.Text(0);
            QStringList served;
            for (const host::Argument& argument : member.arguments)
                served << argument.name;
            EXPECT_EQ(documented, served);
        }
    }
}

TEST(SampleDatabase, TheEditorReferenceIsComplete) {
    HelpDatabase db;
    db.Open(SampleDatabase());
    HelpRows item = db.Execute(QStringLiteral(
        "SELECT METHOD.METHODNAME FROM METHOD INNER JOIN TYPEDEF ON METHOD.INTERFACEID = "
        "TYPEDEF.INTERFACEID WHERE TYPEDEF.NAME = \"ISendMenuItem\" ORDER BY METHODNAME"));
    QStringList members;
    for (; !item.Eof(); item.Next())
        members << item.Text(0);
    EXPECT_EQ(members, QStringList({"Caption", "Checked", "CloseMenuOnClick", "Enabled", "Hint",
                                    "InContextMenu", "Visible"}));
    HelpRows libraries = db.Execute(QStringLiteral("SELECT LibraryName FROM Library ORDER BY 1"));
    QStringList names;
    for (; !libraries.Eof(); libraries.Next())
        names << libraries.Text(0);
    EXPECT_EQ(names, QStringList({"Rivelin", "RVSndPlg", "Scripting", "VBScript"}));
}

// Words of handler code lead to the menu item's interface first.
TEST(SampleDatabase, HandlerWordsFindTheMenuItemInterface) {
    HelpDatabase db;
    db.Open(SampleDatabase());
    TMemberSearch search(db);
    for (const char* word : {"AItem", "onupdate", "OnExecute"}) {
        const auto found = search.Find(QString::fromLatin1(word));
        ASSERT_FALSE(found.empty()) << word;
        EXPECT_TRUE(found.front()->isInterface) << word;
        EXPECT_EQ(found.front()->name, QStringLiteral("ISendMenuItem")) << word;
    }
}

TEST(SampleDatabase, EveryNodeExpandsAndEveryPageBuilds) {
    PrompterScope prompts;
    TForm_APITree pane;
    ASSERT_TRUE(pane.OpenDatabase(SampleDatabase()));
    // Breadth-first down to the members' details and the types' own member groups.
    QList<QTreeWidgetItem*> queue;
    for (int i = 0; i < pane.TreeView_Data()->topLevelItemCount(); ++i)
        queue << pane.TreeView_Data()->topLevelItem(i);
    int nodes = 0;
    while (!queue.isEmpty() && nodes < 20000) {
        auto* node = static_cast<TAPINode*>(queue.takeFirst());
        ++nodes;
        if (node->ImageIndex() < 0 && !node->IsPlaceholder())
            ADD_FAILURE() << "no image: " << node->Caption().toStdString();
        int depth = 0;
        for (QTreeWidgetItem* p = node; p; p = p->parent())
            ++depth;
        if (depth < 8)
            node->setExpanded(true);
        EXPECT_NO_THROW(pane.BuildPage(node));
        for (int i = 0; i < node->childCount(); ++i)
            queue << node->child(i);
    }
    EXPECT_TRUE(prompts.recorded().boxes.isEmpty())
        << prompts.recorded().boxes.join(u'\n').toStdString();
    EXPECT_GT(nodes, 1000);
}

TEST(ApiEntries, RivelinAItemAndTheBuiltIns) {
    HelpDatabase db;
    db.Open(SampleDatabase());
    const QStringList entries = ApiEntries(db);
    for (const char* expected :
         {"Rivelin.Send(Destination, Text)", "Send(Destination, Text)", "Rivelin.StatusText",
          "StatusText", "Rivelin.Quit()", "AItem.Caption", "AItem.InContextMenu",
          "MsgBox(Prompt, [Buttons], [Title], [HelpFile], [Context])", "Left(String, Length)",
          "Now()", "vbCrLf", "vbYesNo", "vbObjectError"})
        EXPECT_TRUE(entries.contains(QString::fromUtf8(expected))) << expected;
    for (const QString& entry : entries)
        EXPECT_FALSE(entry.contains(QStringLiteral("_NewEnum"))) << entry.toStdString();
}

} // namespace
} // namespace rv::apitree::test
