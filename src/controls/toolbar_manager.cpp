// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/toolbar_manager.h"

#include "controls/bar_popup_menu.h"
#include "controls/colors.h"
#include "controls/image_list.h"

#include <QActionGroup>
#include <QGuiApplication>
#include <QHash>
#include <QMenu>
#include <QScreen>
#include <memory>

namespace rv::controls {

namespace {

QList<ToolbarManager*>& managerList() {
    static QList<ToolbarManager*> list;
    return list;
}

class MenuBuilder {
public:
    explicit MenuBuilder(const ImageList* images) : m_images(images) {}

    void AddLinks(QMenu* target, const QList<TBarItemLink>& links) {
        bool any = false;
        for (const TBarItemLink& link : links) {
            if (!link.Item->Visible)
                continue;
            if (link.BeginGroup && any)
                target->addSeparator();
            any = true;
            if (link.Item->Kind == TBarItemKind::SubItem)
                AddSubItem(target, *link.Item);
            else
                AddButton(target, *link.Item);
        }
    }

private:
    void Describe(QAction* action, const TBarItem& item) const {
        action->setEnabled(item.Enabled);
        action->setStatusTip(item.Hint);
        action->setToolTip(item.Hint);
        action->setData(item.Tag);
        if (m_images && item.ImageIndex >= 0 && item.ImageIndex < m_images->Count())
            action->setIcon(QIcon(m_images->Image(item.ImageIndex)));
    }

    void AddSubItem(QMenu* target, const TBarItem& item) {
        QMenu* sub = target->addMenu(item.Caption);
        Describe(sub->menuAction(), item);
        AddLinks(sub, item.ItemLinks);
    }

    void AddButton(QMenu* target, const TBarItem& item) {
        QAction* action = target->addAction(item.Caption);
        Describe(action, item);
        action->setShortcut(item.ShortCut);
        action->setCheckable(item.CheckedStyle);
        action->setChecked(item.Down);
        if (item.CheckedStyle && item.GroupIndex != 0)
            Group(target, item.GroupIndex)->addAction(action);
        if (item.OnClick)
            QObject::connect(action, &QAction::triggered, action,
                             [click = item.OnClick] { click(); });
    }

    QActionGroup* Group(QMenu* owner, int index) {
        QActionGroup*& group = m_groups[index];
        if (!group)
            group = new QActionGroup(owner);
        return group;
    }

    const ImageList* m_images;
    QHash<int, QActionGroup*> m_groups;
};

} // namespace

ToolbarManager::ToolbarManager(QObject* parent) : QObject(parent) {
    managerList().append(this);
}

ToolbarManager::~ToolbarManager() {
    managerList().removeAll(this);
}

QList<ToolbarManager*> ToolbarManager::Managers() {
    return managerList();
}

TFlatToolbarColors ToolbarManager::FlatColors() const {
    const QColor highlight = sysColor(SysColor::Highlight);
    const QColor window = sysColor(SysColor::Window);
    return {blendColor(highlight, window, 20), blendColor(highlight, window, 45),
            blendColor(highlight, window, 30)};
}

QMenu* ToolbarManager::BuildMenu(const TBarPopupMenu& menu, QWidget* parent) const {
    auto* result = new QMenu(parent);
    MenuBuilder(m_images).AddLinks(result, menu.ItemLinks);
    return result;
}

void ToolbarManager::ShowPopupMenu(TBarPopupMenu& menu, QPoint at,
                                   std::optional<QSize> avoidExtent) {
    std::unique_ptr<QMenu> shown(BuildMenu(menu));
    if (menu.OnPopup)
        connect(shown.get(), &QMenu::aboutToShow, shown.get(), menu.OnPopup);
    if (menu.OnCloseUp)
        connect(shown.get(), &QMenu::aboutToHide, shown.get(), menu.OnCloseUp);
    shown->exec(PopupPosition(at, shown->sizeHint().height(), avoidExtent));
}

QPoint ToolbarManager::PopupPosition(QPoint at, int menuHeight, std::optional<QSize> avoidExtent) {
    if (!avoidExtent)
        return at;
    const QScreen* screen = QGuiApplication::screenAt(at);
    if (screen && at.y() + menuHeight > screen->availableGeometry().bottom() + 1)
        return QPoint(at.x(), at.y() - avoidExtent->height() - menuHeight);
    return at;
}

TBarItem* TBarPopupMenu::CreateItem(TBarItemKind kind) {
    m_items.push_back(std::make_unique<TBarItem>(kind));
    return m_items.back().get();
}

void TBarPopupMenu::Popup(QPoint at, std::optional<QSize> avoidExtent) {
    ToolbarManager* manager = BarManager;
    if (!manager && !ToolbarManager::Managers().isEmpty())
        manager = ToolbarManager::Managers().first();
    if (manager)
        manager->ShowPopupMenu(*this, at, avoidExtent);
}

} // namespace rv::controls
