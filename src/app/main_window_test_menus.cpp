// SPDX-License-Identifier: GPL-3.0-or-later
// The "Just This Plug In" test submenus: each opening shows the open plug-in as Rivelin would,
// from its current state, with its script loaded into a fresh script host beside the live
// Rivelin object.

#include "app/main_window.h"

#include "app/debug_controller.h"
#include "app/item_panel.h"
#include "app/problems_checker.h"
#include "app/running_script.h"
#include "app/script_memo.h"
#include "document/error.h"
#include "menus/bar_items.h"
#include "menus/send_plugin_menus.h"
#include "scripting/host_link.h"
#include "scripting/plugin_scripts.h"
#include "scripting/prompter.h"
#include "vbscript/script_host.h"

namespace rv::app {

void TForm_Main::ConnectToRivelin() {
    if (m_hostLink)
        return;
    ConnectToHost();
    ShowHostFailure();
    if (m_hostLink) {
        try {
            LoadInstalledPlugIns();
        } catch (const std::exception& error) {
            ShowStandardError(error);
        }
    }
    ShowHostState();
    ScheduleActionUpdate();
}

void TForm_Main::ShowHostState() {
    const bool connected = HasHostObject();
    const QString reason =
        connected
            ? QString()
            : QStringLiteral("Rivelin is not connected%1")
                  .arg(m_hostFailureText.isEmpty()
                           ? QString()
                           : QStringLiteral(": %1").arg(m_hostFailureText.section(u'\n', 0, 0)));
    m_hostStateEntry->setText(reason);
    m_hostStateEntry->setVisible(!connected);
    Action_TestConnect->setVisible(!connected);
    Action_TestConnect->setEnabled(!connected && !m_hostLink);
    for (menus::BarSubItem* subItem : {dxBarSubItem_SendToTestMain, dxBarSubItem_SendToTestContext,
                                       dxBarSubItem_SendToMain, dxBarSubItem_SendToContext})
        subItem->SetHint(reason);
}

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
    m_debug->AttachTo(*m_testScriptHost, *PlugIn());

    TSendPlugInMenuParams params;
    params.ScriptControl = m_testScriptHost.get();
    params.ItemLinks = &subItem->ItemLinks();
    params.ShowErrors = dxBarButton_TestShowErrors->Down();
    params.InContextMenu = inContextMenu;
    params.OnScriptFailure = [this](const ScriptFailure& failure) { ShowFailurePlace(failure); };
    if (!PlugIn()->PrepareMenus(params))
        return; // the silent abort: the submenu opens empty
    PlugIn()->RunUpdates(dxBarButton_TestShowErrors->Down());
}

// After the error box: the handler as the author wrote it, with the caret on the failing line
// and the line marked, as a compile error is marked.
void TForm_Main::ShowFailurePlace(const ScriptFailure& failure) {
    if (!failure.place || !PlugIn())
        return;
    const SourcePlace& place = *failure.place;
    ScriptMemo* memo = Memo_ScriptGlobal;
    if (place.section.part == ScriptPart::Global) {
        Action_ViewGlobalScript->trigger();
    } else {
        // The plug-in may have been replaced while the box was open.
        auto* item = const_cast<TSendPlugInItem*>(place.section.item);
        if (!HoldsItem(PlugIn()->Items(), item))
            return;
        const bool onExecute = place.section.part == ScriptPart::OnExecute;
        RebuildShortcutList(item);
        ItemControls->PageControl_ItemEvents->setCurrentWidget(
            onExecute ? ItemControls->TabSheet_OnExecute : ItemControls->TabSheet_OnUpdate);
        memo = onExecute ? ItemControls->Memo_OnExecute : ItemControls->Memo_OnUpdate;
    }
    memo->setFocus(Qt::OtherFocusReason);
    memo->setCursorPosition(place.line - 1, place.exact ? place.column : 0);
    ProblemsCheck->MarkFailure(place, failure.error.description);
}

} // namespace rv::app
