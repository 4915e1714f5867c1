// SPDX-License-Identifier: GPL-3.0-or-later
// The menu item tree commands: which item each one changes and shows, their refusals, and
// dragging items in the shortcut list.

#include "editor_test_support.h"

#include "controls/flat_edits.h"

namespace rv::test {

namespace {

using Tree = EditorFixture;

TEST_F(Tree, DeleteShowsTheNextThePreviousOrTheParent) {
    const struct {
        const char* deleted;
        const char* shown;
        const char* tree;
    } cases[] = {
        {"A1", "A2", "A(A2,A3) B(B1) C"},
        {"A3", "A2", "A(A1,A2) B(B1) C"},
        {"B1", "B", "A(A1,A2,A3) B C"},
        {"C", "B", "A(A1,A2,A3) B(B1)"},
    };
    for (const auto& c : cases) {
        UseTree();
        Select(QString::fromLatin1(c.deleted));
        prompter->boxes.clear();
        Trigger(window->Action_MenuItemsDelete);
        EXPECT_EQ(prompter->boxes, QStringList{QStringLiteral("Delete this menu item?")});
        EXPECT_EQ(CurrentCaption(), QString::fromLatin1(c.shown)) << c.deleted;
        EXPECT_EQ(TreeText(), QString::fromLatin1(c.tree));
        EXPECT_EQ(ListText(), TreeText());
        EXPECT_EQ(window->ShortcutList()->currentItem()->text(0), QString::fromLatin1(c.shown));
    }
    // The parent of a deleted only sub item may have an OnExecute event again.
    EXPECT_FALSE(items().CheckBox_OnExecute->isEnabled()); // "B" is shown, still after C
    UseTree();
    Select(QStringLiteral("B1"));
    Trigger(window->Action_MenuItemsDelete);
    EXPECT_TRUE(items().CheckBox_OnExecute->isEnabled());
}

TEST_F(Tree, DeleteRefusalsAndNo) {
    UseTree();
    Select(QStringLiteral("A"));
    Trigger(window->Action_MenuItemsDelete);
    Select(QStringLiteral("A2"));
    prompter->answers = {IdNo};
    Trigger(window->Action_MenuItemsDelete);
    EXPECT_EQ(CurrentCaption(), QStringLiteral("A2"));

    // The only top-level item: with sub items the first warning, without them the second.
    plugIn().Items().Clear();
    plugIn().Items().Add()->SetCaption(QStringLiteral("Only"));
    item(QStringLiteral("Only"))->Items().Add()->SetCaption(QStringLiteral("Sub"));
    window->ShowPlugIn();
    Select(QStringLiteral("Only"));
    Trigger(window->Action_MenuItemsDelete);
    Select(QStringLiteral("Sub"));
    Trigger(window->Action_MenuItemsDelete); // the default answer: Yes
    Trigger(window->Action_MenuItemsDelete);
    EXPECT_EQ(
        prompter->boxes,
        (QStringList{QStringLiteral("You must first delete the sub items of this menu item."),
                     QStringLiteral("Delete this menu item?"),
                     QStringLiteral("You must first delete the sub items of this menu item."),
                     QStringLiteral("Delete this menu item?"),
                     QStringLiteral("You cannot delete this item.  The plug in must have at least "
                                    "one menu item.")}));
    EXPECT_EQ(TreeText(), QStringLiteral("Only"));
}

TEST_F(Tree, MovesPromoteAndDemote) {
    const struct {
        const char* selected;
        QAction* app::TForm_Main::*command;
        const char* tree; // nullptr: refused with a beep
    } cases[] = {
        {"B", &app::TForm_Main::Action_MenuItemsMoveUp, "B(B1) A(A1,A2,A3) C"},
        {"A", &app::TForm_Main::Action_MenuItemsMoveUp, nullptr},
        {"A2", &app::TForm_Main::Action_MenuItemsMoveDown, "A(A1,A3,A2) B(B1) C"},
        {"C", &app::TForm_Main::Action_MenuItemsMoveDown, nullptr},
        {"A2", &app::TForm_Main::Action_MenuItemsPromote, "A(A1,A3) B(B1) C A2"},
        {"B", &app::TForm_Main::Action_MenuItemsPromote, nullptr},
        {"B", &app::TForm_Main::Action_MenuItemsDemote, "A(A1,A2,A3,B(B1)) C"},
        {"C", &app::TForm_Main::Action_MenuItemsDemote, "A(A1,A2,A3) B(B1,C)"},
        {"A1", &app::TForm_Main::Action_MenuItemsDemote, nullptr},
    };
    for (const auto& c : cases) {
        UseTree();
        const QString selected = QString::fromLatin1(c.selected);
        Select(selected);
        const QString before = TreeText();
        QApplication::processEvents();
        // A command that cannot act is greyed.
        EXPECT_EQ((window.get()->*c.command)->isEnabled(), c.tree != nullptr) << c.selected;
        Trigger(window.get()->*c.command);
        EXPECT_EQ(TreeText(), c.tree ? QString::fromLatin1(c.tree) : before) << c.selected;
        EXPECT_EQ(plugIn().IsModified(), c.tree != nullptr) << c.selected;
        EXPECT_EQ(ListText(), TreeText());
        EXPECT_EQ(CurrentCaption(), selected);
    }
}

TEST_F(Tree, DemotedUnderAnItemTakesAwayItsOnExecuteEvent) {
    plugIn().Items().Clear();
    for (const char* top : {"A", "B", "C"})
        plugIn().Items().Add()->SetCaption(QString::fromLatin1(top));
    item(QStringLiteral("A"))->SetOnExecuteEnabled(true);
    window->ShowPlugIn();
    Select(QStringLiteral("B"));
    Trigger(window->Action_MenuItemsDemote);
    EXPECT_EQ(TreeText(), QStringLiteral("A(B) C"));
    EXPECT_FALSE(item(QStringLiteral("A"))->OnExecuteEnabled());
    Select(QStringLiteral("A"));
    EXPECT_FALSE(items().CheckBox_OnExecute->isEnabled());
    EXPECT_FALSE(items().CheckBox_OnExecute->isChecked());
    EXPECT_EQ(items().PaintBox_OnExecute->Text(),
              QStringLiteral("A Menu item with sub items cannot have an OnExecute event."));
}

TEST_F(Tree, NewItemsGoAfterTheLastSiblingWithTheirCaptionSelected) {
    UseTree();
    Select(QStringLiteral("A1"));
    Trigger(window->Action_MenuItemsNew);
    EXPECT_EQ(TreeText(), QStringLiteral("A(A1,A2,A3,New Item) B(B1) C"));
    EXPECT_EQ(QApplication::focusWidget(), items().Edit_Caption);
    EXPECT_EQ(items().Edit_Caption->selectedText(), QStringLiteral("New Item"));
    QTest::keyClicks(items().Edit_Caption, QStringLiteral("Open"));
    EXPECT_EQ(CurrentCaption(), QStringLiteral("Open"));

    Select(QStringLiteral("C"));
    Trigger(window->Action_MenuItemsNewSub);
    EXPECT_EQ(TreeText(), QStringLiteral("A(A1,A2,A3,Open) B(B1) C(New Item)"));
    EXPECT_EQ(ListText(), TreeText());
    EXPECT_EQ(CurrentCaption(), QStringLiteral("New Item"));
    EXPECT_EQ(window->ShortcutList()->currentItem()->text(0), QStringLiteral("New Item"));
}

TEST_F(Tree, CommandsOnlyOnTheItemPanel) {
    Trigger(window->Action_ViewScriptProperties);
    QApplication::processEvents();
    EXPECT_FALSE(window->Action_MenuItemsNew->isEnabled());
    Trigger(window->Action_ViewMenuItems);
    QApplication::processEvents();
    EXPECT_TRUE(window->Action_MenuItemsNew->isEnabled());
    EXPECT_TRUE(window->Action_MenuItemsDelete->isEnabled());  // refuses with its reason
    EXPECT_FALSE(window->Action_MenuItemsDemote->isEnabled()); // the only item
    EXPECT_EQ(CurrentCaption(), QStringLiteral("New Item"));
}

TEST_F(Tree, APlugInWithoutItemsGetsOneFromNewItem) {
    plugIn().Items().Clear();
    window->ShowPlugIn();
    Trigger(window->Action_ViewMenuItems);
    EXPECT_EQ(window->CurrentItem(), nullptr);
    EXPECT_FALSE(items().isEnabled());
    QApplication::processEvents();
    EXPECT_FALSE(window->Action_MenuItemsDelete->isEnabled());
    EXPECT_FALSE(window->Action_MenuItemsDemote->isEnabled());
    Trigger(window->Action_MenuItemsNew);
    EXPECT_EQ(TreeText(), QStringLiteral("New Item"));
    EXPECT_TRUE(items().isEnabled());
}

TEST_F(Tree, DraggedItemsMoveByTheSameRules) {
    using Place = app::TForm_Main::DropPlace;
    const struct {
        const char* dragged;
        const char* target; // nullptr: the "Menu Items" node
        Place place;
        const char* tree; // nullptr: refused with a beep
    } cases[] = {
        {"C", "A", Place::On, "A(A1,A2,A3,C) B(B1)"},
        {"C", "A", Place::Above, "C A(A1,A2,A3) B(B1)"},
        {"A1", "B1", Place::Below, "A(A2,A3) B(B1,A1) C"},
        {"A3", "A1", Place::Above, "A(A3,A1,A2) B(B1) C"},
        {"A2", nullptr, Place::On, "A(A1,A3) B(B1) C A2"},
        {"B", nullptr, Place::Below, "B(B1) A(A1,A2,A3) C"},
        {"A", "A2", Place::On, nullptr},
        {"A", "A", Place::Below, nullptr},
        {"B", nullptr, Place::Above, nullptr},
    };
    for (const auto& c : cases) {
        UseTree();
        const QString before = TreeText();
        TSendPlugInItem* dragged = item(QString::fromLatin1(c.dragged));
        QTreeWidgetItem* target = c.target ? nullptr : window->MenuItemsNode();
        for (QTreeWidgetItemIterator it(window->MenuItemsNode()); c.target && *it; ++it)
            if ((*it)->text(0) == QString::fromLatin1(c.target))
                target = *it;
        const int beeps = prompter->beeps;
        EXPECT_EQ(window->DropItem(dragged, target, c.place), c.tree != nullptr) << c.dragged;
        EXPECT_EQ(TreeText(), c.tree ? QString::fromLatin1(c.tree) : before) << c.dragged;
        EXPECT_EQ(prompter->beeps, beeps + (c.tree ? 0 : 1));
        EXPECT_EQ(ListText(), TreeText());
        if (c.tree) {
            EXPECT_EQ(CurrentCaption(), QString::fromLatin1(c.dragged));
        }
    }
    // Dropped where it stands: nothing changes and nothing is refused.
    UseTree();
    EXPECT_TRUE(window->DropItem(item(QStringLiteral("B")), window->MenuItemsNode()->child(0),
                                 Place::Below));
    EXPECT_FALSE(plugIn().IsModified());
}

// The list's highlight and the view shown never disagree: the arrow keys show what they rest on
// (keeping the focus in the list), the View menu moves the highlight, and Delete Item removes
// the item highlighted.
TEST_F(Tree, TheHighlightAndTheShownViewAgree) {
    UseTree();
    QTreeWidget* list = window->ShortcutList();
    const auto highlighted = [list] { return list->currentItem()->text(0); };
    list->setFocus(Qt::OtherFocusReason);
    list->setCurrentItem(list->topLevelItem(0));
    EXPECT_EQ(window->CurrentPanel(), window->Panel_Properties);

    const struct {
        Qt::Key key;
        const char* highlight;
        QWidget* panel;
        const char* item; // "" for none
    } steps[] = {{Qt::Key_Down, "Plug In Script Code Preview", window->Panel_CodePreview, ""},
                 {Qt::Key_End, "C", window->Panel_MenuItems, "C"},
                 {Qt::Key_Up, "B1", window->Panel_MenuItems, "B1"},
                 {Qt::Key_Up, "B", window->Panel_MenuItems, "B"},
                 {Qt::Key_Up, "A3", window->Panel_MenuItems, "A3"}};
    for (const auto& step : steps) {
        QTest::keyClick(list, step.key);
        EXPECT_EQ(highlighted(), QLatin1String(step.highlight));
        EXPECT_EQ(window->CurrentPanel(), step.panel) << step.highlight;
        EXPECT_EQ(window->CurrentItem() ? CurrentCaption() : QString(), QLatin1String(step.item));
        EXPECT_TRUE(list->hasFocus()) << step.highlight;
    }
    Trigger(window->Action_MenuItemsDelete);
    EXPECT_EQ(TreeText(), QStringLiteral("A(A1,A2) B(B1) C"));
    EXPECT_EQ(highlighted(), CurrentCaption());

    // Up to the "Menu Items" node: its view with no item, so item commands have none to act on.
    list->setFocus(Qt::OtherFocusReason);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(highlighted(), QStringLiteral("Menu Items"));
    EXPECT_EQ(window->CurrentPanel(), window->Panel_MenuItems);
    EXPECT_EQ(window->CurrentItem(), nullptr);
    EXPECT_TRUE(items().Edit_Caption->text().isEmpty());
    QApplication::processEvents();
    EXPECT_FALSE(window->Action_MenuItemsDelete->isEnabled());
    EXPECT_EQ(TreeText(), QStringLiteral("A(A1,A2) B(B1) C"));

    Trigger(window->Action_ViewGlobalScript);
    EXPECT_EQ(highlighted(), QStringLiteral("Plug In Global Script"));
}

} // namespace

} // namespace rv::test
