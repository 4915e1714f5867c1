// SPDX-License-Identifier: GPL-3.0-or-later
#include "menus/menu_text.h"

#include "document/error.h"
#include "document/shortcut_keys.h"
#include "menus/bar_items.h"

#include <QAction>
#include <QMenu>

#include <vector>

namespace rv::menus {

namespace {

QString entryLine(const BarItem& item, int depth) {
    QString line = QString(2 * depth, u' ') + item.Caption();
    if (item.ShortCut())
        line += QStringLiteral("  ") + shortCutText(item.ShortCut());
    QStringList states;
    const auto* button = qobject_cast<const BarButton*>(&item);
    if (!button)
        states << QStringLiteral("submenu");
    if (!item.Enabled())
        states << QStringLiteral("disabled");
    if (button && button->ButtonStyle() == BarButton::Style::Check && button->Down())
        states << QStringLiteral("checked");
    if (!states.isEmpty())
        line += QStringLiteral("  [") + states.join(QStringLiteral(", ")) + u']';
    return line;
}

// An entry of the menu's own, such as the text of an empty submenu.
QString plainLine(const QAction& action, int depth) {
    return QString(2 * depth, u' ') + action.text() +
           (action.isEnabled() ? QString() : QStringLiteral("  [disabled]"));
}

[[noreturn]] void fail(const QString& message) {
    throw rv::Error(QStringLiteral("EMenuError"), message);
}

BarItem* shownEntry(BarSubItem& menu, const QString& caption) {
    for (QAction* action : menu.Menu()->actions())
        if (BarItem* item = BarItem::fromAction(action); item && item->Caption() == caption)
            return item;
    fail(QStringLiteral("No entry \"%1\" is shown").arg(caption));
}

} // namespace

QStringList describeMenu(BarSubItem& menu, int depth) {
    menu.Popup();
    QStringList lines;
    for (QAction* action : menu.Menu()->actions()) {
        if (action->isSeparator()) {
            lines << QString(2 * depth, u' ') + QStringLiteral("----");
            continue;
        }
        BarItem* item = BarItem::fromAction(action);
        if (!item) {
            lines << plainLine(*action, depth);
            continue;
        }
        lines << entryLine(*item, depth);
        if (auto* nested = qobject_cast<BarSubItem*>(item)) {
            lines << describeMenu(*nested, depth + 1);
            nested->CloseUp();
        }
    }
    return lines;
}

void clickPath(BarSubItem& root, const QStringList& captions) {
    if (captions.isEmpty())
        fail(QStringLiteral("No entry to click"));
    std::vector<BarSubItem*> opened{&root};
    root.Popup();
    BarItem* entry = nullptr;
    for (const QString& caption : captions) {
        if (entry) {
            auto* subItem = qobject_cast<BarSubItem*>(entry);
            if (!subItem)
                fail(QStringLiteral("\"%1\" is no submenu").arg(entry->Caption()));
            subItem->Popup();
            opened.push_back(subItem);
        }
        entry = shownEntry(*opened.back(), caption);
    }
    auto* button = qobject_cast<BarButton*>(entry);
    if (!button)
        fail(QStringLiteral("\"%1\" is a submenu").arg(entry->Caption()));
    if (!button->Enabled())
        fail(QStringLiteral("\"%1\" is disabled").arg(button->Caption()));
    // As in a real menu, the menus close before the click runs.
    for (auto it = opened.rbegin(); it != opened.rend(); ++it)
        (*it)->CloseUp();
    button->Click();
}

} // namespace rv::menus
