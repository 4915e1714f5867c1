// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo of the open plug-in's tree and property changes, beside the editors' own undo.

#include "editor_test_support.h"

#include "app/hot_key_edit.h"
#include "app/images_panel.h"
#include "app/script_memo.h"
#include "controls/flat_edits.h"
#include "controls/xp_speed_button.h"
#include "document/picture_image.h"

#include <QSpinBox>
#include <QUndoStack>

namespace rv::test {

namespace {

using Undo = EditorFixture;

// Each kind of change goes back with one Undo and comes again with one Redo; the window shows
// where it happened.
TEST_F(Undo, EveryKindOfChangeUndoesAndRedoes) {
    const struct {
        const char* name;
        std::function<void(Undo&)> change;
        const char* view;
    } cases[] = {
        {"tree command", [](Undo& t) { t.Trigger(t.window->Action_MenuItemsDemote); },
         "Panel_MenuItems"},
        {"delete",
         [](Undo& t) {
             t.Select(QStringLiteral("C"));
             t.Trigger(t.window->Action_MenuItemsDelete);
         },
         "Panel_MenuItems"},
        {"global script",
         [](Undo& t) {
             t.Trigger(t.window->Action_ViewGlobalScript);
             t.window->Memo_ScriptGlobal->SetText(QStringLiteral("Dim y"));
             t.Leave(t.window->Memo_ScriptGlobal);
         },
         "Panel_Global"},
        {"caption typed",
         [](Undo& t) {
             t.items().Edit_Caption->setFocus();
             QTest::keyClicks(t.items().Edit_Caption, QStringLiteral("xyz"));
             t.window->ShortcutList()->setFocus();
         },
         "Panel_MenuItems"},
        {"short cut", [](Undo& t) { t.items().HotKey_ShortCut->SetShortCut(0x4041); },
         "Panel_MenuItems"},
        {"event switch", [](Undo& t) { t.items().CheckBox_OnUpdate->click(); }, "Panel_MenuItems"},
        {"plug-in name",
         [](Undo& t) {
             t.Trigger(t.window->Action_ViewScriptProperties);
             t.properties().Edit_Name->setText(QStringLiteral("Renamed"));
             t.Leave(t.properties().Edit_Name);
         },
         "Panel_Properties"},
        {"version",
         [](Undo& t) {
             t.Trigger(t.window->Action_ViewScriptProperties);
             t.properties().SpinEdit_Minor->stepBy(1);
             t.properties().SpinEdit_Minor->stepBy(1);
             t.window->ShortcutList()->setFocus();
         },
         "Panel_Properties"},
        {"image delete",
         [](Undo& t) {
             t.Trigger(t.window->Action_ViewImages);
             t.window->ImagesControls->SpeedButton_ImageDelete->Click();
             t.window->ShortcutList()->setFocus();
         },
         "Panel_Images"},
    };
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    plugIn().Images().Add(pictureOf(picture));
    for (const auto& c : cases) {
        UseTree();
        Select(QStringLiteral("B"));
        const QByteArray before = plugIn().SaveToBytes();
        c.change(*this);
        const QByteArray after = plugIn().SaveToBytes();
        ASSERT_NE(after, before) << c.name;
        ASSERT_EQ(window->Document().UndoStack().count(), 1) << c.name;
        QApplication::processEvents();
        EXPECT_TRUE(window->Action_EditUndo->isEnabled()) << c.name;
        Trigger(window->Action_EditUndo);
        EXPECT_EQ(plugIn().SaveToBytes(), before) << c.name;
        EXPECT_FALSE(plugIn().IsModified()) << c.name;
        EXPECT_EQ(ListText(), TreeText());
        EXPECT_EQ(window->CurrentPanel()->objectName(), QString::fromLatin1(c.view)) << c.name;
        QApplication::processEvents();
        EXPECT_TRUE(window->Action_EditRedo->isEnabled()) << c.name;
        Trigger(window->Action_EditRedo);
        EXPECT_EQ(plugIn().SaveToBytes(), after) << c.name;
        EXPECT_EQ(ListText(), TreeText());
    }
}

TEST_F(Undo, UndoRestoresTheItemPanelAndTheFocusedEditorGoesFirst) {
    UseTree();
    Select(QStringLiteral("A2"));
    Trigger(window->Action_MenuItemsPromote);
    Trigger(window->Action_EditUndo);
    EXPECT_EQ(TreeText(), QStringLiteral("A(A1,A2,A3) B(B1) C"));
    EXPECT_EQ(CurrentCaption(), QStringLiteral("A2"));
    EXPECT_EQ(items().Edit_Caption->text(), QStringLiteral("A2"));

    // Typing in the caption: the edit's own undo first, then the plug-in's.
    items().Edit_Caption->setFocus();
    items().Edit_Caption->selectAll();
    QTest::keyClicks(items().Edit_Caption, QStringLiteral("Z"));
    EXPECT_EQ(CurrentCaption(), QStringLiteral("Z"));
    Trigger(window->Action_EditUndo);
    EXPECT_EQ(CurrentCaption(), QStringLiteral("A2"));
    EXPECT_FALSE(window->Document().UndoStack().canUndo()); // typing and its undo leave no step
    window->ShortcutList()->setFocus();
    Trigger(window->Action_EditRedo); // nothing to redo after the edit's own undo
    EXPECT_EQ(CurrentCaption(), QStringLiteral("A2"));
}

TEST_F(Undo, AChangeMadeWithoutARecordIsNotLost) {
    plugIn().SetGlobalCode(QStringLiteral("Dim x")); // made where no step is recorded
    Trigger(window->Action_ViewScriptProperties);
    properties().SpinEdit_Build->setValue(5);
    Trigger(window->Action_EditUndo);
    EXPECT_EQ(plugIn().VerBuild(), 0);
    EXPECT_EQ(plugIn().GlobalCode(), QStringLiteral("'Enter Global Code Here"));
    Trigger(window->Action_EditRedo);
    EXPECT_EQ(plugIn().GlobalCode(), QStringLiteral("Dim x"));
    EXPECT_EQ(plugIn().VerBuild(), 5);
}

} // namespace

} // namespace rv::test
