// SPDX-License-Identifier: GPL-3.0-or-later
// The Edit commands: undo and redo, the clipboard and the memo dialogs act on the focused
// editor while it can; undo and redo otherwise act on the plug-in's recorded changes, each of
// which shows again the view and item where it was made.

#include "app/main_window.h"

#include "app/focused_editor.h"
#include "app/script_memo.h"
#include "scripting/prompter.h"

namespace rv::app {

void TForm_Main::RecordChange(const QString& what, const QString& mergeKey) {
    m_document->Record(what, mergeKey);
}

void TForm_Main::ShowEditPlace(const EditPlace& place) {
    ImageList_Menu = PlugIn()->Images();
    ImagesChanged();
    TSendPlugInItem* item = ItemAtPath(PlugIn()->Items(), place.itemPath);
    if (place.view == Panel_MenuItems->objectName() && item) {
        LoadPlugInProperties();
        RebuildShortcutList(item);
        return;
    }
    RebuildShortcutList(nullptr);
    for (QAction* action : m_viewActions)
        if (const auto panel = m_viewPanels.find(action);
            panel != m_viewPanels.end() && panel->second->objectName() == place.view)
            return ShowPanel(action);
    ShowPanel(Action_ViewScriptProperties);
}

void TForm_Main::Action_EditUndoExecute() {
    FocusedEditor editor = FocusedEditor::Current();
    if (editor.CanUndo())
        return editor.Undo();
    if (!PlugIn())
        return;
    CommitFocusedEdit();
    m_document->Undo();
}

void TForm_Main::Action_EditRedoExecute() {
    FocusedEditor editor = FocusedEditor::Current();
    if (editor.CanRedo())
        return editor.Redo();
    if (!PlugIn())
        return;
    CommitFocusedEdit();
    m_document->Redo();
}

void TForm_Main::Action_EditCutExecute() {
    FocusedEditor::Current().Cut();
}

void TForm_Main::Action_EditCopyExecute() {
    FocusedEditor::Current().Copy();
}

void TForm_Main::Action_EditPasteExecute() {
    FocusedEditor::Current().Paste();
}

void TForm_Main::Action_EditFindExecute() {
    if (ScriptMemo* memo = FocusedEditor::Current().Memo()) {
        try {
            memo->ExecuteFind();
        } catch (const std::exception& error) {
            ShowWarningBox(QString::fromUtf8(error.what()));
        }
    }
}

void TForm_Main::Action_EditReplaceExecute() {
    if (ScriptMemo* memo = FocusedEditor::Current().Memo()) {
        try {
            memo->ExecuteReplace();
        } catch (const std::exception& error) {
            ShowWarningBox(QString::fromUtf8(error.what()));
        }
    }
}

void TForm_Main::Action_EditGoToExecute() {
    if (ScriptMemo* memo = FocusedEditor::Current().Memo())
        memo->ExecuteGoTo();
}

} // namespace rv::app
