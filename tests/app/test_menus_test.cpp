// SPDX-License-Identifier: GPL-3.0-or-later
// The "Just This Plug In" test submenus: built from the open plug-in at each opening, with its
// OnUpdate handlers run and its OnExecute handlers run on a click.

#include "../plugin_items.h"
#include "editor_test_support.h"

#include "app/running_script.h"
#include "app/script_memo.h"
#include "document/send_plugin.h"
#include "menus/bar_items.h"
#include "vbscript/script_host.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace rv::test {
namespace {

using app::TForm_Main;

class TestMenus : public ::testing::Test {
protected:
    void SetUp() override {
        showWindow(window);
        window.NewPlugIn();
        TSendPlugInItems& items = window.PlugIn()->Items();
        items[0]->Free();
        window.PlugIn()->SetPlugInName(QStringLiteral("Tested"));
        addItem(items, QStringLiteral("Retitled"),
                QStringLiteral("MsgBox \"clicked\" : StatusText = \"sent\""),
                QStringLiteral("AItem.Caption = \"Titled \" & AItem.InContextMenu"));
        addItem(items, QStringLiteral("Hidden"), {}, QStringLiteral("AItem.Visible = False"));
        addItem(items, QStringLiteral("Failing"), {}, QStringLiteral("Err.Raise 5"));
        window.RebuildShortcutList(nullptr);
    }

    // The captions the opened submenu shows.
    static QStringList shown(menus::BarSubItem* subItem) {
        subItem->Popup();
        QStringList captions;
        for (QAction* action : subItem->Menu()->actions()) {
            if (action->isVisible() && !action->isSeparator())
                captions << action->text();
        }
        return captions;
    }

    PrompterScope prompter;
    vbs::Ref<RivelinStub> rivelin = vbs::makeRef<RivelinStub>();
    TForm_Main window{withoutHost({}, rivelin)};
};

TEST_F(TestMenus, UpdatesRetitleHideAndReportFailures) {
    EXPECT_EQ(shown(window.dxBarSubItem_SendToTestMain),
              (QStringList{QStringLiteral("Titled False"), QStringLiteral("Failing")}));
    ASSERT_EQ(prompter->boxes.size(), 1);
    EXPECT_TRUE(prompter->boxes[0].contains(QStringLiteral("Tested")))
        << prompter->boxes[0].toStdString();
    window.dxBarSubItem_SendToTestMain->CloseUp();

    EXPECT_EQ(shown(window.dxBarSubItem_SendToTestContext),
              (QStringList{QStringLiteral("Titled True"), QStringLiteral("Failing")}));
    EXPECT_EQ(window.dxBarSubItem_SendToTestMain->ItemLinks().Count(), 0)
        << "only the submenu opened last holds entries";
    window.dxBarSubItem_SendToTestContext->CloseUp();
}

TEST_F(TestMenus, ShowErrorsReleasedKeepsUpdateAndLoadErrorsQuiet) {
    window.dxBarButton_TestShowErrors->Click();
    ASSERT_FALSE(window.dxBarButton_TestShowErrors->Down());
    shown(window.dxBarSubItem_SendToTestMain);
    EXPECT_TRUE(prompter->boxes.isEmpty());
    window.dxBarSubItem_SendToTestMain->CloseUp();

    window.PlugIn()->SetGlobalCode(QStringLiteral("If Then"));
    EXPECT_TRUE(shown(window.dxBarSubItem_SendToTestMain).isEmpty());
    EXPECT_TRUE(prompter->boxes.isEmpty());
}

TEST_F(TestMenus, AClickRunsOnExecuteAndShortcutsOutliveTheCloseUp) {
    window.PlugIn()->Items()[0]->SetShortCut(0x4000 | 'M');
    shown(window.dxBarSubItem_SendToTestMain);
    prompter->boxes.clear();
    auto* button = qobject_cast<menus::BarButton*>(
        menus::BarItem::fromAction(window.dxBarSubItem_SendToTestMain->Menu()->actions()[0]));
    ASSERT_NE(button, nullptr);
    button->Click();
    EXPECT_TRUE(prompter->boxes.contains(QStringLiteral("clicked")));
    EXPECT_EQ(rivelin->statusText, QStringLiteral("sent")) << "Rivelin's members are global";
    window.dxBarSubItem_SendToTestMain->CloseUp();

    prompter->boxes.clear();
    QTest::keyClick(&window, Qt::Key_M, Qt::ControlModifier);
    EXPECT_TRUE(prompter->boxes.contains(QStringLiteral("clicked")))
        << "the entries stay until the next opening";
}

// A handler that runs long keeps the window painted and says so, takes no input but a request
// to stop, and Esc ends it as its time-out would, with a message saying it was stopped.
TEST_F(TestMenus, ALongHandlerCanBeStoppedAndTakesNoOtherInput) {
    window.PlugIn()->Items()[0]->SetOnExecuteCode(QStringLiteral("Do : n = n + 1 : Loop"));
    shown(window.dxBarSubItem_SendToTestMain);
    prompter->boxes.clear();
    auto* button = qobject_cast<menus::BarButton*>(
        menus::BarItem::fromAction(window.dxBarSubItem_SendToTestMain->Menu()->actions()[0]));
    ASSERT_NE(button, nullptr);
    QWidget* stop = window.findChild<QWidget*>(QStringLiteral("StopScript"));
    ASSERT_NE(stop, nullptr);
    EXPECT_FALSE(stop->isVisible());

    bool shownWhileRunning = false;
    QString hint;
    // While the script runs: a key for the window goes nowhere, Esc stops the script.
    QTimer::singleShot(app::RunningScript::kShowAfterMilliseconds + 300, &window, [&] {
        shownWhileRunning = stop->isVisible() && QApplication::overrideCursor();
        hint = window.StatusPanel_Hint->text();
        QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier); // New: would ask, then replace
        QTest::keyClick(&window, Qt::Key_Escape);
    });
    QElapsedTimer took;
    took.start();
    button->Click();
    EXPECT_LT(took.elapsed(), vbs::ScriptHost::kDefaultTimeout);
    EXPECT_TRUE(shownWhileRunning);
    EXPECT_TRUE(hint.contains(QStringLiteral("Esc"))) << hint.toStdString();
    ASSERT_EQ(prompter->boxes.size(), 1) << prompter->boxes.join(u'|').toStdString();
    EXPECT_TRUE(prompter->boxes[0].contains(QStringLiteral("Script stopped")))
        << prompter->boxes[0].toStdString();
    EXPECT_EQ(window.PlugIn()->PlugInName(), QStringLiteral("Tested"));

    // Once it has ended the window is as before.
    QApplication::processEvents();
    EXPECT_FALSE(stop->isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(window.StatusPanel_Hint->text().contains(QStringLiteral("Esc")));
    window.dxBarSubItem_SendToTestMain->CloseUp();
}

// After an error box the editor shows the failing line as the author wrote it: the handler's
// memo (or the global script) with the caret on the line and the line marked.
TEST_F(TestMenus, AfterAnErrorBoxTheFailingLineShows) {
    const struct {
        const char* name;
        const char* global;
        const char* onExecute;
        QWidget* panel;
        int line;
    } cases[] = {
        {"OnExecute", "Dim n", "n = 1\r\nn = n / 0", window.Panel_MenuItems, 2},
        {"global", "Dim n\r\n\r\nn = 1 / 0", "n = 1", window.Panel_Global, 3},
    };
    for (const auto& c : cases) {
        window.PlugIn()->SetGlobalCode(QString::fromLatin1(c.global));
        window.PlugIn()->Items()[0]->SetOnExecuteCode(QString::fromLatin1(c.onExecute));
        window.RebuildShortcutList(nullptr); // the memos show the code
        window.Action_ViewScriptProperties->trigger();
        shown(window.dxBarSubItem_SendToTestMain);
        if (QAction* first = window.dxBarSubItem_SendToTestMain->Menu()->actions().value(0))
            if (auto* button = qobject_cast<menus::BarButton*>(menus::BarItem::fromAction(first)))
                button->Click();
        window.dxBarSubItem_SendToTestMain->CloseUp();
        QApplication::processEvents(); // the box waits until the menu is done
        EXPECT_EQ(window.CurrentPanel(), c.panel) << c.name;
        auto* memo = qobject_cast<app::ScriptMemo*>(QApplication::focusWidget());
        ASSERT_NE(memo, nullptr) << c.name;
        EXPECT_EQ(memo->CaretLine(), c.line) << c.name;
        EXPECT_EQ(memo->ErrorLine(), c.line) << c.name;
        ASSERT_FALSE(memo->Marks().empty()) << c.name;
        EXPECT_TRUE(memo->Marks().back().message.contains(QStringLiteral("Division by zero")))
            << memo->Marks().back().message.toStdString();
        prompter->boxes.clear();
    }
}

TEST_F(TestMenus, AValueBeingTypedIsPartOfTheTest) {
    window.Action_ViewGlobalScript->trigger();
    ASSERT_TRUE(window.Memo_ScriptGlobal->hasFocus());
    window.Memo_ScriptGlobal->SetText(QStringLiteral("MsgBox \"loaded\""));
    shown(window.dxBarSubItem_SendToTestMain);
    EXPECT_TRUE(prompter->boxes.contains(QStringLiteral("loaded")));
}

// Code that once took the engine down runs in handlers as errors or to its end; the editor,
// with its unsaved plug-in, lives on.
TEST_F(TestMenus, HandlersThatOnceCrashedTheEngineLeaveTheEditorRunning) {
    TSendPlugInItems& items = window.PlugIn()->Items();
    items.Clear();
    addItem(items, QStringLiteral("ForEach"),
            QStringLiteral("On Error Resume Next\r\nFor Each e In Empty\r\n  x = 1\r\nNext\r\n"
                           "StatusText = \"done\""),
            {});
    addItem(items, QStringLiteral("Chain"),
            QStringLiteral("a = Array()\r\nFor i = 1 To 300000 : a = Array(a) : Next\r\n"
                           "a = Empty\r\nStatusText = \"freed\""),
            {});
    addItem(items, QStringLiteral("Groups"),
            QStringLiteral("Set r = New RegExp\r\n"
                           "r.Pattern = String(100000, \"(\") & String(100000, \")\")\r\n"
                           "r.Test \"x\""),
            {});
    window.RebuildShortcutList(nullptr);
    shown(window.dxBarSubItem_SendToTestMain);
    const QList<QAction*> entries = window.dxBarSubItem_SendToTestMain->Menu()->actions();
    ASSERT_EQ(entries.size(), 3);
    auto click = [&](int index) {
        qobject_cast<menus::BarButton*>(menus::BarItem::fromAction(entries[index]))->Click();
    };
    click(0);
    EXPECT_EQ(rivelin->statusText, QStringLiteral("done"));
    click(1);
    EXPECT_EQ(rivelin->statusText, QStringLiteral("freed"));
    prompter->boxes.clear();
    click(2);
    ASSERT_EQ(prompter->boxes.size(), 1) << "the execute message";
    EXPECT_TRUE(prompter->boxes[0].contains(QStringLiteral("(28)")))
        << prompter->boxes[0].toStdString();
    window.dxBarSubItem_SendToTestMain->CloseUp();
    EXPECT_NE(window.PlugIn(), nullptr);
}

} // namespace
} // namespace rv::test
