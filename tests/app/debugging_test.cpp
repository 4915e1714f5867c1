// SPDX-License-Identifier: GPL-3.0-or-later
// Debugging handlers in the editor: a test click stopped at a breakpoint, stepping, the panes,
// the Immediate pane, Stop, log points, error breaks, and the breakpoints' life with the items
// and the file, with a real rivelin-host on the test's private bus.

#include "editor_test_support.h"

#include "app/breakpoint_margin.h"
#include "app/debug_controller.h"
#include "app/debug_panes.h"
#include "app/item_panel.h"
#include "app/script_memo.h"
#include "menus/bar_items.h"
#include "rivelin_property.h"
#include "scripting/dbus_names.h"

#include <QAction>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace rv::test {
namespace {

using app::DebugController;
using app::ScriptMemo;

// How many texts Rivelin has received, this probe's included.
int sentCount() {
    auto call = QDBusMessage::createMethodCall(
        QString(scripting::bus::serviceName), QString(scripting::bus::applicationPath),
        QString(scripting::bus::applicationInterface), QStringLiteral("Send"));
    call << QStringLiteral("Clipboard") << QStringLiteral("probe");
    return QDBusConnection::sessionBus().call(call).arguments().value(0).toInt();
}

// OnExecute of "Greet": line 3 is blank, line 6 sends.
const QString kGreet = QStringLiteral("Dim n\r\n"
                                      "n = 1\r\n"
                                      "\r\n"
                                      "n = n + 1\r\n"
                                      "StatusText = \"n=\" & n\r\n"
                                      "Send \"Clipboard\", \"n=\" & n");

class Debugging : public ::testing::Test {
protected:
    void SetUp() override {
        showWindow(window);
        ASSERT_NE(window.hostLink(), nullptr) << prompter->errors.join(u'\n').toStdString();
        window.NewPlugIn();
        TSendPlugInItems& items = window.PlugIn()->Items();
        items[0]->Free();
        greet = addItem(items, QStringLiteral("Greet"), kGreet,
                        QStringLiteral("AItem.Caption = \"Greet \" & 1"));
        other = addItem(items, QStringLiteral("Other"), QStringLiteral("x = 1"));
        window.RebuildShortcutList(greet);
        QApplication::processEvents();
        Trigger(debug().Action_DebugContinue); // F5 with nothing stopped: "Debug Handlers" on
        ASSERT_TRUE(debug().Action_DebugHandlers->isChecked());
    }
    void TearDown() override {
        if (window.PlugIn())
            window.PlugIn()->MarkUnmodified();
    }

    DebugController& debug() { return *window.Debugging(); }
    ScriptMemo& onExecute() { return *window.ItemControls->Memo_OnExecute; }
    ScriptMemo& onUpdate() { return *window.ItemControls->Memo_OnUpdate; }
    app::BreakpointMargin& margin(ScriptMemo& memo) { return *debug().MarginOf(&memo); }

    static void Trigger(QAction* action) {
        QApplication::processEvents();
        ASSERT_TRUE(action->isEnabled()) << action->text().toStdString();
        action->trigger();
    }

    // F9 on the memo's line, as the author presses it with the caret there.
    void ToggleBreakpoint(ScriptMemo& memo, int line) {
        window.ItemControls->PageControl_ItemEvents->setCurrentWidget(
            &memo == &onUpdate() ? window.ItemControls->TabSheet_OnUpdate
                                 : window.ItemControls->TabSheet_OnExecute);
        memo.setFocus(Qt::OtherFocusReason);
        memo.setCursorPosition(line - 1, 0);
        Trigger(debug().Action_DebugToggleBreakpoint);
    }

    std::vector<int> lines(const TSendPlugInItem* item, ScriptPart part = ScriptPart::OnExecute) {
        std::vector<int> out;
        for (const app::HandlerBreakpoint* b : debug().Breakpoints().Of({part, item}))
            out.push_back(b->line);
        return out;
    }

    menus::BarButton* Entry(int index) {
        return qobject_cast<menus::BarButton*>(menus::BarItem::fromAction(
            window.dxBarSubItem_SendToTestMain->Menu()->actions().value(index)));
    }

    // What the test does at each stop, in turn, inside the stop; a stop with nothing left to
    // do stops the script, so no test hangs.
    void AtStops(std::deque<std::function<void()>> steps) {
        m_steps = std::move(steps);
        QObject::connect(&debug().Session(), &app::DebugSession::Stopped, &window, [this] {
            ++stops;
            QTimer::singleShot(0, &window, [this] {
                if (m_steps.empty()) {
                    debug().Action_DebugStop->trigger();
                    return;
                }
                const std::function<void()> step = std::move(m_steps.front());
                m_steps.pop_front();
                step();
            });
        });
    }

    QString LocalValue(const QString& name) {
        QTreeWidgetItem* row = debug().Pane_Locals->Row(name);
        return row ? row->text(1) + u'|' + row->text(2) : QStringLiteral("(none)");
    }
    QString WatchValue(int row) { return debug().Pane_Watch->Tree()->topLevelItem(row)->text(1); }

    PrompterScope prompter;
    app::TForm_Main window;
    TSendPlugInItem* greet = nullptr;
    TSendPlugInItem* other = nullptr;
    int stops = 0;

private:
    std::deque<std::function<void()>> m_steps;
};

// The whole round: F9, a test click stopped on the line, Locals and a watch, Step Over, an
// Immediate assignment the rest of the handler sees, Continue, and Rivelin got the text.
TEST_F(Debugging, AClickStopsAtTheBreakpointStepsAndFinishes) {
    ToggleBreakpoint(onExecute(), 2);
    EXPECT_EQ(lines(greet), std::vector<int>{2});
    debug().Pane_Watch->SetExpressions({QStringLiteral("n * 10")});
    window.dxBarSubItem_SendToTestMain->Popup();
    menus::BarButton* entry = Entry(0);
    ASSERT_NE(entry, nullptr);

    QString title;
    AtStops({
        [&] {
            window.dxBarSubItem_SendToTestMain->CloseUp();
            EXPECT_EQ(margin(onExecute()).CurrentLine(), 2)
                << window.findChild<QLabel*>(QStringLiteral("DebugStatus"))->text().toStdString();
            EXPECT_TRUE(onExecute().isReadOnly());
            EXPECT_EQ(window.CurrentItem(), greet);
            EXPECT_EQ(LocalValue(QStringLiteral("n")), QStringLiteral("Empty|Empty"));
            title = window.windowTitle();
            EXPECT_FALSE(window.Action_MenuItemsDelete->isEnabled());
            Trigger(debug().Action_DebugStepOver);
        },
        [&] {
            EXPECT_EQ(margin(onExecute()).CurrentLine(), 4) << "the blank line is no statement";
            EXPECT_EQ(LocalValue(QStringLiteral("n")), QStringLiteral("1|Integer"));
            EXPECT_EQ(WatchValue(0), QStringLiteral("10"));
            debug().Pane_Immediate->Input()->setText(QStringLiteral("n = 41"));
            emit debug().Pane_Immediate->Input()->returnPressed();
            debug().Pane_Immediate->Input()->setText(QStringLiteral("? n"));
            emit debug().Pane_Immediate->Input()->returnPressed();
            EXPECT_TRUE(
                debug().Pane_Immediate->Output()->toPlainText().endsWith(QStringLiteral("? n\n41")))
                << debug().Pane_Immediate->Output()->toPlainText().toStdString();
            EXPECT_EQ(LocalValue(QStringLiteral("n")), QStringLiteral("41|Integer"));
            EXPECT_EQ(WatchValue(0), QStringLiteral("410"));
            Trigger(debug().Action_DebugContinue);
        },
    });
    const int before = sentCount();
    entry->Click();
    EXPECT_EQ(stops, 2);
    EXPECT_TRUE(title.endsWith(QStringLiteral("[Stopped]"))) << title.toStdString();
    EXPECT_TRUE(window.windowTitle().endsWith(QStringLiteral("[Debugging]")));
    EXPECT_FALSE(onExecute().isReadOnly());
    EXPECT_EQ(margin(onExecute()).CurrentLine(), 0);
    EXPECT_EQ(rivelinProperty(QStringLiteral("StatusText")).toString(), QStringLiteral("n=42"));
    EXPECT_EQ(sentCount(), before + 2) << "the handler's Send, then this probe";
    EXPECT_TRUE(prompter->boxes.isEmpty()) << prompter->boxes.join(u'|').toStdString();
}

TEST_F(Debugging, StopEndsTheScriptWithoutABox) {
    ToggleBreakpoint(onExecute(), 4);
    window.dxBarSubItem_SendToTestMain->Popup();
    AtStops({[&] { Trigger(debug().Action_DebugStop); }});
    Entry(0)->Click();
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(prompter->boxes.isEmpty()) << prompter->boxes.join(u'|').toStdString();
    EXPECT_NE(rivelinProperty(QStringLiteral("StatusText")).toString(), QStringLiteral("n=2"));
    EXPECT_FALSE(onExecute().isReadOnly());
    EXPECT_TRUE(debug().Action_DebugHandlers->isChecked()) << "Stop ends the script only";
}

TEST_F(Debugging, AnOnUpdateBreakpointHoldsThenOpensTheMenu) {
    ToggleBreakpoint(onUpdate(), 1);
    QStringList whileStopped;
    AtStops({[&] {
        EXPECT_EQ(margin(onUpdate()).CurrentLine(), 1);
        EXPECT_EQ(window.ItemControls->PageControl_ItemEvents->currentWidget(),
                  window.ItemControls->TabSheet_OnUpdate);
        EXPECT_FALSE(window.Action_MenuItemsDelete->isEnabled());
        Trigger(debug().Action_DebugContinue);
    }});
    window.dxBarSubItem_SendToTestMain->Popup();
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(window.dxBarSubItem_SendToTestMain->Menu()->actions().value(0)->text(),
              QStringLiteral("Greet 1"));
    window.dxBarSubItem_SendToTestMain->CloseUp();
}

TEST_F(Debugging, AnUncaughtErrorStopsOnItsHandlerLine) {
    other->SetOnExecuteCode(QStringLiteral("x = 1\r\nx = x / 0\r\nx = 3"));
    window.RebuildShortcutList(other);
    QString status;
    AtStops({[&] {
        EXPECT_EQ(window.CurrentItem(), other);
        EXPECT_EQ(margin(onExecute()).CurrentLine(), 2);
        status = window.findChild<QLabel*>(QStringLiteral("DebugStatus"))->text();
        Trigger(debug().Action_DebugContinue);
    }});
    window.dxBarSubItem_SendToTestMain->Popup();
    Entry(1)->Click();
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(status.contains(QStringLiteral("OnExecute of \"Other\", line 2")))
        << status.toStdString();
    EXPECT_TRUE(status.contains(QStringLiteral("Division by zero"))) << status.toStdString();
    ASSERT_EQ(prompter->boxes.size(), 1) << "the error goes on to its box";
}

TEST_F(Debugging, ALogPointAndDebugPrintWriteWithoutStopping) {
    greet->SetOnExecuteCode(kGreet + QStringLiteral("\r\nDebug.Write \"sent \", n : Debug.Print"));
    window.RebuildShortcutList(greet);
    ToggleBreakpoint(onExecute(), 5);
    const app::HandlerBreakpoint* b = debug().Breakpoints().At({ScriptPart::OnExecute, greet}, 5);
    ASSERT_NE(b, nullptr);
    margin(onExecute()).SetLogMessage(b->id, QStringLiteral("n is {n}, {Nope(}"));
    window.dxBarSubItem_SendToTestMain->Popup();
    AtStops({});
    Entry(0)->Click();
    EXPECT_EQ(stops, 0);
    const QString output = debug().Pane_Output->Text()->toPlainText();
    EXPECT_TRUE(output.startsWith(QStringLiteral("n is 2, <"))) << output.toStdString();
    EXPECT_TRUE(output.endsWith(QStringLiteral(">\nsent 2\n"))) << output.toStdString();
    EXPECT_EQ(rivelinProperty(QStringLiteral("StatusText")).toString(), QStringLiteral("n=2"));
}

TEST_F(Debugging, AConditionAndAHitCountChooseTheStop) {
    other->SetOnExecuteCode(QStringLiteral("For i = 1 To 5\r\n  x = i\r\nNext"));
    window.RebuildShortcutList(other);
    ToggleBreakpoint(onExecute(), 2);
    const int id = debug().Breakpoints().At({ScriptPart::OnExecute, other}, 2)->id;
    margin(onExecute()).SetCondition(id, QStringLiteral("i Mod 2 = 1"));
    margin(onExecute()).SetHitCount(id, 2); // the second odd i
    QString i;
    AtStops({[&] {
        i = LocalValue(QStringLiteral("i"));
        Trigger(debug().Action_DebugContinue);
    }});
    window.dxBarSubItem_SendToTestMain->Popup();
    Entry(1)->Click();
    EXPECT_EQ(i, QStringLiteral("3|Integer"));
    EXPECT_EQ(stops, 2) << "and the third odd i";
}

// A handler calling the global code's Sub: the frames, a frame chosen, an array opened only
// when asked, a value edited in place, a data tip.
TEST_F(Debugging, FramesLocalsAndDataTips) {
    window.PlugIn()->SetGlobalCode(
        QStringLiteral("Sub Fill(list)\r\n\tlist = Array(1, \"two\")\r\nEnd Sub"));
    other->SetOnExecuteCode(QStringLiteral("Dim a, k\r\nk = 5\r\nFill a\r\nStatusText = k"));
    window.ShowPlugIn(); // the global memo shows the new code
    window.RebuildShortcutList(other);
    ToggleBreakpoint(onExecute(), 4);
    window.Action_ViewGlobalScript->trigger();
    ToggleBreakpoint(*window.Memo_ScriptGlobal, 2);
    AtStops({
        [&] {
            EXPECT_EQ(margin(*window.Memo_ScriptGlobal).CurrentLine(), 2);
            QTreeWidget* stack = debug().Pane_CallStack->List();
            ASSERT_EQ(stack->topLevelItemCount(), 2);
            EXPECT_EQ(stack->topLevelItem(0)->text(0),
                      QStringLiteral("Fill (global code, line 2)"));
            EXPECT_EQ(stack->topLevelItem(1)->text(0),
                      QStringLiteral("OnExecute of \"Other\", line 3"));
            debug().SelectFrame(1);
            EXPECT_EQ(margin(onExecute()).CurrentLine(), 3);
            EXPECT_EQ(LocalValue(QStringLiteral("k")), QStringLiteral("5|Integer"));
            EXPECT_NE(debug().Pane_Locals->Row(QStringLiteral("Rivelin")), nullptr);
            EXPECT_EQ(debug().DataTip(onExecute(), int(onExecute().positionFromLineIndex(1, 0))),
                      QStringLiteral("k = 5 (Integer)"));
            debug().SelectFrame(0);
            Trigger(debug().Action_DebugStepOut);
        },
        [&] {
            EXPECT_EQ(margin(onExecute()).CurrentLine(), 4);
            QTreeWidgetItem* a = debug().Pane_Locals->Row(QStringLiteral("a"));
            ASSERT_NE(a, nullptr);
            EXPECT_EQ(a->childCount(), 0) << "opened only when asked";
            a->setExpanded(true);
            ASSERT_EQ(a->childCount(), 2);
            EXPECT_EQ(a->child(1)->text(1), QStringLiteral("\"two\""));
            QTreeWidgetItem* k = debug().Pane_Locals->Row(QStringLiteral("k"));
            ASSERT_NE(k, nullptr);
            k->setText(1, QStringLiteral("k * 3"));
            EXPECT_EQ(LocalValue(QStringLiteral("k")), QStringLiteral("15|Integer"));
            Trigger(debug().Action_DebugContinue);
        },
    });
    window.dxBarSubItem_SendToTestMain->Popup();
    Entry(1)->Click();
    EXPECT_EQ(stops, 2);
    EXPECT_EQ(rivelinProperty(QStringLiteral("StatusText")).toString(), QStringLiteral("15"));
}

// Nothing running: the Immediate pane runs in a host of its own with the plug-in's script and
// Rivelin.
TEST_F(Debugging, TheImmediatePaneRunsAgainstRivelinWhenNothingRuns) {
    window.PlugIn()->SetGlobalCode(
        QStringLiteral("Function Twice(x)\r\n\tTwice = x * 2\r\nEnd Function"));
    window.ShowPlugIn();
    debug().RunImmediate(QStringLiteral("? Twice(21) & \" \" & Rivelin.Name"));
    debug().RunImmediate(QStringLiteral("StatusText = \"typed\""));
    debug().RunImmediate(QStringLiteral("? Nope("));
    const QStringList lines = debug().Pane_Immediate->Output()->toPlainText().split(u'\n');
    ASSERT_EQ(lines.size(), 2) << lines.join(u'|').toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("42 Rivelin"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Error "))) << lines[1].toStdString();
    EXPECT_EQ(rivelinProperty(QStringLiteral("StatusText")).toString(), QStringLiteral("typed"));
}

// Closing the window while a script is stopped asks, stops the script, then closes.
TEST_F(Debugging, ClosingWhileStoppedStopsTheScriptFirst) {
    ToggleBreakpoint(onExecute(), 2);
    window.PlugIn()->MarkUnmodified();
    window.dxBarSubItem_SendToTestMain->Popup();
    AtStops({[&] {
        window.PlugIn()->MarkUnmodified();
        window.close();
    }});
    Entry(0)->Click();
    QApplication::processEvents();
    EXPECT_FALSE(window.isVisible());
    ASSERT_EQ(prompter->boxes.size(), 1) << prompter->boxes.join(u'|').toStdString();
    EXPECT_TRUE(prompter->boxes[0].contains(QStringLiteral("stopped")))
        << prompter->boxes[0].toStdString();
}

// The dots follow lines typed above them, stay with a moved item, go with a deleted one and
// come back with the file.
TEST_F(Debugging, BreakpointsFollowEditsMovesAndTheFile) {
    ToggleBreakpoint(onExecute(), 3);
    EXPECT_EQ(lines(greet), std::vector<int>{4}) << "a blank line's breakpoint goes on";
    onExecute().setCursorPosition(0, 0);
    onExecute().insert(QStringLiteral("' note\r\n"));
    EXPECT_EQ(lines(greet), std::vector<int>{5});

    window.RebuildShortcutList(other);
    ToggleBreakpoint(onExecute(), 1);
    Trigger(window.Action_MenuItemsMoveUp);
    EXPECT_EQ(window.PlugIn()->Items()[0], other);
    EXPECT_EQ(lines(other), std::vector<int>{1});
    // Undo puts back another copy of the items: the breakpoints follow by the items' places.
    window.ShortcutList()->setFocus(Qt::OtherFocusReason);
    Trigger(window.Action_EditUndo);
    EXPECT_EQ(window.PlugIn()->Items()[1]->Caption(), QStringLiteral("Other"));
    EXPECT_EQ(lines(window.PlugIn()->Items()[1]), std::vector<int>{1});
    Trigger(window.Action_EditRedo);
    other = window.PlugIn()->Items()[0];
    EXPECT_EQ(lines(other), std::vector<int>{1});

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("kept.rvplg"));
    prompter->files = {QStringList{path}};
    ASSERT_TRUE(window.SavePlugInAs());
    ASSERT_TRUE(window.ClosePlugIn());
    EXPECT_TRUE(debug().Breakpoints().All().empty());
    ASSERT_TRUE(window.LoadPlugIn(path));
    TSendPlugInItem* first = window.PlugIn()->Items()[0];
    TSendPlugInItem* second = window.PlugIn()->Items()[1];
    EXPECT_EQ(lines(first), std::vector<int>{1});
    EXPECT_EQ(lines(second), std::vector<int>{5});
    window.RebuildShortcutList(second);
    EXPECT_EQ(onExecute().markersAtLine(4) != 0, true) << "the dot is in the memo";

    window.RebuildShortcutList(first);
    Trigger(window.Action_MenuItemsDelete);
    EXPECT_TRUE(lines(first).empty());
    EXPECT_EQ(debug().Breakpoints().All().size(), 1U);
}

} // namespace
} // namespace rv::test
