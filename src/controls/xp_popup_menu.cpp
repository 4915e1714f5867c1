// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/xp_popup_menu.h"

#include "controls/bar_popup_menu.h"
#include "controls/toolbar_manager.h"
#include "controls/xp_speed_button.h"

#include <QActionGroup>
#include <QWidget>
#include <algorithm>

namespace rv::controls {

namespace {

bool isRadioItem(const QAction* action) {
    const QActionGroup* group = action->actionGroup();
    return group && group->exclusionPolicy() != QActionGroup::ExclusionPolicy::None;
}

} // namespace

TXPPopupMenu::TXPPopupMenu(QWidget* parent) : QMenu(parent) {}

TXPPopupMenu::~TXPPopupMenu() = default;

bool TXPPopupMenu::GetAvoidExtent(QSize& extent) const {
    const auto* control = qobject_cast<const QWidget*>(m_popupComponent.data());
    if (!control)
        return false;
    extent = QSize(0, control->height());
    return true;
}

void TXPPopupMenu::Popup(int X, int Y) {
    if (ToolbarManager::Managers().isEmpty()) {
        emit OnPopup();
        exec(QPoint(X, Y));
        return;
    }
    m_popupPoint = QPoint(X, Y);
    emit OnPopup();
    // Qt assigns no automatic accelerators, and the conversion below already
    // removes redundant separators.
    const QPointer<TXPPopupMenu> self = this;
    TBarPopupMenu barPopupMenu;
    // The toolbar items live only while the menu shows, also on failure, and
    // the menu may be destroyed by one of its own clicks.
    struct Cleanup {
        QPointer<TXPPopupMenu> menu;
        ~Cleanup() {
            if (!menu)
                return;
            menu->m_barPopupMenu = nullptr;
            menu->m_itemLinks.clear();
            menu->m_radioGroups.clear();
        }
    } cleanup{self};
    m_barPopupMenu = &barPopupMenu;
    barPopupMenu.BarManager = m_barManager;
    barPopupMenu.OnCloseUp = [self] {
        if (self)
            emit self->OnBarCloseUp();
    };
    barPopupMenu.OnPopup = [self] {
        if (self)
            emit self->OnBarPopup();
    };
    BuildLinks(actions(), barPopupMenu.ItemLinks);
    QSize extent;
    if (m_avoidPopupComponent && GetAvoidExtent(extent))
        barPopupMenu.Popup(m_popupPoint, extent);
    else
        barPopupMenu.Popup(m_popupPoint);
}

void TXPPopupMenu::BuildLinks(const QList<QAction*>& children, QList<TBarItemLink>& links) {
    bool beginGroup = false;
    for (QAction* child : children) {
        if (!child->isVisible())
            continue;
        if (child->isSeparator()) {
            beginGroup = true;
            continue;
        }
        links.append({BuildBarItems(child), beginGroup});
        beginGroup = false;
    }
}

TBarItem* TXPPopupMenu::BuildBarItems(QAction* menuItem) {
    QMenu* submenu = menuItem->menu();
    TBarItem* item =
        m_barPopupMenu->CreateItem(submenu ? TBarItemKind::SubItem : TBarItemKind::Button);
    m_itemLinks.push_back(std::make_unique<TItemLink>(TItemLink{item, menuItem}));
    const QVariant imageIndex = menuItem->property(TXPSpeedButtonActionLink::ImageIndexProperty);
    item->ImageIndex = imageIndex.isValid() ? imageIndex.toInt() : -1;
    item->Caption = menuItem->text();
    item->Enabled = menuItem->isEnabled();
    item->Visible = true;
    item->Hint = menuItem->statusTip().isEmpty() ? menuItem->toolTip() : menuItem->statusTip();
    item->ShortCut = menuItem->shortcut();
    item->Tag = menuItem->data();
    item->OnClick = [source = QPointer<QAction>(menuItem)] {
        if (source)
            source->trigger();
    };
    if (submenu) {
        BuildLinks(submenu->actions(), item->ItemLinks);
    } else {
        const bool radio = isRadioItem(menuItem);
        item->CheckedStyle = menuItem->isChecked() || radio;
        if (radio)
            item->GroupIndex = RadioGroupIndex(menuItem->actionGroup());
        item->Down = menuItem->isChecked();
    }
    return item;
}

int TXPPopupMenu::RadioGroupIndex(const QActionGroup* group) {
    auto it = std::find(m_radioGroups.begin(), m_radioGroups.end(), group);
    if (it == m_radioGroups.end())
        it = m_radioGroups.insert(m_radioGroups.end(), group);
    return static_cast<int>(it - m_radioGroups.begin()) + 1;
}

void PopupMenuFor(QMenu& menu, QObject* popupComponent, QPoint at) {
    if (auto* xpMenu = qobject_cast<TXPPopupMenu*>(&menu)) {
        xpMenu->SetPopupComponent(popupComponent);
        xpMenu->Popup(at.x(), at.y());
    } else {
        menu.exec(at);
    }
}

} // namespace rv::controls
