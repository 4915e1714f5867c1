// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/toolbar_manager.h"

#include <QMenu>
#include <QPointer>
#include <memory>
#include <vector>

namespace rv::controls {

class TBarItem;
struct TBarItemLink;
class TBarPopupMenu;

// A toolbar item built for one popup and the menu item (action) it came from.
struct TItemLink {
    TBarItem* Item = nullptr;
    QPointer<QAction> MenuItem;
};

// A popup menu designed like any QMenu (a tree of actions, separators and
// submenus) but shown as a toolbar-manager menu: at every Popup the tree is
// converted afresh into a bar popup menu, shown, and thrown away; clicks reach
// the source actions. While the application has no toolbar manager it pops up
// as the plain QMenu it is.
//
// Conversion rules: hidden actions are skipped; separators become no item but
// make the next item begin a group (so runs collapse, and leading or trailing
// ones vanish); an action with a submenu becomes a sub item (even when all its
// children are hidden), any other a button; a checked action or one in an
// exclusive QActionGroup (a radio item) becomes a checked-style button, down
// when checked, radio items grouped by their action group; caption, enabled
// state, tool tip, shortcut, data (as tag) and the "ImageIndex" property are
// copied.
class TXPPopupMenu : public QMenu {
    Q_OBJECT
public:
    explicit TXPPopupMenu(QWidget* parent = nullptr);
    ~TXPPopupMenu() override;

    bool AvoidPopupComponent() const { return m_avoidPopupComponent; }
    void SetAvoidPopupComponent(bool value) { m_avoidPopupComponent = value; }
    ToolbarManager* BarManager() const { return m_barManager; }
    void SetBarManager(ToolbarManager* value) { m_barManager = value; }
    // The object the menu pops up for (a control, usually).
    QObject* PopupComponent() const { return m_popupComponent; }
    void SetPopupComponent(QObject* value) { m_popupComponent = value; }
    QPoint PopupPoint() const { return m_popupPoint; }

    // Shows the menu at the screen point X, Y and returns when it has closed.
    void Popup(int X, int Y);

    // The extent to keep clear around the popup component: for a control,
    // width 0 and its height.
    virtual bool GetAvoidExtent(QSize& extent) const;

    // While a popup is shown: the toolbar items built for it.
    const std::vector<std::unique_ptr<TItemLink>>& ItemLinks() const { return m_itemLinks; }

signals:
    // Before the menu is converted and shown (adjust the actions here).
    void OnPopup();
    // Handed to the shown bar popup menu as its popup and close-up events.
    void OnBarPopup();
    void OnBarCloseUp();

private:
    TBarItem* BuildBarItems(QAction* menuItem);
    void BuildLinks(const QList<QAction*>& children, QList<TBarItemLink>& links);
    int RadioGroupIndex(const QActionGroup* group);

    bool m_avoidPopupComponent = false;
    QPointer<ToolbarManager> m_barManager;
    QPointer<QObject> m_popupComponent;
    QPoint m_popupPoint;
    TBarPopupMenu* m_barPopupMenu = nullptr;
    std::vector<std::unique_ptr<TItemLink>> m_itemLinks;
    std::vector<const QActionGroup*> m_radioGroups;
};

// Pops menu up at the screen point for popupComponent: a TXPPopupMenu through
// its Popup (with popupComponent as its PopupComponent), any other QMenu by
// exec. Returns when the menu has closed.
void PopupMenuFor(QMenu& menu, QObject* popupComponent, QPoint at);

} // namespace rv::controls
