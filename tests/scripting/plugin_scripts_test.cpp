#include "../menus/menu_test_support.h"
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

TEST(PlugInScripts, LoadErrorNamesThePlugInAndTheLineOfTheAssembledText) {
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
                       "Error (Microsoft VBScript compilation error) on Line 4, Col 3\n"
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
                             "Error (Microsoft VBScript runtime error) on Line 11, Col 1\n"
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
                       "Error (Microsoft VBScript runtime error) on Line 16, Col 1\n")));
    EXPECT_EQ(f.host->error().number, 5); // not cleared after an update failure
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
