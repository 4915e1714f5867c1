// SPDX-License-Identifier: GPL-3.0-or-later
// The plug-in properties panel and the menu item panel: what each control writes into the
// plug-in and when, the plug-in ID lock, the event editors and their notices, the short-cut
// control, and saving every kind of edit.

#include "editor_test_support.h"

#include "app/hot_key_edit.h"
#include "app/item_image_preview.h"
#include "app/script_memo.h"
#include "controls/flat_edits.h"
#include "controls/flat_memo.h"
#include "controls/xp_popup_menu.h"
#include "document/picture_image.h"
#include "menus/bar_items.h"
#include "menus/plugins_control.h"

#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>

namespace rv::test {

namespace {

using Panels = EditorFixture;

TEST_F(Panels, PropertyTextsAreStoredWithoutBlanksAround) {
    Trigger(window->Action_ViewScriptProperties);
    properties().Edit_Name->setText(QStringLiteral("  Mail Tools "));
    properties().Edit_CreatedBy->setText(QStringLiteral(" Ann  "));
    properties().Memo_Description->setPlainText(QStringLiteral("  Sends mail.  "));
    for (QWidget* control : std::initializer_list<QWidget*>{
             properties().Edit_Name, properties().Edit_CreatedBy, properties().Memo_Description})
        Leave(control);
    EXPECT_EQ(plugIn().PlugInName(), QStringLiteral("Mail Tools"));
    EXPECT_EQ(plugIn().Creator(), QStringLiteral("Ann"));
    EXPECT_EQ(plugIn().Description(), QStringLiteral("Sends mail."));
    EXPECT_EQ(properties().Edit_Name->text(), QStringLiteral("Mail Tools"));
    EXPECT_EQ(properties().Memo_Description->toPlainText(), QStringLiteral("Sends mail."));

    // Enter breaks the description's line; the file keeps the break as CR LF.
    properties().Memo_Description->setFocus();
    properties().Memo_Description->moveCursor(QTextCursor::End);
    QTest::keyClick(properties().Memo_Description, Qt::Key_Return);
    QTest::keyClicks(properties().Memo_Description, QStringLiteral("Twice."));
    Leave(properties().Memo_Description);
    EXPECT_EQ(plugIn().Description(), QStringLiteral("Sends mail.\r\nTwice."));
    const QString saved = folder.filePath(QStringLiteral("two-lines.rvplg"));
    window->Document().SaveTo(saved);
    ASSERT_TRUE(window->LoadPlugIn(saved));
    EXPECT_EQ(properties().Memo_Description->toPlainText(), QStringLiteral("Sends mail.\nTwice."));

    // Version numbers: stored on every change, held within their ranges.
    properties().SpinEdit_Major->setValue(0);
    properties().SpinEdit_Build->setValue(12345);
    properties().SpinEdit_Minor->setValue(7);
    EXPECT_EQ(plugIn().VerMajor(), 1);
    EXPECT_EQ(plugIn().VerBuild(), 9999);
    EXPECT_EQ(plugIn().VerMinor(), 7);
}

TEST_F(Panels, PlugInIDIsLockedUntilEditAndTakesOnlyValidIDs) {
    Trigger(window->Action_ViewScriptProperties);
    app::PropertiesPanel& panel = properties();
    const QString original = plugIn().PlugInID();
    EXPECT_TRUE(panel.Edit_ID->isReadOnly());
    emit panel.PopupMenu_PlugInID->OnPopup();
    EXPECT_TRUE(panel.MenuItem_IDEdit->isEnabled());
    EXPECT_FALSE(panel.MenuItem_IDGenerate->isEnabled());
    panel.MenuItem_IDEdit->trigger();
    emit panel.PopupMenu_PlugInID->OnPopup();
    EXPECT_FALSE(panel.Edit_ID->isReadOnly());
    EXPECT_FALSE(panel.MenuItem_IDEdit->isEnabled());
    EXPECT_TRUE(panel.MenuItem_IDGenerate->isEnabled());

    panel.Edit_ID->setText(QStringLiteral("banana"));
    Leave(panel.Edit_ID);
    EXPECT_EQ(panel.Edit_ID->text(), original);
    EXPECT_FALSE(plugIn().IsModified());
    // The refusal says why, beside the field, until an ID is taken.
    EXPECT_FALSE(panel.Label_IDRefused->isHidden());
    EXPECT_TRUE(panel.Label_IDRefused->text().contains(QStringLiteral("\"banana\"")));

    // Braces may be left out.
    const QString bare = QStringLiteral("1a2b3c4d-5e6f-7a8b-9c0d-1e2f3a4b5c6d");
    panel.Edit_ID->setText(bare);
    Leave(panel.Edit_ID);
    EXPECT_EQ(plugIn().PlugInID(), u'{' + bare + u'}');
    EXPECT_TRUE(panel.Label_IDRefused->isHidden());

    const QString upper = QStringLiteral("{0A1B2C3D-4E5F-6A7B-8C9D-0E1F2A3B4C5D}");
    panel.Edit_ID->setText(u' ' + upper);
    Leave(panel.Edit_ID);
    EXPECT_EQ(plugIn().PlugInID(), upper.toLower());
    EXPECT_EQ(panel.Edit_ID->text(), upper.toLower());

    // A generated ID reaches the plug-in when the field is left.
    panel.MenuItem_IDGenerate->trigger();
    EXPECT_EQ(plugIn().PlugInID(), upper.toLower());
    Leave(panel.Edit_ID);
    EXPECT_NE(plugIn().PlugInID(), upper.toLower());
    EXPECT_EQ(plugIn().PlugInID().size(), 38);

    prompter->files = {{folder.filePath(QStringLiteral("id.rvplg"))}};
    ASSERT_TRUE(window->SavePlugIn());
    EXPECT_TRUE(panel.Edit_ID->isReadOnly());
}

TEST_F(Panels, CaptionIsTrimmedAndNeverBlank) {
    Trigger(window->Action_ViewMenuItems);
    controls::ThbEdit* caption = items().Edit_Caption;
    QTreeWidgetItem* node = window->ShortcutList()->currentItem();
    caption->setFocus();
    caption->selectAll();
    QTest::keyClicks(caption, QStringLiteral("  Send  "));
    EXPECT_EQ(window->CurrentItem()->Caption(), QStringLiteral("Send"));
    EXPECT_EQ(node->text(0), QStringLiteral("Send"));
    EXPECT_EQ(caption->text(), QStringLiteral("  Send  "));
    Leave(caption);
    EXPECT_EQ(caption->text(), QStringLiteral("Send"));

    caption->setFocus();
    caption->setText(QStringLiteral("   "));
    EXPECT_EQ(window->CurrentItem()->Caption(), QStringLiteral("Menu Item"));
    EXPECT_EQ(node->text(0), QStringLiteral("Menu Item"));
    Leave(caption);
    EXPECT_EQ(caption->text(), QStringLiteral("Menu Item"));
}

TEST_F(Panels, HintKeepsItsBlanksAndSwitchesFollowClicks) {
    Trigger(window->Action_ViewMenuItems);
    TSendPlugInItem& item = *window->CurrentItem();
    items().Edit_Hint->setText(QStringLiteral("  two blanks first"));
    Leave(items().Edit_Hint);
    EXPECT_EQ(item.Hint(), QStringLiteral("  two blanks first"));
    items().CheckBox_GroupBegin->click();
    items().CheckBox_GroupEnd->click();
    EXPECT_TRUE(item.GroupBegin());
    EXPECT_TRUE(item.GroupEnd());
}

TEST_F(Panels, SwitchedOffEventsKeepTheirCodeBehindANotice) {
    Trigger(window->Action_ViewMenuItems);
    TSendPlugInItem& item = *window->CurrentItem();
    app::ItemPanel& panel = items();
    auto memoShown = [](QWidget* memo) { return memo->isVisibleTo(memo->parentWidget()); };
    EXPECT_FALSE(memoShown(panel.Memo_OnExecute));
    EXPECT_EQ(panel.PaintBox_OnExecute->Text(),
              QStringLiteral("The OnExecute Event is disabled for this menu item."));
    EXPECT_EQ(panel.PaintBox_OnUpdate->Text(),
              QStringLiteral("The OnUpdate Event is disabled for this menu item."));

    for (auto [box, memo, code] : {std::tuple{panel.CheckBox_OnExecute, panel.Memo_OnExecute,
                                              &TSendPlugInItem::OnExecuteCode},
                                   std::tuple{panel.CheckBox_OnUpdate, panel.Memo_OnUpdate,
                                              &TSendPlugInItem::OnUpdateCode}}) {
        box->click();
        EXPECT_TRUE(memoShown(memo));
        memo->setFocus();
        memo->SetText(QStringLiteral("MsgBox \"x\"\r\nAItem.Caption = \"y\""));
        Leave(memo);
        EXPECT_EQ((item.*code)(), QStringLiteral("MsgBox \"x\"\r\nAItem.Caption = \"y\""));
        box->click();
        EXPECT_FALSE(memoShown(memo));
        box->click();
        EXPECT_TRUE(memoShown(memo));
        EXPECT_EQ(memo->Text(), QStringLiteral("MsgBox \"x\"\r\nAItem.Caption = \"y\""));
    }
    EXPECT_TRUE(item.OnExecuteEnabled());
    EXPECT_TRUE(item.OnUpdateEnabled());
}

TEST_F(Panels, ShortCutControlStoresTheKeysPressed) {
    Trigger(window->Action_ViewMenuItems);
    app::HotKeyEdit* hotKey = items().HotKey_ShortCut;
    hotKey->setFocus();
    QTest::keyClick(hotKey, Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window->CurrentItem()->ShortCut(), 0x604D);
    EXPECT_EQ(hotKey->text(), QStringLiteral("Ctrl + Shift + M"));
    QTest::keyClick(hotKey, Qt::Key_F5);
    EXPECT_EQ(window->CurrentItem()->ShortCut(), 0x0074);
    QTest::keyClick(hotKey, Qt::Key_Backspace);
    EXPECT_EQ(window->CurrentItem()->ShortCut(), 0);
    EXPECT_EQ(hotKey->text(), QStringLiteral("None"));

    // A key the table has no Qt key for (Clear, 0x0C) shows by its code and stays as stored.
    window->CurrentItem()->SetShortCut(0x400C);
    window->RebuildShortcutList(window->CurrentItem());
    EXPECT_EQ(hotKey->text(), QStringLiteral("Ctrl + Key 0c"));
    EXPECT_EQ(window->CurrentItem()->ShortCut(), 0x400C);
}

TEST_F(Panels, ShortCutConflictsAreShownBesideTheControl) {
    // An installed plug-in whose "Print" item uses Ctrl+P.
    TSendPlugIn installed;
    installed.SetPlugInName(QStringLiteral("Printing"));
    TSendPlugInItem* print = installed.Items().Add();
    print->SetCaption(QStringLiteral("Print"));
    print->SetShortCut(0x4050);
    installed.SaveToFile(folder.filePath(QStringLiteral("printing.rvplg")), true);
    menus::BarSubItem menu;
    TSendPlugInsControlLoadParams params;
    params.Folder = folder.path();
    params.SubItems = {{&menu, false}};
    window->SetInstalledPlugIns(std::make_unique<TSendPlugInsControl>(params));

    plugIn().Items().Clear();
    for (const char* caption : {"Open", "Copy"})
        plugIn().Items().Add()->SetCaption(QString::fromLatin1(caption));
    item(QStringLiteral("Open"))->SetShortCut(0x4043);
    window->ShowPlugIn();
    Select(QStringLiteral("Copy"));
    QLabel* warning = items().Label_ShortCutConflict;
    EXPECT_FALSE(warning->isVisibleTo(window.get()));

    items().HotKey_ShortCut->setFocus();
    QTest::keyClick(items().HotKey_ShortCut, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(warning->isVisibleTo(window.get()));
    EXPECT_EQ(warning->text(), QStringLiteral("Also used by \"Open\""));
    QTest::keyClick(items().HotKey_ShortCut, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(warning->text(), QStringLiteral("Also used by \"Print\" in \"Printing\""));
    QTest::keyClick(items().HotKey_ShortCut, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(warning->isVisibleTo(window.get()));
    window->SetInstalledPlugIns(nullptr);
}

// Every kind of edit is in the file after a save, and reading it again gives the same plug-in.
TEST_F(Panels, SavedEditsReadBackUnchanged) {
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    plugIn().Images().Add(pictureOf(picture));
    window->ShowPlugIn();
    Trigger(window->Action_ViewScriptProperties);
    properties().Edit_Name->setText(QStringLiteral("Saved"));
    Leave(properties().Edit_Name);
    properties().SpinEdit_Release->setValue(3);
    Trigger(window->Action_ViewMenuItems);
    items().Edit_Caption->setText(QStringLiteral("First"));
    items().Edit_Hint->setText(QStringLiteral(" hint"));
    Leave(items().Edit_Hint);
    items().HotKey_ShortCut->SetShortCut(0x4061); // Ctrl+Num 1
    items().UpDown_Image->Step(1);
    items().CheckBox_OnUpdate->click();
    items().Memo_OnUpdate->setFocus();
    items().Memo_OnUpdate->SetText(QStringLiteral("AItem.Visible = True"));
    Trigger(window->Action_MenuItemsNewSub);
    Trigger(window->Action_MenuItemsNew);
    Trigger(window->Action_MenuItemsDemote);

    const QString path = folder.filePath(QStringLiteral("saved.rvplg"));
    prompter->files = {{path}};
    ASSERT_TRUE(window->SavePlugIn());
    TSendPlugIn reread;
    reread.LoadFromFile(path);
    EXPECT_EQ(reread.SaveToBytes(), plugIn().SaveToBytes());
    EXPECT_EQ(reread.PlugInName(), QStringLiteral("Saved"));
    EXPECT_EQ(reread.VerRelease(), 3);
    const TSendPlugInItem& first = *reread.Items()[0];
    EXPECT_EQ(first.Caption(), QStringLiteral("First"));
    EXPECT_EQ(first.Hint(), QStringLiteral(" hint"));
    EXPECT_EQ(first.ShortCut(), 0x4061);
    EXPECT_EQ(first.ImageIndex(), 0);
    EXPECT_EQ(first.OnUpdateCode(), QStringLiteral("AItem.Visible = True"));
    EXPECT_EQ(first.Items().Count(), 1);
    EXPECT_EQ(first.Items()[0]->Items().Count(), 1);
}

} // namespace

} // namespace rv::test
