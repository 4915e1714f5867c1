// The scripting object model pane in the lower half of the shortcut panel, and its
// descriptions in the bottom panel.

#include "app/main_window.h"

#include "app/widget_prompter.h"
#include "controls/task_header.h"

namespace rv::app {

void TForm_Main::SetUpScriptingPane() {
    // Without a help database the list fills the whole shortcut panel.
    Splitter_ShortCut->hide();
    TaskHeader_Scripting->hide();
    ScriptingPaneHolder->parentWidget()->hide();
}

void TForm_Main::Action_ViewScriptingFullExecute() {
    const bool show = Action_ViewScriptingFull->isChecked();
    Panel_Bottom->setVisible(show);
    Splitter_Bottom->setVisible(show);
}

std::shared_ptr<vbs::ScriptUi> TForm_Main::MakeScriptUi() {
    return std::make_shared<PrompterScriptUi>();
}

} // namespace rv::app
