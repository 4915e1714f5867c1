// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Binding plug-ins to live "Send To" menus: every item gets an entry (a button, or a submenu
// entry when it has sub items) linked in tree order; OnUpdate handlers run for each level as
// it opens, separators follow the group flags, clicks run OnExecute, and entries return to
// their base state (design caption and hint, shown, enabled as asked) when the menu closes.

#include "document/send_plugin.h"

#include <functional>

namespace rv::vbs {
class ScriptHost;
}

namespace rv::menus {
class BarItemLinks;
}

namespace rv {

struct TSendPlugInMenuParams {
    vbs::ScriptHost* ScriptControl = nullptr;
    menus::BarItemLinks* ItemLinks = nullptr; // the submenu list that receives the top level
    bool ShowErrors = false;                  // whether load errors are reported
    bool InContextMenu = false;               // handed to every ISendMenuItem
    std::function<void(TSendPlugIn*)> OnBeforeExecute;
    // Told where the script failed after each reported failure (see ScriptFailure).
    std::function<void(const ScriptFailure&)> OnScriptFailure;
};

} // namespace rv
