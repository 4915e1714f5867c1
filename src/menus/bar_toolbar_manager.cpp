// SPDX-License-Identifier: GPL-3.0-or-later
#include "menus/bar_toolbar_manager.h"

#include "controls/bar_popup_menu.h"
#include "controls/image_list.h"
#include "document/shortcut_keys.h"
#include "menus/bar_items.h"

#include <QMenu>

#include <memory>
#include <vector>

namespace rv::menus {

namespace {

// The bar entries of one showing; they go when the menu has closed.
class EntryBuilder {
public:
    explicit EntryBuilder(const controls::ImageList* images) : m_images(images) {}

    void AddLinks(BarSubItem& target, const QList<controls::TBarItemLink>& links) {
        for (const controls::TBarItemLink& link : links)
            target.ItemLinks().Add(Build(*link.Item))->SetBeginGroup(link.BeginGroup);
    }

private:
    BarItem* Build(const controls::TBarItem& item) {
        BarItem* entry = nullptr;
        if (item.Kind == controls::TBarItemKind::SubItem) {
            auto* sub = Keep(std::make_unique<BarSubItem>());
            AddLinks(*sub, item.ItemLinks);
            entry = sub;
        } else {
            auto* button = Keep(std::make_unique<BarButton>());
            button->SetButtonStyle(item.CheckedStyle ? BarButton::Style::Check
                                                     : BarButton::Style::Default);
            button->SetDown(item.Down);
            button->OnClick = [click = item.OnClick](BarButton*) {
                if (click)
                    click();
            };
            entry = button;
        }
        entry->SetCaption(item.Caption);
        entry->SetHint(item.Hint);
        entry->SetEnabled(item.Enabled);
        entry->SetVisible(item.Visible);
        if (!item.ShortCut.isEmpty())
            entry->SetShortCut(
                shortCutFromKey(item.ShortCut[0].key(), item.ShortCut[0].keyboardModifiers()));
        if (m_images && item.ImageIndex >= 0 && item.ImageIndex < m_images->Count())
            entry->SetGlyph(m_images->Image(item.ImageIndex).toImage());
        return entry;
    }

    template <class Entry> Entry* Keep(std::unique_ptr<Entry> entry) {
        Entry* kept = entry.get();
        m_entries.push_back(std::move(entry));
        return kept;
    }

    const controls::ImageList* m_images;
    std::vector<std::unique_ptr<BarItem>> m_entries;
};

} // namespace

void BarToolbarManager::ShowPopupMenu(controls::TBarPopupMenu& menu, QPoint at,
                                      std::optional<QSize> avoidExtent) {
    BarSubItem root;
    EntryBuilder builder(Images());
    builder.AddLinks(root, menu.ItemLinks);
    root.OnPopup = [&menu](BarSubItem*) {
        if (menu.OnPopup)
            menu.OnPopup();
    };
    root.OnCloseUp = [&menu](BarSubItem*) {
        if (menu.OnCloseUp)
            menu.OnCloseUp();
    };
    // The menu's popup event runs before it is placed, so that the place fits what it shows;
    // showing then only brings the entries up to date.
    root.Popup();
    root.OnPopup = nullptr;
    QMenu* shown = root.Menu();
    shown->exec(PopupPosition(at, shown->sizeHint().height(), avoidExtent));
}

} // namespace rv::menus
