// SPDX-License-Identifier: GPL-3.0-or-later
// The window's side of the property panels: the moments at which their controls write into the
// plug-in and the current item, the undo steps those writes make, and what else follows them
// (the item's node caption, the short cut conflicts).

#include "app/main_window.h"

#include "app/item_panel.h"
#include "app/properties_panel.h"
#include "app/script_memo.h"
#include "app/shortcut_conflicts.h"
#include "menus/bar_items.h"
#include "menus/plugins_control.h"

#include <QTreeWidgetItem>

namespace rv::app {

QWidget* TForm_Main::CreatePropertiesPanel() {
    PropertiesControls = new PropertiesPanel;
    WirePropertiesPanel();
    return PropertiesControls;
}

QWidget* TForm_Main::CreateMenuItemsPanel() {
    ItemControls = new ItemPanel(ImageList_Menu);
    WireItemPanel();
    return ItemControls;
}

void TForm_Main::WirePropertiesPanel() {
    for (auto& [control, write] : PropertiesControls->ExitWriters())
        SetExitHandler(control, std::move(write));
    connect(PropertiesControls, &PropertiesPanel::Changed, this, &TForm_Main::RecordChange);
}

void TForm_Main::WireItemPanel() {
    for (auto& [control, write] : ItemControls->ExitWriters())
        SetExitHandler(control, std::move(write));
    connect(ItemControls, &ItemPanel::Changed, this, &TForm_Main::RecordChange);
    connect(ItemControls, &ItemPanel::CaptionChanged, this, &TForm_Main::ShowItemCaption);
    connect(ItemControls, &ItemPanel::ShortCutChanged, this, &TForm_Main::ShowShortCutConflicts);
}

void TForm_Main::LoadPlugInProperties() {
    if (!PlugIn())
        return;
    Memo_ScriptGlobal->SetText(PlugIn()->GlobalCode());
    PropertiesControls->Load(*PlugIn());
}

void TForm_Main::ShowSelectedItem(TSendPlugInItem* item) {
    CommitFocusedEdit();
    ShowPanel(Action_ViewMenuItems);
    ItemControls->Load(item);
    HighlightShownNode();
}

TSendPlugInItem* TForm_Main::CurrentItem() const {
    return ItemControls->Item();
}

void TForm_Main::ShowItemCaption(TSendPlugInItem* item) {
    if (QTreeWidgetItem* node = NodeOfItem(item))
        node->setText(0, item->Caption());
}

void TForm_Main::ShowShortCutConflicts() {
    std::vector<const TSendPlugIn*> installed;
    if (m_installedPlugIns && !m_installedPlugIns->Controllers().empty())
        for (const auto& plugIn : m_installedPlugIns->Controllers().front()->PlugIns())
            installed.push_back(plugIn.get());
    ItemControls->ShowShortCutUsers(ShortCutUsers(*PlugIn(), CurrentItem(), installed));
}

} // namespace rv::app
