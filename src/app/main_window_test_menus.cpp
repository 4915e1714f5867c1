// The "Just This Plug In" test submenus: each opening shows the open plug-in as Rivelin would,
// from its current state, with its script loaded into a fresh script host beside the live
// Rivelin object.

#include "app/main_window.h"

#include "app/running_script.h"
#include "document/error.h"
#include "menus/bar_items.h"
#include "menus/send_plugin_menus.h"
#include "scripting/host_link.h"
#include "vbscript/script_host.h"

namespace rv::app {

void TForm_Main::PrepareTestMenu(menus::BarSubItem* subItem, bool inContextMenu) {
    if (!PlugIn() || !m_hostObject)
        return;
    CommitFocusedEdit();
    if (m_hostLink)
        m_hostLink->setVisible(true);
    m_testScriptHost.reset();
    m_testScriptHost = std::make_unique<vbs::ScriptHost>();
    m_testScriptHost->setSitehWnd(quintptr(winId()));
    m_testScriptHost->setUi(MakeScriptUi());
    m_testScriptHost->setLanguage(QStringLiteral("VBScript"));
    m_testScriptHost->reset();
    m_testScriptHost->addObject(QStringLiteral("Rivelin"), m_hostObject, true);
    m_runningScript->Watch(*m_testScriptHost);

    TSendPlugInMenuParams params;
    params.ScriptControl = m_testScriptHost.get();
    params.ItemLinks = &subItem->ItemLinks();
    params.ShowErrors = dxBarButton_TestShowErrors->Down();
    params.InContextMenu = inContextMenu;
    if (!PlugIn()->PrepareMenus(params))
        return; // the silent abort: the submenu opens empty
    PlugIn()->RunUpdates(dxBarButton_TestShowErrors->Down());
}

} // namespace rv::app
