// SPDX-License-Identifier: GPL-3.0-or-later
// When the action lists' update handlers run: once, soon after anything they read has changed
// (the plug-in replaced or modified, the panel shown, the focus, the focused editor's text or
// selection, the clipboard, the undo history), however many changes came together.

#include "app/main_window.h"

#include "app/debug_controller.h"

#include "app/focused_editor.h"
#include "app/script_memo.h"

#include <QApplication>
#include <QLabel>

namespace rv::app {

void TForm_Main::ScheduleActionUpdate() {
    m_actionUpdate.start();
}

void TForm_Main::UpdateActions() {
    m_actionUpdate.stop();
    ActionList_FileUpdate();
    ActionList_EditUpdate();
    ActionList_ViewUpdate();
    ActionList_MenuItemsUpdate();
    ApplicationEventsIdle();
    if (m_debug)
        m_debug->RestrictActions();
}

void TForm_Main::WatchFocusedEditor() {
    for (const QMetaObject::Connection& connection : std::as_const(m_editorWatch))
        disconnect(connection);
    m_editorWatch = FocusedEditor::Current().WatchChanges(this, [this] { ScheduleActionUpdate(); });
    ScheduleActionUpdate();
}

void TForm_Main::ActionList_EditUpdate() {
    const FocusedEditor editor = FocusedEditor::Current();
    const bool cut = editor.HasSelection();
    const bool inMemo = editor.Memo() != nullptr;
    // Undo and Redo fall back on the plug-in's last tree or property change.
    Action_EditUndo->setEnabled(editor.CanUndo() || m_document->CanUndo());
    Action_EditRedo->setEnabled(editor.CanRedo() || m_document->CanRedo());
    Action_EditCut->setEnabled(cut);
    Action_EditCopy->setEnabled(cut);
    Action_EditPaste->setEnabled(editor.CanPaste());
    Action_EditFind->setEnabled(inMemo);
    Action_EditReplace->setEnabled(inMemo);
    Action_EditGoTo->setEnabled(inMemo);
}

void TForm_Main::ApplicationEventsIdle() {
    if (const ScriptMemo* memo = FocusedEditor::Current().Memo())
        StatusPanel_EditStatus->setText(
            QStringLiteral("Line: %1, Col: %2").arg(memo->CaretLine()).arg(memo->CaretColumn()));
    else
        StatusPanel_EditStatus->clear();
}

} // namespace rv::app
