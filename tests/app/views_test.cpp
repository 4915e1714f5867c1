// SPDX-License-Identifier: GPL-3.0-or-later
// Views, the shortcut panel's modes, the Edit commands on the focused editor and the caret
// position in the status bar.

#include "editor_test_support.h"

#include "app/header_panel.h"
#include "app/item_panel.h"
#include "app/script_memo.h"
#include "controls/out_bar.h"
#include "controls/shortcut_tree_view.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <Qsci/qsciapis.h>
#include <Qsci/qscilexer.h>

#include <gtest/gtest.h>

namespace rv::test {
namespace {

using app::TForm_Main;

class Views : public ::testing::Test {
protected:
    void SetUp() override { showWindow(window); }

    QList<QAction*> panelActions() const {
        return {window.Action_ViewScriptProperties, window.Action_ViewScriptPreview,
                window.Action_ViewGlobalScript, window.Action_ViewMenuItems,
                window.Action_ViewImages};
    }
    QTreeWidgetItem* node(const QString& caption) const {
        const auto found = window.ShortcutList()->findItems(caption, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.front();
    }
    void choose(QTreeWidgetItem* item) {
        window.ShortcutList()->setCurrentItem(item);
        window.ShortcutList()->DoNodeSelect();
        QApplication::processEvents();
    }

    PrompterScope prompter;
    TForm_Main window{withoutHost(kDemo)};
};

TEST_F(Views, EachViewShowsItsPanelAndChecksOnlyItself) {
    struct Case {
        QAction* action;
        QWidget* panel;
    };
    for (const Case& c : {Case{window.Action_ViewScriptProperties, window.Panel_Properties},
                          Case{window.Action_ViewScriptPreview, window.Panel_CodePreview},
                          Case{window.Action_ViewGlobalScript, window.Panel_Global},
                          Case{window.Action_ViewMenuItems, window.Panel_MenuItems},
                          Case{window.Action_ViewImages, window.Panel_Images}}) {
        c.action->trigger();
        QApplication::processEvents();
        EXPECT_EQ(window.CurrentPanel(), c.panel) << c.action->text().toStdString();
        EXPECT_TRUE(c.panel->isVisible());
        for (QAction* other : panelActions())
            EXPECT_EQ(other->isChecked(), other == c.action) << other->text().toStdString();
        EXPECT_EQ(window.hbOutBarButton_Main->Caption(), c.action->iconText());
    }
    EXPECT_TRUE(window.ClosePlugIn());
    QApplication::processEvents();
    for (QAction* action : panelActions()) {
        EXPECT_FALSE(action->isEnabled());
        EXPECT_FALSE(action->isChecked());
    }
}

TEST_F(Views, ThePreviewIsBuiltWhenChosenFromTheMenuNotFromTheList) {
    window.Action_ViewScriptPreview->trigger();
    EXPECT_EQ(window.Memo_Preview->text(), window.PlugIn()->GetScriptText());
    EXPECT_TRUE(window.Memo_Preview->hasFocus());
    window.PlugIn()->SetGlobalCode(QStringLiteral("' changed"));
    choose(node(QStringLiteral("Plug In Script Code Preview")));
    EXPECT_NE(window.Memo_Preview->text(), window.PlugIn()->GetScriptText())
        << "choosing the view that shows does nothing";
    window.Action_ViewScriptPreview->trigger();
    EXPECT_EQ(window.Memo_Preview->text(), window.PlugIn()->GetScriptText());
}

TEST_F(Views, TheListHoldsTheViewsAndTheItemTree) {
    ASSERT_EQ(window.ShortcutList()->topLevelItemCount(), 5);
    QStringList captions;
    for (int i = 0; i < 5; ++i)
        captions << window.ShortcutList()->topLevelItem(i)->text(0);
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Plug In Properties"),
                                     QStringLiteral("Plug In Script Code Preview"),
                                     QStringLiteral("Plug In Global Script"),
                                     QStringLiteral("Menu Images"), QStringLiteral("Menu Items")}));
    EXPECT_EQ(window.MenuItemsNode(), window.ShortcutList()->topLevelItem(4));
    EXPECT_EQ(window.MenuItemsNode()->childCount(), window.PlugIn()->Items().Count());
    EXPECT_TRUE(window.MenuItemsNode()->isExpanded());

    choose(node(QStringLiteral("Plug In Global Script")));
    EXPECT_EQ(window.CurrentPanel(), window.Panel_Global);
    choose(window.MenuItemsNode()->child(0));
    EXPECT_EQ(window.CurrentPanel(), window.Panel_MenuItems);
    EXPECT_EQ(window.CurrentItem(), window.PlugIn()->Items()[0]);
}

TEST_F(Views, TheShortcutPanelUndocksDropsDownAndDocks) {
    EXPECT_TRUE(window.DCHeaderPanel_Main->isVisible());
    EXPECT_FALSE(window.hbOutBarButton_Main->ShowButton());
    EXPECT_FALSE(window.DCHeaderPanel_Main->RightButtonPin());

    window.Action_ViewScriptingFull->setChecked(true);
    window.DCHeaderPanel_Main->RightButton()->click(); // unpin
    EXPECT_FALSE(window.DCHeaderPanel_Main->isVisible());
    EXPECT_FALSE(window.Splitter_FolderList->isVisible());
    EXPECT_TRUE(window.hbOutBarButton_Main->ShowButton());
    EXPECT_TRUE(window.DCHeaderPanel_Main->RightButtonPin());
    EXPECT_FALSE(window.Action_ViewScriptingFull->isChecked())
        << "unpinning switches the descriptions off";

    QTest::mouseClick(window.hbOutBarButton_Main, Qt::LeftButton); // drop down
    EXPECT_TRUE(window.hbOutBarButton_Main->Down());
    EXPECT_TRUE(window.DCHeaderPanel_Main->isVisible());
    EXPECT_TRUE(window.ShortcutList()->hasFocus());

    choose(node(QStringLiteral("Plug In Global Script"))); // a view closes the drop-down
    EXPECT_FALSE(window.DCHeaderPanel_Main->isVisible());
    EXPECT_FALSE(window.hbOutBarButton_Main->Down());
    EXPECT_EQ(window.hbOutBarButton_Main->Caption(), QStringLiteral("Plug In Global Script"));

    QTest::mouseClick(window.hbOutBarButton_Main, Qt::LeftButton);
    choose(window.MenuItemsNode()->child(0)); // an item leaves it open
    EXPECT_TRUE(window.DCHeaderPanel_Main->isVisible());
    EXPECT_EQ(window.CurrentPanel(), window.Panel_MenuItems);
    EXPECT_TRUE(window.ShortcutList()->hasFocus()) << "not the item panel under the drop-down";

    window.DCHeaderPanel_Main->RightButton()->click(); // pin again
    EXPECT_TRUE(window.DCHeaderPanel_Main->isVisible());
    EXPECT_TRUE(window.Splitter_FolderList->isVisible());
    EXPECT_FALSE(window.hbOutBarButton_Main->ShowButton());
    EXPECT_FALSE(window.DCHeaderPanel_Main->RightButtonPin());
}

TEST_F(Views, EditCommandsFollowThePlainEditsSelection) {
    auto* edit = new QLineEdit(window.Panel_Properties);
    edit->show();
    edit->setText(QStringLiteral("hint text"));
    edit->setFocus();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_FALSE(window.Action_EditCut->isEnabled());
    EXPECT_FALSE(window.Action_EditFind->isEnabled());
    EXPECT_FALSE(window.Action_EditGoTo->isEnabled());
    edit->setSelection(0, 4);
    QApplication::processEvents();
    EXPECT_TRUE(window.Action_EditCut->isEnabled());
    EXPECT_TRUE(window.Action_EditCopy->isEnabled());
    window.Action_EditCut->trigger();
    EXPECT_EQ(edit->text(), QStringLiteral(" text"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("hint"));
    QApplication::processEvents();
    EXPECT_TRUE(window.Action_EditUndo->isEnabled());
    window.Action_EditUndo->trigger();
    EXPECT_EQ(edit->text(), QStringLiteral("hint text"));
    EXPECT_TRUE(window.Action_EditPaste->isEnabled());
}

TEST_F(Views, EditCommandsActOnTheFocusedMemoAndTheCaretShows) {
    window.Action_ViewGlobalScript->trigger();
    app::ScriptMemo* memo = window.Memo_ScriptGlobal;
    ASSERT_TRUE(memo->hasFocus());
    memo->SetText(QStringLiteral("first\r\nsecond\r\nthird"));
    memo->setCursorPosition(0, 0);
    QApplication::processEvents();
    EXPECT_EQ(window.StatusPanel_EditStatus->text(), QStringLiteral("Line: 1, Col: 0"));
    EXPECT_TRUE(window.Action_EditFind->isEnabled());
    EXPECT_TRUE(window.Action_EditReplace->isEnabled());
    EXPECT_TRUE(window.Action_EditGoTo->isEnabled());
    EXPECT_FALSE(window.Action_EditCopy->isEnabled());

    prompter->numbers = {3};
    window.Action_EditGoTo->trigger();
    ASSERT_EQ(prompter->prompts.size(), 1);
    EXPECT_EQ(prompter->prompts[0], QStringLiteral("Go to line Number|&Enter new line number:|1"));
    QApplication::processEvents();
    EXPECT_EQ(window.StatusPanel_EditStatus->text(), QStringLiteral("Line: 3, Col: 0"));

    memo->setSelection(0, 0, 0, 5);
    QApplication::processEvents();
    EXPECT_TRUE(window.Action_EditCopy->isEnabled());
    window.Action_EditCopy->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("first"));

    window.Action_ViewScriptProperties->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(window.StatusPanel_EditStatus->text().isEmpty());
}

// A pause in typing checks the plug-in's code; a compile error is marked on the handler's own
// line in the memo that shows it, with its message, and the status bar counts it.
TEST_F(Views, ACompileErrorIsMarkedOnTheHandlersOwnLine) {
    TSendPlugInItem* item = window.PlugIn()->Items()[0];
    window.ShowSelectedItem(item);
    app::ScriptMemo* memo = window.ItemControls->Memo_OnExecute;
    ASSERT_TRUE(memo->isVisible());
    memo->setFocus();
    memo->SetText(QStringLiteral("x = 1\r\ny = (2\r\nz = 3"));
    memo->setCursorPosition(2, 5);
    QTest::keyClicks(memo, QStringLiteral(" ")); // typed: the checker waits for a pause
    ASSERT_TRUE(QTest::qWaitFor([&] { return memo->ErrorLine() > 0; }, 3000));
    EXPECT_EQ(memo->ErrorLine(), 2) << "the handler's own second line";
    ASSERT_EQ(memo->Marks().size(), 1u);
    EXPECT_FALSE(memo->Marks()[0].message.isEmpty());
    EXPECT_EQ(window.StatusPanel_Problems->text(), QStringLiteral("1 error"));

    memo->SetText(QStringLiteral("x = 1"));
    QTest::keyClicks(memo, QStringLiteral(" "));
    EXPECT_TRUE(QTest::qWaitFor([&] { return memo->ErrorLine() == 0; }, 3000));
}

// The memos complete the names of the help database: Rivelin's members, AItem's and VBScript's.
TEST_F(Views, MemosCompleteNamesFromTheHelpDatabase) {
    window.Action_ViewGlobalScript->trigger();
    app::ScriptMemo* memo = window.Memo_ScriptGlobal;
    auto* apis = qobject_cast<QsciAPIs*>(memo->lexer()->apis());
    ASSERT_NE(apis, nullptr);
    memo->SetText(QString());
    QTest::keyClicks(memo, QStringLiteral("MsgB"));
    // The entries are prepared in the background.
    EXPECT_TRUE(QTest::qWaitFor(
        [memo] {
            memo->autoCompleteFromAPIs();
            return memo->isListActive();
        },
        10000));
    memo->cancelList();
}

TEST_F(Views, HintsReachTheStatusBar) {
    QStatusTipEvent tip(QStringLiteral("Create new plug in"));
    QApplication::sendEvent(&window, &tip);
    EXPECT_EQ(window.StatusPanel_Hint->text(), QStringLiteral("Create new plug in"));
}

} // namespace
} // namespace rv::test
