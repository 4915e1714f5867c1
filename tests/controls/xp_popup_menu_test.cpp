// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/toolbar_manager.h"
#include "controls/xp_popup_menu.h"
#include "test_support.h"

#include <QActionGroup>
#include <QMenu>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace rv::controls::test {
namespace {

// What a shown menu holds, one entry per action: "-" for a separator, "[x]"
// or "[ ]" before a checkable one, "~" before a disabled one, "/" after one
// with a submenu.
QStringList Describe(QWidget* popup) {
    QStringList entries;
    for (QAction* action : popup->actions()) {
        if (action->isSeparator()) {
            entries << "-";
            continue;
        }
        QString entry = action->text();
        if (action->isCheckable())
            entry.prepend(action->isChecked() ? "[x]" : "[ ]");
        if (!action->isEnabled())
            entry.prepend("~");
        if (action->menu())
            entry.append("/");
        entries << entry;
    }
    return entries;
}

class XPPopupMenuTest : public ::testing::Test {
protected:
    // Pops the menu up and returns what showed; the popup is then closed, or
    // action runs on it.
    QStringList Show(TXPPopupMenu& menu, std::function<void(QWidget*)> action = {}) {
        QStringList shown;
        WhenPopupShows([&shown, action](QWidget* popup) {
            shown = Describe(popup);
            if (action)
                action(popup);
            else
                popup->close();
        });
        menu.Popup(20, 20);
        return shown;
    }
    Host host;
};

TEST_F(XPPopupMenuTest, SeparatorsCollapseIntoGroupMarks) {
    ToolbarManager manager;
    TXPPopupMenu menu;
    struct Case {
        const char* name;
        QStringList design; // "-" separator, "!" prefix hidden
        QStringList shown;
    } cases[] = {
        {"runs and trailing", {"A", "-", "-", "B", "-"}, {"A", "-", "B"}},
        {"leading", {"-", "A", "B"}, {"A", "B"}},
        {"hidden between", {"A", "-", "!H", "-", "B"}, {"A", "-", "B"}},
        {"hidden skipped", {"A", "!H", "B"}, {"A", "B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        menu.clear();
        for (const QString& entry : c.design) {
            if (entry == "-")
                menu.addSeparator();
            else if (entry.startsWith('!'))
                menu.addAction(entry.mid(1))->setVisible(false);
            else
                menu.addAction(entry);
        }
        EXPECT_EQ(Show(menu), c.shown);
        EXPECT_TRUE(menu.ItemLinks().empty()) << "the items go when the menu closes";
    }
}

TEST_F(XPPopupMenuTest, ConversionAfterOnPopup) {
    ToolbarManager manager;
    TXPPopupMenu menu;
    QAction* edit = menu.addAction("Edit");
    QAction* generate = menu.addAction("Generate New ID");
    QMenu* sub = menu.addMenu("More");
    sub->addAction("Hidden")->setVisible(false);
    auto* group = new QActionGroup(&menu);
    QAction* one = menu.addAction("One");
    QAction* two = menu.addAction("Two");
    for (QAction* radio : {one, two}) {
        radio->setCheckable(true);
        group->addAction(radio);
    }
    two->setChecked(true);
    QAction* check = menu.addAction("Check");
    check->setCheckable(true);
    QObject::connect(&menu, &TXPPopupMenu::OnPopup, [&] { generate->setEnabled(false); });
    QSignalSpy barPopups(&menu, &TXPPopupMenu::OnBarPopup);
    QSignalSpy barCloseUps(&menu, &TXPPopupMenu::OnBarCloseUp);

    const QStringList shown = Show(menu);
    EXPECT_EQ(shown,
              QStringList({"Edit", "~Generate New ID", "More/", "[ ]One", "[x]Two", "Check"}))
        << "a radio item is a checked-style button, down when checked; an unchecked "
           "plain item is a plain button";
    EXPECT_EQ(barPopups.count(), 1);
    EXPECT_EQ(barCloseUps.count(), 1);
    (void)edit;
}

TEST_F(XPPopupMenuTest, ClickReachesTheSourceOnce) {
    ToolbarManager manager;
    TXPPopupMenu menu;
    QAction* source = menu.addAction("Generate New ID");
    QAction* sub = menu.addMenu("Sub")->addAction("Deep");
    QSignalSpy triggered(source, &QAction::triggered);
    QSignalSpy deepTriggered(sub, &QAction::triggered);
    Show(menu, [](QWidget* popup) {
        popup->actions().at(0)->trigger();
        popup->close();
    });
    EXPECT_EQ(triggered.count(), 1);
    Show(menu, [](QWidget* popup) {
        popup->actions().at(1)->menu()->actions().at(0)->trigger();
        popup->close();
    });
    EXPECT_EQ(deepTriggered.count(), 1);
}

TEST_F(XPPopupMenuTest, WithoutToolbarManagerItIsAPlainMenu) {
    ASSERT_TRUE(ToolbarManager::Managers().isEmpty());
    TXPPopupMenu menu;
    menu.addAction("A");
    menu.addSeparator();
    menu.addSeparator();
    menu.addAction("B");
    menu.SetAvoidPopupComponent(true);
    menu.SetPopupComponent(host.get());
    QSignalSpy popups(&menu, &TXPPopupMenu::OnPopup);
    QSignalSpy barPopups(&menu, &TXPPopupMenu::OnBarPopup);
    QWidget* shownMenu = nullptr;
    WhenPopupShows([&](QWidget* popup) {
        shownMenu = popup;
        popup->close();
    });
    menu.Popup(30, 30);
    EXPECT_EQ(shownMenu, &menu) << "the menu itself shows";
    EXPECT_EQ(popups.count(), 1);
    EXPECT_EQ(barPopups.count(), 0);
}

TEST_F(XPPopupMenuTest, AvoidExtentOfAControl) {
    TXPPopupMenu menu;
    QSize extent;
    EXPECT_FALSE(menu.GetAvoidExtent(extent));
    QWidget control;
    control.resize(50, 23);
    menu.SetPopupComponent(&control);
    ASSERT_TRUE(menu.GetAvoidExtent(extent));
    EXPECT_EQ(extent, QSize(0, 23));
}

} // namespace
} // namespace rv::controls::test
