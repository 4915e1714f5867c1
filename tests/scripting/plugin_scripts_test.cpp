// SPDX-License-Identifier: GPL-3.0-or-later
#include "../menus/menu_test_support.h"
#include "scripting/held_reports.h"
#include "scripting/plugin_scripts.h"
#include "scripting/send_menu_item.h"

#include <gtest/gtest.h>

using namespace rv;
using rv::test::addItem;

namespace {

struct Fixture {
    test::PrompterScope prompter;
    vbs::Ref<test::LogObject> log = vbs::makeRef<test::LogObject>();
    std::unique_ptr<vbs::ScriptHost> host = test::makeHost(log);
};

// A menu entry that lives as long as the test says.
struct FakeEntry : SendMenuEntry {
    struct State {
        bool exists = true, button = true, enabled = true, visible = true, checked = false,
             close = true;
        QString caption, hint;
    };
    explicit FakeEntry(std::shared_ptr<State> s) : state(std::move(s)) {}
    bool Exists() const override { return state->exists; }
    bool IsButton() const override { return state->button; }
    QString Caption() const override { return state->caption; }
    void SetCaption(const QString& v) override { state->caption = v; }
    QString Hint() const override { return state->hint; }
    void SetHint(const QString& v) override { state->hint = v; }
    bool Enabled() const override { return state->enabled; }
    void SetEnabled(bool v) override { state->enabled = v; }
    bool Visible() const override { return state->visible; }
    void SetVisible(bool v) override { state->visible = v; }
    bool Checked() const override { return state->checked; }
    void SetChecked(bool v) override { state->checked = v; }
    bool CloseMenuOnClick() const override { return state->close; }
    void SetCloseMenuOnClick(bool v) override { state->close = v; }
    std::shared_ptr<State> state;
};

} // namespace

TEST(PlugInScripts, TwoPlugInsInOneHostRunTheirOwnHandlers) {
    Fixture f;
    TSendPlugIn first, second;
    addItem(first.Items(), QStringLiteral("One"), QStringLiteral("Log.Add \"first\""));
    addItem(second.Items(), QStringLiteral("Two"), QStringLiteral("Log.Add \"second\""));
    ASSERT_TRUE(first.LoadScriptCode(*f.host));
    ASSERT_TRUE(second.LoadScriptCode(*f.host));
    EXPECT_EQ(first.ScriptModule->name(), QStringLiteral("Module1"));
    EXPECT_EQ(second.ScriptModule->name(), QStringLiteral("Module2"));
    CallExecuteHandler(*second.Items()[0]);
    CallExecuteHandler(*first.Items()[0]);
    EXPECT_EQ(f.log->entries, (QStringList{"second", "first"}));
    EXPECT_TRUE(f.prompter.boxes().isEmpty());
}

TEST(PlugInScripts, LoadErrorNamesThePlugInAndThePlaceAsTheAuthorWroteIt) {
    Fixture f;
    TSendPlugIn plugIn;
    plugIn.SetPlugInName(QStringLiteral("Broken"));
    plugIn.SetGlobalCode(QStringLiteral("Dim a\r\nIf Then"));
    plugIn.ShowErrors = true;
    EXPECT_FALSE(plugIn.LoadScriptCode(*f.host));
    ASSERT_EQ(f.prompter.boxes().size(), 1);
    EXPECT_EQ(
        f.prompter.boxes()[0],
        QStringLiteral("An error occurred while loading the \"Send To\" Plug In script code.\n\n"
                       "Plug In Name: Broken\n\n"
                       "Error (Microsoft VBScript compilation error) in the global script on Line "
                       "2, Col 3\n"
                       "Error Desc: Expected expression (1023)\nScript Code: \"If Then\""));
    EXPECT_EQ(f.host->error().number, 0); // cleared after the report

    plugIn.ShowErrors = false;
    EXPECT_FALSE(plugIn.LoadScriptCode(*f.host));
    EXPECT_EQ(f.prompter.boxes().size(), 1);
}

TEST(PlugInScripts, ExecuteFailuresAreAlwaysShownUpdateFailuresOnlyWithShowErrors) {
    Fixture f;
    TSendPlugIn plugIn;
    plugIn.SetPlugInName(QStringLiteral("Faulty"));
    TSendPlugInItem* item =
        addItem(plugIn.Items(), QStringLiteral("Divide"), QStringLiteral("x = 1 / 0"),
                QStringLiteral("AItem.Caption = \"  New  \"\r\nErr.Raise 5"));
    ASSERT_TRUE(plugIn.LoadScriptCode(*f.host));

    CallExecuteHandler(*item);
    ASSERT_EQ(f.prompter.boxes().size(), 1);
    EXPECT_EQ(f.prompter.boxes()[0],
              QStringLiteral("An error while executing a \"Send To\" Plug In menu item.\n\n"
                             "Plug In Name: Faulty\nMenu Item: Divide\n\n"
                             "Error (Microsoft VBScript runtime error) in OnExecute of "
                             "\"Divide\" on Line 1, Col 0\n"
                             "Error Desc: Division by zero (11)\nScript Code: \"\tx = 1 / 0\"\n\n"
                             "Error Class: EOleException\nError Msg: Division by zero"));
    EXPECT_EQ(f.host->error().number, 0);

    auto state = std::make_shared<FakeEntry::State>();
    const auto menuItem = [&] {
        return vbs::makeRef<TSendMenuItemAutoObject>(std::make_unique<FakeEntry>(state), false);
    };
    CallUpdateHandler(*item, menuItem());
    EXPECT_EQ(f.prompter.boxes().size(), 1);          // ShowErrors is off
    EXPECT_EQ(state->caption, QStringLiteral("New")); // what ran before the failure stays

    plugIn.ShowErrors = true;
    CallUpdateHandler(*item, menuItem());
    ASSERT_EQ(f.prompter.boxes().size(), 2);
    EXPECT_TRUE(f.prompter.boxes()[1].startsWith(
        QStringLiteral("An error occurred while updating a \"Send To\" Plug In menu item state.\n\n"
                       "Plug In Name: Faulty\nMenu Item: Divide\n\n"
                       "Error (Microsoft VBScript runtime error) in OnUpdate of \"Divide\" on "
                       "Line 2, Col 0\n")));
    EXPECT_EQ(f.host->error().number, 5); // not cleared after an update failure
}

TEST(PlugInScripts, FailuresTellThePlugInTheirPlaceAfterTheBox) {
    Fixture f;
    TSendPlugIn plugIn;
    plugIn.SetGlobalCode(QStringLiteral("Sub Fail()\n  Err.Raise 5\nEnd Sub"));
    TSendPlugInItem* folders = addItem(plugIn.Items(), QStringLiteral("Folders"));
    TSendPlugInItem* documents = addItem(folders->Items(), QStringLiteral("Documents"),
                                         QStringLiteral("a = 1\n  x = 1 / 0"));
    TSendPlugInItem* other =
        addItem(folders->Items(), QStringLiteral("Other"), QStringLiteral("Fail"));
    std::vector<ScriptFailure> told;
    plugIn.OnScriptFailure = [&](const ScriptFailure& failure) {
        EXPECT_EQ(f.prompter.boxes().size(), told.size() + 1); // the box came first
        told.push_back(failure);
    };
    ASSERT_TRUE(plugIn.LoadScriptCode(*f.host));

    CallExecuteHandler(*documents);
    CallExecuteHandler(*other);
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0].stage, ScriptFailure::Stage::Execute);
    EXPECT_EQ(told[0].error.number, 11);
    ASSERT_TRUE(told[0].place);
    EXPECT_EQ(told[0].place->section, (ScriptSection{ScriptPart::OnExecute, documents}));
    EXPECT_EQ(told[0].place->line, 2);
    EXPECT_EQ(told[0].place->column, 2);
    EXPECT_TRUE(f.prompter.boxes()[0].contains(
        QStringLiteral("in OnExecute of \"Folders/Documents\" on Line 2, Col 2\n")));
    // A failure inside a procedure of the global script is placed there.
    ASSERT_TRUE(told[1].place);
    EXPECT_EQ(told[1].place->section, ScriptSection{});
    EXPECT_EQ(told[1].place->line, 2);
    EXPECT_TRUE(
        f.prompter.boxes()[1].contains(QStringLiteral("in the global script on Line 2, Col 2\n")));
}

TEST(PlugInScripts, HeldReportsWaitUntilTaken) {
    Fixture f;
    TSendPlugIn plugIn;
    TSendPlugInItem* item =
        addItem(plugIn.Items(), QStringLiteral("A"), QStringLiteral("Err.Raise 5"));
    int told = 0;
    plugIn.OnScriptFailure = [&](const ScriptFailure&) { ++told; };
    ASSERT_TRUE(plugIn.LoadScriptCode(*f.host));
    std::vector<Report> reports;
    {
        ReportHold outer;
        {
            ReportHold inner;
            CallExecuteHandler(*item);
        } // what the inner hold did not take goes to the outer one
        CallExecuteHandler(*item);
        EXPECT_TRUE(f.prompter.boxes().isEmpty());
        EXPECT_EQ(told, 0);
        reports = outer.Take();
    }
    ASSERT_EQ(reports.size(), 2u);
    for (const Report& report : reports)
        report();
    EXPECT_EQ(f.prompter.boxes().size(), 2);
    EXPECT_EQ(told, 2);
}

TEST(SendMenuItem, MembersReadAndWriteTheEntryUntilItIsGone) {
    Fixture f;
    auto state = std::make_shared<FakeEntry::State>();
    vbs::Ref<TSendMenuItemAutoObject> item =
        vbs::makeRef<TSendMenuItemAutoObject>(std::make_unique<FakeEntry>(state), true);
    f.host->addObject(QStringLiteral("AItem"), item, false);
    const auto eval = [&](const char* expression) {
        return f.host->eval(QString::fromLatin1(expression)).toString();
    };
    f.host->executeStatement(QStringLiteral("AItem.Caption = vbTab & \" Mail \" & vbCrLf"));
    EXPECT_EQ(state->caption, QStringLiteral("Mail"));
    EXPECT_EQ(eval("AItem.Caption"), QStringLiteral("Mail"));
    f.host->executeStatement(QStringLiteral("AItem.Hint = \" spaced \""));
    EXPECT_EQ(state->hint, QStringLiteral(" spaced "));
    f.host->executeStatement(QStringLiteral("AItem.Checked = 5 : AItem.Visible = 0"));
    EXPECT_TRUE(state->checked);
    EXPECT_FALSE(state->visible);
    EXPECT_EQ(eval("CStr(CInt(AItem.Checked)) & CStr(CInt(AItem.Visible))"), QStringLiteral("-10"));
    EXPECT_EQ(eval("TypeName(AItem.InContextMenu)"), QStringLiteral("Boolean"));

    state->button = false; // a submenu entry
    f.host->executeStatement(
        QStringLiteral("AItem.Checked = False : AItem.CloseMenuOnClick = False"));
    EXPECT_TRUE(state->checked);
    EXPECT_TRUE(state->close);
    EXPECT_EQ(eval("AItem.Checked"), QStringLiteral("False"));

    state->exists = false;
    EXPECT_EQ(eval("AItem.InContextMenu"), QStringLiteral("True"));
    f.host->executeStatement(QStringLiteral("On Error Resume Next\r\nx = AItem.Caption\r\n"
                                            "Log.Add Err.Number & \": \" & Err.Description"));
    EXPECT_EQ(f.log->entries, QStringList{"-2147418113: This object is no longer valid"});
}
