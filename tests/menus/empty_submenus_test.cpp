// SPDX-License-Identifier: GPL-3.0-or-later
// Submenus opened while they had nothing to show open again once they have entries. The fault
// shows on X11 only (an empty menu became a window of no size, never shown again): CTest runs
// these tests offscreen and once more under Xvfb.

#include "menu_test_support.h"
#include "menus/bar_items.h"
#include "menus/plugins_control.h"

#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace rv;
using rv::menus::BarSubItem;

namespace {

// Opens the submenu from a parent menu with the keyboard; what it shows once it is on screen,
// or nothing when it does not appear.
std::optional<QStringList> openFrom(QMenu& parent, BarSubItem& submenu) {
    if (!parent.actions().contains(submenu.action()))
        parent.addAction(submenu.action());
    parent.popup(QPoint(10, 10));
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&parent));
    parent.setActiveAction(submenu.action());
    QTest::keyClick(&parent, Qt::Key_Right);
    const bool shown = QTest::qWaitForWindowExposed(submenu.Menu(), 2000);
    QStringList entries;
    for (const QAction* action : submenu.Menu()->actions())
        entries << action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (off)"));
    parent.close();
    return shown ? std::optional(entries) : std::nullopt;
}

} // namespace

TEST(EmptySubmenus, ASubmenuOpenedEmptyOpensAgainWithItsEntries) {
    for (const QString& emptyText : {QString(), QStringLiteral("(Nothing)")}) {
        SCOPED_TRACE(emptyText.toStdString());
        QMenu parent;
        BarSubItem submenu;
        submenu.SetCaption(QStringLiteral("Sub"));
        submenu.SetEmptyText(emptyText);
        const auto empty = openFrom(parent, submenu);
        ASSERT_TRUE(empty);
        EXPECT_EQ(*empty, emptyText.isEmpty() ? QStringList() : QStringList{"(Nothing) (off)"});
        menus::BarButton button;
        button.SetCaption(QStringLiteral("Entry"));
        submenu.ItemLinks().Add(&button);
        EXPECT_EQ(openFrom(parent, submenu), QStringList{"Entry"});
    }
}

TEST(EmptySubmenus, InstalledPlugInsSubmenusOpenedWhileTheFolderWasEmptyShowArrivals) {
    test::PrompterScope prompter;
    QTemporaryDir folder;
    BarSubItem mainForm, contextForm;
    TSendPlugInsControlLoadParams params;
    params.Folder = folder.path();
    params.SubItems = {{&mainForm, false}, {&contextForm, true}};
    TSendPlugInsControl control(params);
    control.SetActive(true);
    QMenu parent;
    EXPECT_EQ(openFrom(parent, mainForm), QStringList{"(No plug-ins) (off)"});

    TSendPlugIn plugIn;
    test::addItem(plugIn.Items(), QStringLiteral("Arrived"), QStringLiteral("x = 1"));
    plugIn.SaveToFile(folder.filePath(QStringLiteral("arrived.rvplg")), true);
    bool reloaded = false;
    control.OnReload = [&](TSendPlugInsControl*) { reloaded = true; };
    ASSERT_TRUE(QTest::qWaitFor([&] { return reloaded; }, 5000));
    EXPECT_EQ(openFrom(parent, mainForm), QStringList{"Arrived"});
    EXPECT_EQ(openFrom(parent, contextForm), QStringList{"Arrived"});
}
