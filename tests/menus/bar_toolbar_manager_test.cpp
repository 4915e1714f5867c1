// SPDX-License-Identifier: GPL-3.0-or-later
// The control kit's popup menus shown through the bar layer.

#include "controls/xp_popup_menu.h"
#include "menu_test_support.h"
#include "menus/bar_items.h"
#include "menus/bar_toolbar_manager.h"

#include <QActionGroup>
#include <QApplication>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

namespace rv::menus {
namespace {

// Runs action on the next popup that shows, then closes it.
void whenPopupShows(std::function<void(QMenu*)> action) {
    auto* timer = new QTimer(qApp);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action] {
        if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            timer->stop();
            timer->deleteLater();
            action(popup);
            popup->close();
        }
    });
    timer->start();
}

// "-" for a separator, "[x]"/"[ ]" before a check entry, "~" before a disabled one.
QStringList describe(const QMenu& menu) {
    QStringList entries;
    for (QAction* action : menu.actions()) {
        if (!action->isVisible())
            continue;
        if (action->isSeparator()) {
            entries << QStringLiteral("-");
            continue;
        }
        QString entry = action->text();
        if (action->isCheckable())
            entry.prepend(action->isChecked() ? QStringLiteral("[x]") : QStringLiteral("[ ]"));
        if (!action->isEnabled())
            entry.prepend(QLatin1Char('~'));
        entries << entry;
    }
    return entries;
}

TEST(BarToolbarManager, XPPopupMenuShowsAsABarMenu) {
    BarToolbarManager manager;
    controls::TXPPopupMenu menu;
    menu.addSeparator();
    QAction* edit = menu.addAction(QStringLiteral("Edit"));
    edit->setStatusTip(QStringLiteral("Edits the item"));
    menu.addSeparator();
    menu.addSeparator();
    menu.addAction(QStringLiteral("Hidden"))->setVisible(false);
    QAction* generate = menu.addAction(QStringLiteral("Generate New ID"));
    auto* group = new QActionGroup(&menu);
    for (const char* caption : {"One", "Two"}) {
        QAction* radio = menu.addAction(QString::fromLatin1(caption));
        radio->setCheckable(true);
        group->addAction(radio);
    }
    group->actions().at(1)->setChecked(true);
    QObject::connect(&menu, &controls::TXPPopupMenu::OnPopup, [&] { generate->setEnabled(false); });
    QSignalSpy barPopups(&menu, &controls::TXPPopupMenu::OnBarPopup);
    QSignalSpy barCloseUps(&menu, &controls::TXPPopupMenu::OnBarCloseUp);
    QSignalSpy clicks(edit, &QAction::triggered);

    QStringList shown;
    QString hint;
    whenPopupShows([&](QMenu* popup) {
        shown = describe(*popup);
        QAction* first = popup->actions().at(0);
        ASSERT_NE(BarItem::fromAction(first), nullptr) << "an entry of the bar layer";
        hint = first->statusTip();
        first->trigger();
    });
    menu.Popup(20, 20);

    EXPECT_EQ(shown, QStringList({"Edit", "-", "~Generate New ID", "[ ]One", "[x]Two"}));
    EXPECT_EQ(hint, QStringLiteral("Edits the item"));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(barPopups.count(), 1);
    EXPECT_EQ(barCloseUps.count(), 1);
    EXPECT_TRUE(menu.ItemLinks().empty()) << "the entries go when the menu closes";
}

} // namespace
} // namespace rv::menus
