// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace rv::controls {

class ToolbarManager;
class TBarItem;

// An entry in an ordered item list: the item and whether a group begins with it.
struct TBarItemLink {
    TBarItem* Item = nullptr;
    bool BeginGroup = false;
};

enum class TBarItemKind { Button, SubItem };

// A toolbar item of a bar popup menu: a button, or a sub item that opens its
// own item links.
class TBarItem {
public:
    explicit TBarItem(TBarItemKind kind) : Kind(kind) {}

    const TBarItemKind Kind;
    QString Caption;
    int ImageIndex = -1; // into the toolbar manager's images
    bool Enabled = true;
    bool Visible = true;
    QString Hint;
    QKeySequence ShortCut;
    QVariant Tag;
    std::function<void()> OnClick;

    // Buttons only.
    bool CheckedStyle = false;
    int GroupIndex = 0; // radio group of a checked-style button; 0 for none
    bool Down = false;

    // Sub items only.
    QList<TBarItemLink> ItemLinks;
};

// A popup menu of toolbar items, built for one showing and thrown away after.
// The menu owns the items it creates; showing goes through the toolbar manager
// (the given one, else the application's first), which decides how the menu
// looks and is tracked.
class TBarPopupMenu {
public:
    TBarPopupMenu() = default;
    TBarPopupMenu(const TBarPopupMenu&) = delete;
    TBarPopupMenu& operator=(const TBarPopupMenu&) = delete;

    ToolbarManager* BarManager = nullptr;
    std::function<void()> OnPopup;
    std::function<void()> OnCloseUp;
    QList<TBarItemLink> ItemLinks;

    TBarItem* CreateItem(TBarItemKind kind);

    // Shows the menu with its top-left corner at the screen point at; with an
    // extent, the menu keeps clear of the area of that height above the point
    // (it opens above that area when it does not fit below). Returns when the
    // menu has closed.
    void Popup(QPoint at, std::optional<QSize> avoidExtent = std::nullopt);

private:
    std::vector<std::unique_ptr<TBarItem>> m_items;
};

} // namespace rv::controls
