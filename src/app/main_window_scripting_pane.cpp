// SPDX-License-Identifier: GPL-3.0-or-later
// The scripting object model pane in the lower half of the shortcut panel, and its
// descriptions in the bottom panel.

#include "app/main_window.h"

#include "apitree/api_entries.h"
#include "apitree/scripting_pane.h"
#include "app/item_panel.h"
#include "app/script_memo.h"
#include "app/widget_prompter.h"
#include "controls/task_header.h"

#include <QLayout>

namespace rv::app {

void TForm_Main::SetUpScriptingPane() {
    ScriptingPane = new apitree::TForm_APITree(ScriptingPaneHolder);
    ScriptingPane->setObjectName(QStringLiteral("ScriptingPane"));
    ScriptingPaneHolder->layout()->addWidget(ScriptingPane);
    if (apitree::SetUpScriptingPane(*ScriptingPane)) {
        // The memos complete names and show call tips from the same database.
        const QStringList entries = apitree::ApiEntries(ScriptingPane->Database());
        for (ScriptMemo* memo :
             {Memo_ScriptGlobal, ItemControls->Memo_OnExecute, ItemControls->Memo_OnUpdate})
            memo->SetApiEntries(entries);
        LoadProblemsModel();
    } else {
        // For the rest of the run the list fills the whole shortcut panel.
        ScriptingPane->hide();
        Splitter_ShortCut->hide();
        TaskHeader_Scripting->hide();
        ScriptingPaneHolder->parentWidget()->hide();
    }
    ScriptingDescriptions =
        new apitree::TScriptingDescriptions(*ScriptingPane, Panel_Bottom, Splitter_Bottom, this);
}

void TForm_Main::Action_ViewScriptingFullExecute() {
    ScriptingDescriptions->Action_ViewScriptingFullExecute(*Action_ViewScriptingFull);
}

std::shared_ptr<vbs::ScriptUi> TForm_Main::MakeScriptUi() {
    return std::make_shared<PrompterScriptUi>();
}

} // namespace rv::app
