// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "menus/send_plugin_menus.h"

#include <QPointer>

#include <memory>
#include <vector>

namespace rv {

namespace menus {
class BarSubItem;
}
class TSendPlugInsControl;

// Binds working copies of a set of plug-ins to one submenu and handles its popup and
// close-up: OnUpdate errors are shown only while Ctrl is held as the submenu opens, and every
// entry returns to its base state (enabled as the control is active) when it closes.
// scriptTexts holds the script text of each template, in the same order.
class TdxSubItemController {
public:
    TdxSubItemController(const TSendPlugInsControl* control, const TSendPlugInMenuParams& params,
                         const std::vector<std::unique_ptr<TSendPlugIn>>& templates,
                         const std::vector<QString>& scriptTexts, menus::BarSubItem* subItem);
    ~TdxSubItemController();
    TdxSubItemController(const TdxSubItemController&) = delete;
    TdxSubItemController& operator=(const TdxSubItemController&) = delete;

    void SubItemPopup();
    void SubItemCloseUp();
    void ApplyActive();

    const std::vector<std::unique_ptr<TSendPlugIn>>& PlugIns() const { return m_plugIns; }
    menus::BarSubItem* SubItem() const { return m_subItem; }

private:
    const TSendPlugInsControl* m_control;
    std::vector<std::unique_ptr<TSendPlugIn>> m_plugIns;
    QPointer<menus::BarSubItem> m_subItem;
};

} // namespace rv
