// SPDX-License-Identifier: GPL-3.0-or-later
// The problems in the editor: a misspelt member typed into a handler shows as a squiggle, a row
// of the Problems pane, a mark on the item in the shortcut list and a count in the status bar,
// and the row leads back to the place.

#include "editor_test_support.h"

#include "app/hot_key_edit.h"
#include "app/item_panel.h"
#include "app/problems_checker.h"
#include "app/problems_pane.h"
#include "app/script_memo.h"

#include <QDockWidget>
#include <QLabel>
#include <QTabWidget>

using namespace rv;

namespace {

constexpr int kProblemMarkRole = Qt::UserRole + 2;

class ProblemsView : public test::EditorFixture {
protected:
    // Option Explicit in the global code, and `typed` typed at the start of the third line of
    // A1's OnExecute handler.
    app::ScriptMemo* TypeIntoHandler(const QString& typed) {
        UseTree();
        plugIn().SetGlobalCode(QStringLiteral("Option Explicit\r\n"));
        item(QStringLiteral("A1"))->SetOnExecuteEnabled(true);
        item(QStringLiteral("A1"))->SetOnExecuteCode(QStringLiteral("' mail it\r\n\r\n"));
        window->ShowPlugIn();
        Select(QStringLiteral("A1"));
        app::ScriptMemo* memo = window->ItemControls->Memo_OnExecute;
        memo->setFocus();
        memo->setCursorPosition(2, 0);
        QTest::keyClicks(memo, typed);
        return memo;
    }
    bool Checked() {
        return QTest::qWaitFor([&] { return !window->ProblemsCheck->IsPending(); }, 5000);
    }
    QTreeWidgetItem* RowContaining(const QString& text) {
        for (int i = 0; i < window->ProblemsList->topLevelItemCount(); ++i)
            if (window->ProblemsList->topLevelItem(i)->text(1).contains(text))
                return window->ProblemsList->topLevelItem(i);
        return nullptr;
    }
    QTreeWidgetItem* NodeOf(const QString& caption) {
        for (QTreeWidgetItemIterator it(window->MenuItemsNode()); *it; ++it)
            if ((*it)->text(0) == caption)
                return *it;
        return nullptr;
    }
    // Shows the global script, then activates the row as the user does.
    void ChooseRow(QTreeWidgetItem* row, bool byKeyboard) {
        if (!window->Action_ViewProblems->isChecked())
            window->Action_ViewProblems->trigger();
        window->Action_ViewGlobalScript->trigger();
        ASSERT_EQ(window->CurrentPanel(), window->Panel_Global);
        window->ProblemsList->setCurrentItem(row);
        if (byKeyboard) {
            window->ProblemsList->setFocus();
            QTest::keyClick(window->ProblemsList, Qt::Key_Return);
        } else {
            QApplication::processEvents(); // the pane's layout
            const QPoint at = window->ProblemsList->visualItemRect(row).center();
            ASSERT_TRUE(window->ProblemsList->viewport()->rect().contains(at));
            // Through the window, as the platform delivers a double click.
            QWidget* viewport = window->ProblemsList->viewport();
            QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {},
                               viewport->mapTo(window.get(), at));
        }
    }
};

} // namespace

TEST_F(ProblemsView, AMisspeltMemberShowsEverywhereAndLeadsBackToItsPlace) {
    const QString typed = QStringLiteral("Rivelin.Sned \"Mail\", \"x\"");
    app::ScriptMemo* memo = TypeIntoHandler(typed);
    ASSERT_EQ(memo->Text(), QStringLiteral("' mail it\r\n\r\n") + typed);
    ASSERT_TRUE(Checked());

    // The squiggle under the member, with the message as its tooltip.
    ASSERT_EQ(memo->Marks().size(), 1u);
    const app::MemoMark& mark = memo->Marks()[0];
    EXPECT_EQ(mark.severity, check::Severity::Warning);
    EXPECT_EQ(mark.line, 3);
    EXPECT_EQ(mark.column, 8);
    EXPECT_TRUE(mark.message.contains(QStringLiteral("'Sned'"))) << qPrintable(mark.message);
    const long at = memo->positionFromLineIndex(2, 9);
    EXPECT_NE(memo->SendScintilla(QsciScintilla::SCI_INDICATORVALUEAT,
                                  app::ScriptMemo::kWarningIndicator, at),
              0);

    // The Problems pane, hidden until chosen from the View menu.
    auto* dock = qobject_cast<QDockWidget*>(window->ProblemsList->parentWidget());
    ASSERT_NE(dock, nullptr);
    EXPECT_FALSE(dock->isVisible());
    window->Action_ViewProblems->trigger();
    EXPECT_TRUE(dock->isVisible());
    EXPECT_TRUE(window->Action_ViewProblems->isChecked());
    QTreeWidgetItem* row = RowContaining(QStringLiteral("'Sned'"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(0), QStringLiteral("warning"));
    EXPECT_EQ(row->text(2), QStringLiteral("OnExecute of \"A/A1\", line 3"));

    // The item's mark in the shortcut list, and the count in the status bar.
    QTreeWidgetItem* node = NodeOf(QStringLiteral("A1"));
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->data(0, kProblemMarkRole), QVariant(int(check::Severity::Warning)));
    EXPECT_EQ(node->toolTip(0), mark.message);
    EXPECT_FALSE(NodeOf(QStringLiteral("A2"))->data(0, kProblemMarkRole).isValid());
    EXPECT_EQ(window->StatusPanel_Problems->text(), QStringLiteral("1 warning"));

    // A double click or Return on the row shows the handler with the caret on the member.
    for (bool byKeyboard : {false, true}) {
        SCOPED_TRACE(byKeyboard ? "Return" : "double click");
        ChooseRow(row, byKeyboard);
        EXPECT_EQ(window->CurrentPanel(), window->Panel_MenuItems);
        EXPECT_EQ(window->CurrentItem(), item(QStringLiteral("A1")));
        EXPECT_EQ(window->ItemControls->PageControl_ItemEvents->currentWidget(),
                  window->ItemControls->TabSheet_OnExecute);
        EXPECT_TRUE(memo->hasFocus());
        EXPECT_EQ(memo->CaretLine(), 3);
        EXPECT_EQ(memo->CaretColumn(), 8);
        ASSERT_TRUE(Checked());
        row = RowContaining(QStringLiteral("'Sned'"));
        ASSERT_NE(row, nullptr) << "the typed text was written back and still has the problem";
    }

    // Corrected, everything clears.
    memo->setCursorPosition(2, 12);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(memo, Qt::Key_Backspace);
    QTest::keyClicks(memo, QStringLiteral("end"));
    ASSERT_TRUE(Checked());
    EXPECT_TRUE(memo->Marks().empty()) << qPrintable(memo->Text());
    EXPECT_EQ(window->ProblemsList->topLevelItemCount(), 0);
    EXPECT_FALSE(NodeOf(QStringLiteral("A1"))->data(0, kProblemMarkRole).isValid());
    EXPECT_FALSE(window->StatusPanel_Problems->isVisible());
}

// A problem of an item that has gone since the check leads nowhere.
TEST_F(ProblemsView, ARowOfAnItemDeletedMeanwhileShowsNothing) {
    TypeIntoHandler(QStringLiteral("Rivelin.Sned \"Mail\", \"x\""));
    ASSERT_TRUE(Checked());
    window->Action_ViewProblems->trigger();
    QTreeWidgetItem* row = RowContaining(QStringLiteral("'Sned'"));
    ASSERT_NE(row, nullptr);
    window->Action_MenuItemsDelete->trigger(); // A1, shown
    ASSERT_EQ(item(QStringLiteral("A1")), nullptr);
    row = RowContaining(QStringLiteral("'Sned'"));
    if (row) // the check after the deletion may not have run yet
        ChooseRow(row, false);
    EXPECT_EQ(window->CurrentPanel(), window->Panel_Global);
    ASSERT_TRUE(Checked());
    EXPECT_EQ(RowContaining(QStringLiteral("'Sned'")), nullptr);
}

// Two items with one shortcut: each has a row that names the item, and the row shows the item
// with its shortcut control focused.
TEST_F(ProblemsView, ASharedShortcutLeadsToTheItemsShortcut) {
    UseTree();
    item(QStringLiteral("A2"))->SetShortCut(0x4041);
    item(QStringLiteral("C"))->SetShortCut(0x4041);
    window->ShowPlugIn();
    ASSERT_TRUE(Checked());
    QTreeWidgetItem* row = RowContaining(QStringLiteral("\"C\""));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(2), QStringLiteral("\"A/A2\""));
    EXPECT_TRUE(NodeOf(QStringLiteral("A2"))->data(0, kProblemMarkRole).isValid());
    ChooseRow(row, true);
    EXPECT_EQ(window->CurrentItem(), item(QStringLiteral("A2")));
    EXPECT_TRUE(window->ItemControls->HotKey_ShortCut->hasFocus());
}
