// SPDX-License-Identifier: GPL-3.0-or-later
#include "menus/sub_item_controller.h"

#include "menus/bar_items.h"
#include "menus/key_state.h"
#include "menus/plugins_control.h"

namespace rv {

TdxSubItemController::TdxSubItemController(
    const TSendPlugInsControl* control, const TSendPlugInMenuParams& params,
    const std::vector<std::unique_ptr<TSendPlugIn>>& templates,
    const std::vector<QString>& scriptTexts, menus::BarSubItem* subItem)
    : m_control(control), m_subItem(subItem) {
    subItem->OnCloseUp = [this](menus::BarSubItem*) { SubItemCloseUp(); };
    subItem->OnPopup = [this](menus::BarSubItem*) { SubItemPopup(); };
    subItem->ItemLinks().Clear();
    m_plugIns.reserve(templates.size());
    for (std::size_t i = 0; i < templates.size(); ++i) {
        m_plugIns.push_back(templates[i]->Clone());
        m_plugIns.back()->PrepareMenus(params, scriptTexts[i]);
    }
    ApplyActive();
}

TdxSubItemController::~TdxSubItemController() {
    if (m_subItem) {
        m_subItem->OnCloseUp = nullptr;
        m_subItem->OnPopup = nullptr;
    }
    // Last first: each plug-in's entries leave the end of the menu's links, not its front.
    while (!m_plugIns.empty())
        m_plugIns.pop_back();
}

void TdxSubItemController::SubItemPopup() {
    const bool showErrors = IsKeyDown(VK_CONTROL);
    for (const auto& plugIn : m_plugIns)
        plugIn->RunUpdates(showErrors);
}

void TdxSubItemController::SubItemCloseUp() {
    ApplyActive();
}

void TdxSubItemController::ApplyActive() {
    const bool active = m_control && m_control->Active();
    for (const auto& plugIn : m_plugIns)
        plugIn->ResetMenuItems(active);
}

} // namespace rv
