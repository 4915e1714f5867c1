// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/toolbar_manager.h"

namespace rv::menus {

// The application's toolbar manager: the control kit's popup menus (XP popup menus, the drop
// downs of its buttons) show as menus of the bar layer, so they look, guard their handlers and
// report hints as the "Send To" menus do.
class BarToolbarManager : public controls::ToolbarManager {
    Q_OBJECT
public:
    using controls::ToolbarManager::ToolbarManager;

    void ShowPopupMenu(controls::TBarPopupMenu& menu, QPoint at,
                       std::optional<QSize> avoidExtent) override;
};

} // namespace rv::menus
