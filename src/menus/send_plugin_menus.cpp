// SPDX-License-Identifier: GPL-3.0-or-later
#include "menus/send_plugin_menus.h"

#include "document/picture_image.h"
#include "menus/bar_items.h"
#include "scripting/plugin_scripts.h"
#include "scripting/send_menu_item.h"

#include <QPainter>

namespace rv {

using menus::BarButton;
using menus::BarItemLink;
using menus::BarItemLinks;
using menus::BarSubItem;

namespace {

// The entry behind an ISendMenuItem: reads and writes the bar entry while it exists.
class BarItemEntry : public SendMenuEntry {
public:
    explicit BarItemEntry(menus::BarItem* item) : m_item(item) {}

    bool Exists() const override { return !m_item.isNull(); }
    bool IsButton() const override { return button() != nullptr; }
    QString Caption() const override { return m_item->Caption(); }
    void SetCaption(const QString& value) override { m_item->SetCaption(value); }
    QString Hint() const override { return m_item->Hint(); }
    void SetHint(const QString& value) override { m_item->SetHint(value); }
    bool Enabled() const override { return m_item->Enabled(); }
    void SetEnabled(bool value) override { m_item->SetEnabled(value); }
    bool Visible() const override { return m_item->Visible(); }
    void SetVisible(bool value) override { m_item->SetVisible(value); }
    bool Checked() const override { return button()->Down(); }
    void SetChecked(bool value) override {
        button()->SetButtonStyle(value ? BarButton::Style::Check : BarButton::Style::Default);
        button()->SetDown(value);
    }
    bool CloseMenuOnClick() const override { return button()->CloseSubMenuOnClick(); }
    void SetCloseMenuOnClick(bool value) override { button()->SetCloseSubMenuOnClick(value); }

private:
    BarButton* button() const { return qobject_cast<BarButton*>(m_item.data()); }

    QPointer<menus::BarItem> m_item;
};

// Clears ShowErrors however the preparation ends.
struct ShowErrorsOff {
    TSendPlugIn& plugIn;
    ~ShowErrorsOff() { plugIn.ShowErrors = false; }
};

} // namespace

// ---- the plug-in

bool TSendPlugIn::PrepareMenus(const TSendPlugInMenuParams& params) {
    return PrepareMenus(params, GetScriptText());
}

bool TSendPlugIn::PrepareMenus(const TSendPlugInMenuParams& params, const QString& scriptText) {
    MenusBound = false;
    const ShowErrorsOff off{*this};
    m_items.FreeBarItems();
    ShowErrors = params.ShowErrors;
    InContextMenu = params.InContextMenu;
    OnBeforeExecute = params.OnBeforeExecute;
    OnScriptFailure = params.OnScriptFailure;
    const bool loaded = LoadScriptCode(*params.ScriptControl, scriptText);
    if (loaded) {
        m_items.BindTo(*params.ItemLinks);
        MenusBound = true;
    }
    return loaded;
}

void TSendPlugIn::RunUpdates(bool showErrors) {
    ShowErrors = showErrors;
    m_items.RunUpdates();
}

void TSendPlugIn::ResetMenuItems(bool enabled) {
    ShowErrors = false;
    m_items.ResetBarItems(enabled);
}

void TSendPlugIn::DoBeforeExecute() {
    if (OnBeforeExecute)
        OnBeforeExecute(this);
}

// ---- collections

void TSendPlugInItems::BindTo(BarItemLinks& links) {
    for (const auto& item : m_items)
        item->BindTo(links);
}

void TSendPlugInItems::FreeBarItems() {
    for (const auto& item : m_items) {
        item->Items().FreeBarItems();
        item->BarItem.reset();
    }
}

void TSendPlugInItems::ResetBarItems(bool enabled) {
    for (const auto& item : m_items) {
        item->ApplyBaseState(enabled);
        item->Items().ResetBarItems(enabled);
    }
}

void TSendPlugInItems::RunUpdates() {
    // In index order, so that every entry's predecessors are final when its separator is set.
    for (int i = 0; i < Count(); ++i)
        Items(i)->RunUpdate();
}

// ---- items

void TSendPlugInItem::BindTo(BarItemLinks& links) {
    BarItemLink* link = links.Add(GetBarItem());
    link->Data = this;
    if (m_items.Count() > 0) {
        BarItemLinks& subLinks = static_cast<BarSubItem*>(BarItem.get())->ItemLinks();
        subLinks.Clear();
        m_items.BindTo(subLinks);
    }
}

menus::BarItem* TSendPlugInItem::GetBarItem() {
    if (BarItem)
        return static_cast<menus::BarItem*>(BarItem.get());
    if (m_items.Count() == 0) {
        auto button = std::make_unique<BarButton>();
        button->OnClick = [this](BarButton*) { ExecuteClick(); };
        BarItem = std::move(button);
    } else {
        auto subItem = std::make_unique<BarSubItem>();
        subItem->OnPopup = [this](BarSubItem*) { SubMenuPopup(); };
        BarItem = std::move(subItem);
    }
    auto* entry = static_cast<menus::BarItem*>(BarItem.get());
    ApplyGlyph();
    entry->SetShortCut(m_shortCut);
    ApplyBaseState(true);
    return entry;
}

void TSendPlugInItem::ApplyGlyph() {
    auto* entry = static_cast<menus::BarItem*>(BarItem.get());
    const TSendPlugIn* plugIn = GetPlugIn();
    if (!entry || !plugIn)
        return;
    const ImageList& images = plugIn->Images();
    if (m_imageIndex < 0 || m_imageIndex >= images.Count()) {
        entry->SetGlyph(QImage());
        return;
    }
    QImage glyph(images.Width(), images.Height(), QImage::Format_RGB32);
    glyph.fill(qRgb(255, 0, 255));
    QPainter painter(&glyph);
    drawPicture(painter, 0, 0, images, m_imageIndex);
    painter.end();
    entry->SetGlyph(glyph);
}

void TSendPlugInItem::ApplyBaseState(bool enabled) {
    auto* entry = static_cast<menus::BarItem*>(BarItem.get());
    if (!entry)
        return;
    entry->SetCaption(m_caption);
    entry->SetEnabled(enabled);
    entry->SetVisible(true);
    entry->SetHint(m_hint);
}

void TSendPlugInItem::RunUpdate() {
    QPointer<QObject> entry = BarItem.get();
    if (entry && m_onUpdateEnabled) {
        const TSendPlugIn* plugIn = GetPlugIn();
        auto menuItem = vbs::makeRef<TSendMenuItemAutoObject>(
            std::make_unique<BarItemEntry>(static_cast<menus::BarItem*>(entry.data())),
            plugIn && plugIn->InContextMenu);
        CallUpdateHandler(*this, std::move(menuItem));
    }
    if (entry)
        ApplyGroupSeparators();
}

void TSendPlugInItem::ApplyGroupSeparators() {
    auto* entry = static_cast<menus::BarItem*>(BarItem.get());
    if (!entry || entry->Links().empty())
        return;
    BarItemLink* link = entry->Links().front();
    link->SetBeginGroup(m_groupBegin);
    const BarItemLinks& links = *link->Owner();
    // A hidden entry hands its separators on to the next shown one; a shown entry without
    // GroupEnd shields the entries after it from the flags of those before it.
    for (int i = link->Index() - 1; i >= 0 && !link->BeginGroup(); --i) {
        const auto* data = std::any_cast<TSendPlugInItem*>(&links[i]->Data);
        if (!data)
            return;
        const TSendPlugInItem* previous = *data;
        if (previous->m_groupEnd)
            link->SetBeginGroup(true);
        else if (previous->BarItem &&
                 static_cast<menus::BarItem*>(previous->BarItem.get())->Visible())
            return;
        else if (previous->m_groupBegin)
            link->SetBeginGroup(true);
    }
}

void TSendPlugInItem::ExecuteClick() {
    if (!OnExecuteEnabled())
        return;
    RunUpdate();
    QPointer<QObject> guard = BarItem.get();
    auto* entry = static_cast<menus::BarItem*>(BarItem.get());
    if (entry && entry->Enabled() && entry->Visible()) {
        if (TSendPlugIn* plugIn = GetPlugIn())
            plugIn->DoBeforeExecute();
        CallExecuteHandler(*this);
    }
    if (guard)
        ApplyBaseState(true);
}

void TSendPlugInItem::SubMenuPopup() {
    m_items.RunUpdates();
}

} // namespace rv
