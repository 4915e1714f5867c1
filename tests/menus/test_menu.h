// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "menu_test_support.h"
#include "menus/bar_items.h"
#include "menus/menu_text.h"
#include "menus/send_plugin_menus.h"

namespace rv::test {

// The open plug-in bound to a "Send To" submenu as the test menus do it: prepared and updated
// at every opening, reset at close-up.
struct TestMenu {
    test::PrompterScope prompter;
    vbs::Ref<test::LogObject> log = vbs::makeRef<test::LogObject>();
    std::unique_ptr<vbs::ScriptHost> host;
    TSendPlugIn plugIn;
    menus::BarSubItem root;
    bool inContextMenu = false;
    bool showErrors = true;

    TestMenu() {
        root.SetCaption(QStringLiteral("Send To"));
        root.OnPopup = [this](menus::BarSubItem*) {
            host = test::makeHost(log);
            TSendPlugInMenuParams params;
            params.ScriptControl = host.get();
            params.ItemLinks = &root.ItemLinks();
            params.ShowErrors = showErrors;
            params.InContextMenu = inContextMenu;
            if (plugIn.PrepareMenus(params))
                plugIn.RunUpdates(showErrors);
        };
        root.OnCloseUp = [this](menus::BarSubItem*) { plugIn.ResetMenuItems(true); };
    }

    QStringList open() { return menus::describeMenu(root); }
    void click(const QStringList& path) { menus::clickPath(root, path); }
};

} // namespace rv::test
