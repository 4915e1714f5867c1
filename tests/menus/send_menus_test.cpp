// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/error.h"
#include "document/picture_image.h"
#include "menu_test_support.h"
#include "menus/bar_items.h"
#include "menus/bar_manager.h"
#include "menus/menu_text.h"
#include "menus/send_plugin_menus.h"
#include "test_menu.h"

#include <QImage>
#include <QMenu>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using namespace rv;
using rv::menus::BarSubItem;
using rv::menus::describeMenu;
using rv::test::addItem;
using rv::test::TestMenu;

TEST(SendMenus, SeparatorsFollowTheGroupFlags) {
    const struct {
        const char* what;
        std::function<void(TSendPlugInItem*, TSendPlugInItem*, TSendPlugInItem*)> flags;
        QStringList expected;
    } cases[] = {
        {"GroupEnd on A",
         [](auto a, auto, auto) { a->SetGroupEnd(true); },
         {"A", "----", "B", "C"}},
        {"GroupEnd on A, GroupBegin on C",
         [](auto a, auto, auto c) { a->SetGroupEnd(true), c->SetGroupBegin(true); },
         {"A", "----", "B", "----", "C"}},
        {"hidden B begins a group",
         [](auto, auto b, auto) { b->SetGroupBegin(true), b->SetOnUpdateEnabled(true); },
         {"A", "----", "C"}},
        {"hidden B ends a group",
         [](auto, auto b, auto) { b->SetGroupEnd(true), b->SetOnUpdateEnabled(true); },
         {"A", "----", "C"}},
        {"GroupBegin on the first entry",
         [](auto a, auto, auto) { a->SetGroupBegin(true); },
         {"A", "B", "C"}},
    };
    for (const auto& c : cases) {
        TestMenu menu;
        TSendPlugInItem* a = addItem(menu.plugIn.Items(), QStringLiteral("A"));
        TSendPlugInItem* b = addItem(menu.plugIn.Items(), QStringLiteral("B"));
        TSendPlugInItem* cItem = addItem(menu.plugIn.Items(), QStringLiteral("C"));
        b->SetOnUpdateCode(QStringLiteral("AItem.Visible = False"));
        c.flags(a, b, cItem);
        EXPECT_EQ(menu.open(), c.expected) << c.what;
    }
}

TEST(SendMenus, UpdateHandlersChangeEntriesAndDeeperLevelsUpdateWhenTheyOpen) {
    TestMenu menu;
    TSendPlugInItems& items = menu.plugIn.Items();
    addItem(items, QStringLiteral("Retitled"), {},
            QStringLiteral("AItem.Caption = \"  New title \""));
    addItem(items, QStringLiteral("Off"), {}, QStringLiteral("AItem.Enabled = False"));
    addItem(items, QStringLiteral("Ticked"), {}, QStringLiteral("AItem.Checked = True"));
    addItem(items, QStringLiteral("Gone"), {}, QStringLiteral("AItem.Visible = False"));
    addItem(items, QStringLiteral("Where"), {},
            QStringLiteral("If AItem.InContextMenu Then AItem.Caption = \"Context\""));
    TSendPlugInItem* folder =
        addItem(items, QStringLiteral("Folder"), {}, QStringLiteral("Log.Add \"folder\""));
    addItem(folder->Items(), QStringLiteral("Inner"), {}, QStringLiteral("Log.Add \"inner\""));
    items[0]->SetShortCut(0x404E);

    menu.root.Popup();
    EXPECT_EQ(menu.log->entries, QStringList{"folder"}); // the sub level has not opened yet
    menu.root.CloseUp();
    menu.log->entries.clear();

    EXPECT_EQ(menu.open(), (QStringList{"New title  Ctrl+N", "Off  [disabled]", "Ticked  [checked]",
                                        "Where", "Folder  [submenu]", "  Inner"}));
    EXPECT_EQ(menu.log->entries, (QStringList{"folder", "inner"}));
    menu.root.CloseUp();

    menu.inContextMenu = true;
    EXPECT_EQ(menu.open()[3], QStringLiteral("Context"));
}

TEST(SendMenus, EntriesReturnToTheirBaseStateAfterCloseUpAndClick) {
    TestMenu menu;
    TSendPlugInItem* item =
        addItem(menu.plugIn.Items(), QStringLiteral("Item"), QStringLiteral("Log.Add \"ran\""),
                QStringLiteral("AItem.Caption = \"Changed\" : AItem.Hint = \"h\""));
    item->SetHint(QStringLiteral("Design hint"));
    menu.root.Popup();
    auto* entry = static_cast<menus::BarItem*>(item->BarItem.get());
    EXPECT_EQ(entry->Caption(), QStringLiteral("Changed"));
    menu.root.CloseUp();
    EXPECT_EQ(entry->Caption(), QStringLiteral("Item"));
    EXPECT_EQ(entry->Hint(), QStringLiteral("Design hint"));

    menu.click({QStringLiteral("Changed")});
    EXPECT_EQ(menu.log->entries, QStringList{"ran"});
    // Opening the menu again prepared it again: the item has a new entry.
    entry = static_cast<menus::BarItem*>(item->BarItem.get());
    EXPECT_EQ(entry->Caption(), QStringLiteral("Item"));
}

TEST(SendMenus, ClicksRunOnExecuteOnlyForEnabledShownButtons) {
    TestMenu menu;
    TSendPlugInItems& items = menu.plugIn.Items();
    addItem(items, QStringLiteral("Go"), QStringLiteral("Log.Add \"go\""));
    addItem(items, QStringLiteral("Refuse"), QStringLiteral("Log.Add \"refused ran\""),
            QStringLiteral("AItem.Enabled = False"));
    TSendPlugInItem* parent =
        addItem(items, QStringLiteral("Parent"), QStringLiteral("Log.Add \"parent\""));
    addItem(parent->Items(), QStringLiteral("Child"), QStringLiteral("Log.Add \"child\""));

    menu.click({QStringLiteral("Go")});
    menu.click({QStringLiteral("Parent"), QStringLiteral("Child")});
    EXPECT_EQ(menu.log->entries, (QStringList{"go", "child"}));
    EXPECT_THROW(menu.click({QStringLiteral("Refuse")}), rv::Error); // disabled while open
}

TEST(SendMenus, ShortcutsRerunTheUpdateHandlerAndRespectItsVerdict) {
    QWidget window;
    window.show();
    QApplication::setActiveWindow(&window);
    menus::BarManager manager(&window);
    TestMenu menu;
    manager.AddRoot(&menu.root);
    TSendPlugInItem* allowed = addItem(menu.plugIn.Items(), QStringLiteral("Allowed"),
                                       QStringLiteral("Log.Add \"allowed\""),
                                       QStringLiteral("Log.Add \"update allowed\""));
    allowed->SetShortCut(0x4041); // Ctrl+A
    TSendPlugInItem* refused =
        addItem(menu.plugIn.Items(), QStringLiteral("Refused"),
                QStringLiteral("Log.Add \"refused\""), QStringLiteral("AItem.Enabled = False"));
    refused->SetShortCut(0x4042); // Ctrl+B
    menu.root.Popup();
    menu.root.CloseUp();
    menu.log->entries.clear();

    QTest::keyClick(&window, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(menu.log->entries, (QStringList{"update allowed", "allowed"}));
    EXPECT_TRUE(static_cast<menus::BarItem*>(refused->BarItem.get())->Enabled());

    // A disabled entry's shortcut runs nothing at all.
    static_cast<menus::BarItem*>(allowed->BarItem.get())->SetEnabled(false);
    QTest::keyClick(&window, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(menu.log->entries.size(), 2);
}

TEST(SendMenus, AStoredItemFailsOnceTheMenuIsPreparedAgain) {
    TestMenu menu;
    addItem(menu.plugIn.Items(), QStringLiteral("Keeper"), {},
            QStringLiteral("On Error Resume Next\r\n"
                           "If IsObject(Log.Kept) Then x = Log.Kept.Caption : "
                           "Log.Add Err.Description & \"|\" & Log.Kept.InContextMenu\r\n"
                           "Set Log.Kept = AItem"));
    menu.inContextMenu = true;
    menu.open();
    menu.root.CloseUp();
    EXPECT_TRUE(menu.log->entries.isEmpty());
    menu.open(); // prepared again: the stored entry is gone
    EXPECT_EQ(menu.log->entries, QStringList{"This object is no longer valid|True"});
}

TEST(SendMenus, PicturesOutsideTheImageListShowNone) {
    TestMenu menu;
    for (int i = 0; i < 3; ++i) {
        QImage picture(16, 16, QImage::Format_RGB32);
        picture.fill(qRgb(0, 0, 50 * i));
        menu.plugIn.Images().AddMasked(pictureOf(picture), qRgb(255, 0, 255));
    }
    addItem(menu.plugIn.Items(), QStringLiteral("Five"))->SetImageIndex(5);
    addItem(menu.plugIn.Items(), QStringLiteral("Two"))->SetImageIndex(2);
    menu.root.Popup();
    EXPECT_TRUE(
        static_cast<menus::BarItem*>(menu.plugIn.Items()[0]->BarItem.get())->Glyph().isNull());
    const QImage glyph =
        static_cast<menus::BarItem*>(menu.plugIn.Items()[1]->BarItem.get())->Glyph();
    EXPECT_EQ(glyph.pixel(0, 0), qRgb(0, 0, 100));
}

TEST(SendMenus, DestroyingAPlugInRemovesItsEntries) {
    TestMenu menu;
    addItem(menu.plugIn.Items(), QStringLiteral("Only"));
    menu.root.Popup();
    ASSERT_EQ(menu.root.ItemLinks().Count(), 1);
    menu.plugIn.Items().Clear();
    EXPECT_EQ(menu.root.ItemLinks().Count(), 0);
}

TEST(SendMenus, ALoadErrorLeavesTheMenuEmpty) {
    TestMenu menu;
    menu.plugIn.SetPlugInName(QStringLiteral("Broken"));
    menu.plugIn.SetGlobalCode(QStringLiteral("Sub"));
    addItem(menu.plugIn.Items(), QStringLiteral("Never"));
    EXPECT_TRUE(menu.open().isEmpty());
    EXPECT_EQ(menu.prompter.boxes().size(), 1);
    EXPECT_FALSE(menu.plugIn.MenusBound);
    EXPECT_FALSE(menu.plugIn.ShowErrors);
}
