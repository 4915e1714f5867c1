// SPDX-License-Identifier: GPL-3.0-or-later
// The window's keys: menu letters and labels' letters apart, one command a key, Undo and Redo
// keys on the plug-in's history outside editors, the item commands' keys in the list, F6
// between panes, and key combinations that are no text in a memo.

#include "editor_test_support.h"

#include "app/item_panel.h"
#include "app/script_memo.h"
#include "controls/flat_edits.h"
#include "controls/shortcut_tree_view.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include <gtest/gtest.h>

#include <algorithm>

namespace rv::test {
namespace {

using Keys = EditorFixture;

QKeySequence mnemonicOf(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget); label && label->buddy())
        return QKeySequence::mnemonic(label->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return QKeySequence::mnemonic(button->text());
    if (const auto* group = qobject_cast<const QGroupBox*>(widget))
        return QKeySequence::mnemonic(group->title());
    return {};
}

TEST_F(Keys, NoLabelTakesTheLetterOfAMenuTitle) {
    QList<QKeySequence> titles;
    for (const QAction* menu : window->menuBar()->actions())
        titles << QKeySequence::mnemonic(menu->text());
    ASSERT_GE(titles.size(), 6);
    for (QAction* view : {window->Action_ViewScriptProperties, window->Action_ViewScriptPreview,
                          window->Action_ViewGlobalScript, window->Action_ViewImages,
                          window->Action_ViewMenuItems, window->Action_ViewScriptingFull}) {
        Trigger(view);
        QApplication::processEvents();
        QList<QKeySequence> taken;
        for (const QWidget* widget : window->findChildren<QWidget*>()) {
            const QKeySequence letter = mnemonicOf(widget);
            if (letter.isEmpty() || !widget->isVisible())
                continue;
            EXPECT_FALSE(titles.contains(letter))
                << view->iconText().toStdString() << ": " << letter.toString().toStdString();
            EXPECT_FALSE(taken.contains(letter))
                << view->iconText().toStdString() << ": " << letter.toString().toStdString();
            taken << letter;
        }
    }
}

bool inMenusOnly(const QList<QObject*>& widgets) {
    return std::all_of(widgets.begin(), widgets.end(),
                       [](const QObject* widget) { return qobject_cast<const QMenu*>(widget); });
}

// A key reaches one command wherever the focus is: two commands with the same key may only
// share it when each acts in its own widget.
TEST_F(Keys, NoTwoCommandsShareAKey) {
    struct Binding {
        QString name;
        QKeySequence key;
        Qt::ShortcutContext context;
        QList<QObject*> widgets;
    };
    std::vector<Binding> bindings;
    for (QAction* action : window->findChildren<QAction*>())
        for (const QKeySequence& key : action->shortcuts())
            bindings.push_back(
                {action->iconText(), key, action->shortcutContext(), action->associatedObjects()});
    for (QShortcut* shortcut : window->findChildren<QShortcut*>())
        bindings.push_back(
            {shortcut->objectName(), shortcut->key(), shortcut->context(), {shortcut->parent()}});
    for (std::size_t i = 0; i < bindings.size(); ++i)
        for (std::size_t j = i + 1; j < bindings.size(); ++j) {
            const Binding& a = bindings[i];
            const Binding& b = bindings[j];
            if (a.key != b.key)
                continue;
            bool apart = a.context == Qt::WidgetShortcut && b.context == Qt::WidgetShortcut;
            for (QObject* widget : a.widgets)
                apart = apart && !b.widgets.contains(widget);
            // A key shown by a menu's entry acts in that menu only, a window of its own.
            apart = apart || (a.context == Qt::WidgetShortcut && inMenusOnly(a.widgets)) ||
                    (b.context == Qt::WidgetShortcut && inMenusOnly(b.widgets));
            EXPECT_TRUE(apart) << a.key.toString().toStdString() << ": " << a.name.toStdString()
                               << " and " << b.name.toStdString();
        }
}

TEST_F(Keys, UndoAndRedoKeysActOnTheTreeWhereNoEditorHasItsOwn) {
    UseTree();
    Select(QStringLiteral("B"));
    Trigger(window->Action_MenuItemsMoveUp);
    ASSERT_EQ(TreeText(), QStringLiteral("B(B1) A(A1,A2,A3) C"));
    QWidget* list = window->ShortcutList();
    list->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(TreeText(), QStringLiteral("A(A1,A2,A3) B(B1) C"));
    QTest::keyClick(list, Qt::Key_Y, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(TreeText(), QStringLiteral("B(B1) A(A1,A2,A3) C"));

    // In a field the key undoes the field's typing first, then the tree's last change.
    auto* caption = items().Edit_Caption;
    caption->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(caption, QStringLiteral("x"));
    QApplication::processEvents();
    QTest::keyClick(caption, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(caption->text(), QStringLiteral("B"));
    EXPECT_EQ(TreeText(), QStringLiteral("B(B1) A(A1,A2,A3) C"));
    QApplication::processEvents();
    QTest::keyClick(caption, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(TreeText(), QStringLiteral("A(A1,A2,A3) B(B1) C"));
}

TEST_F(Keys, TheListTakesTheItemCommandsKeys) {
    UseTree();
    Select(QStringLiteral("B"));
    QWidget* list = window->ShortcutList();
    list->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    QTest::keyClick(list, Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(TreeText(), QStringLiteral("B(B1) A(A1,A2,A3) C"));
    list->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    QTest::keyClick(list, Qt::Key_Insert); // a new item ends the current item's level
    EXPECT_EQ(TreeText(), QStringLiteral("B(B1) A(A1,A2,A3) C New Item"));

    Select(QStringLiteral("C"));
    list->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    prompter->answers = {IdYes};
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(prompter->boxes.last(), QStringLiteral("Delete this menu item?"));
    EXPECT_EQ(TreeText(), QStringLiteral("B(B1) A(A1,A2,A3) New Item"));

    // In a field the same keys edit its text (the caption shows in the tree as it is typed).
    auto* caption = items().Edit_Caption;
    caption->setFocus(Qt::OtherFocusReason);
    caption->setCursorPosition(0);
    QTest::keyClick(caption, Qt::Key_Delete);
    EXPECT_EQ(TreeText(), QStringLiteral("B(B1) A(A1,A2,A3) ew Item"));
}

TEST_F(Keys, CombinationsNoCommandUsesTypeNothingInAMemo) {
    Trigger(window->Action_ViewGlobalScript);
    app::ScriptMemo* memo = window->Memo_ScriptGlobal;
    memo->setFocus(Qt::OtherFocusReason);
    memo->SetText(QStringLiteral("x"));
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_Q, Qt::AltModifier},     {Qt::Key_Z, Qt::AltModifier},
        {Qt::Key_1, Qt::AltModifier},     {Qt::Key_9, Qt::ControlModifier | Qt::ShiftModifier},
        {Qt::Key_J, Qt::ControlModifier},
    };
    for (const auto& [key, modifiers] : keys)
        QTest::keyClick(memo, key, modifiers);
    EXPECT_EQ(memo->Text(), QStringLiteral("x"));
    QTest::keyClicks(memo, QStringLiteral("y"));
    EXPECT_EQ(memo->Text(), QStringLiteral("yx"));
}

TEST_F(Keys, F6MovesBetweenThePanes) {
    Trigger(window->Action_ViewScriptProperties);
    QWidget* list = window->ShortcutList();
    list->setFocus(Qt::OtherFocusReason);
    // F6 goes round the panes back to the list; Shift+F6 goes round the other way.
    QList<QWidget*> forward;
    for (int step = 0; step < 6 && (forward.isEmpty() || forward.last() != list); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
        forward << QApplication::focusWidget();
    }
    ASSERT_EQ(forward.last(), list);
    ASSERT_GE(forward.size(), 2);
    EXPECT_TRUE(window->Panel_Properties->isAncestorOf(forward.first()));
    for (qsizetype i = forward.size() - 2; i >= 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), forward[i]);
    }
}

} // namespace
} // namespace rv::test
