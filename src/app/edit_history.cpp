// The window's undo history of the open plug-in: what a step holds (the plug-in's content and
// the place of the change), putting a step back, and Edit > Redo.

#include "app/main_window.h"

#include "app/plugin_history.h"
#include "app/script_memo.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTreeWidgetItem>
#include <QUndoStack>

namespace rv::app {

namespace {

// The positions of the item and its parents, from the top level down.
QList<int> pathOf(const TSendPlugInItem* item) {
    QList<int> path;
    for (; item; item = item->Parent())
        path.prepend(item->Index());
    return path;
}

TSendPlugInItem* itemAt(TSendPlugInItems& top, const QList<int>& path) {
    TSendPlugInItems* items = &top;
    TSendPlugInItem* item = nullptr;
    for (int index : path) {
        if (index < 0 || index >= items->Count())
            return nullptr;
        item = (*items)[index];
        items = &item->Items();
    }
    return item;
}

bool canRedo(QWidget* editor) {
    if (auto* memo = qobject_cast<ScriptMemo*>(editor))
        return memo->isRedoAvailable();
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        return line->isRedoAvailable();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(editor))
        return plain->document()->isRedoAvailable();
    if (auto* rich = qobject_cast<QTextEdit*>(editor))
        return rich->document()->isRedoAvailable();
    return false;
}

void redoIn(QWidget* editor) {
    if (auto* memo = qobject_cast<ScriptMemo*>(editor))
        memo->redo();
    else if (auto* line = qobject_cast<QLineEdit*>(editor))
        line->redo();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(editor))
        plain->redo();
    else if (auto* rich = qobject_cast<QTextEdit*>(editor))
        rich->redo();
}

} // namespace

PlugInHistory& TForm_Main::History() const {
    if (!m_history) {
        auto* self = const_cast<TForm_Main*>(this);
        m_history = new PlugInHistory(
            [self] {
                if (!self->PlugIn)
                    return QByteArray();
                // When the file was last saved is no edit of the user's.
                const QString saved = self->PlugIn->FileNameSaved();
                self->PlugIn->SetFileNameSaved({});
                QByteArray content = self->PlugIn->SaveToBytes();
                self->PlugIn->SetFileNameSaved(saved);
                return content;
            },
            [self] {
                return EditPlace{self->CurrentPanel ? self->CurrentPanel->objectName() : QString(),
                                 pathOf(self->CurrentItem)};
            },
            [self](const QByteArray& content, const EditPlace& place) {
                self->RestorePlugInState(content, place.view, place.itemPath);
            },
            self);
    }
    return *m_history;
}

QUndoStack& TForm_Main::UndoStack() {
    return History().Stack();
}

void TForm_Main::ResetUndoHistory() {
    History().Reset();
}

void TForm_Main::RecordChange(const QString& what, const QString& mergeKey) {
    if (PlugIn && !m_loadingItem)
        History().Record(what, mergeKey);
}

void TForm_Main::RestorePlugInState(const QByteArray& content, const QString& view,
                                    const QList<int>& itemPath) {
    // A fresh plug-in reads the content: properties a stream leaves out keep their defaults.
    // The file's path and the record of the last save stay; the edits go back.
    auto* restored = new TSendPlugIn(this);
    try {
        restored->LoadFromBytes(content);
    } catch (...) {
        delete restored;
        throw;
    }
    restored->FilePath = PlugIn->FilePath;
    restored->SavedDigest = PlugIn->SavedDigest;
    restored->SetFileNameSaved(PlugIn->FileNameSaved());
    ClearPlugInViews();
    delete PlugIn;
    PlugIn = restored;

    ImageList_Menu = PlugIn->Images();
    ImagesChanged();
    TSendPlugInItem* item = itemAt(PlugIn->Items(), itemPath);
    if (view == Panel_MenuItems->objectName() && item) {
        LoadPlugInProperties();
        RebuildShortcutList(item);
        return;
    }
    RebuildShortcutList(nullptr);
    for (QAction* action : m_viewActions)
        if (const auto panel = m_viewPanels.find(action);
            panel != m_viewPanels.end() && panel->second->objectName() == view)
            return ShowPanel(action);
    ShowPanel(Action_ViewScriptProperties);
}

void TForm_Main::Action_EditUndoPlugInChange() {
    if (!PlugIn)
        return;
    CommitFocusedEdit();
    History().Undo();
}

void TForm_Main::Action_EditRedoExecute() {
    QWidget* editor = FindFocusedEditor();
    if (canRedo(editor))
        return redoIn(editor);
    if (!PlugIn)
        return;
    CommitFocusedEdit();
    History().Redo();
}

bool TForm_Main::PlugInChangeUndoable() const {
    return PlugIn && History().Stack().canUndo();
}

bool TForm_Main::PlugInChangeRedoable() const {
    return canRedo(FindFocusedEditor()) || (PlugIn && History().Stack().canRedo());
}

} // namespace rv::app
