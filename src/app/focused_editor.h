// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Edit commands' one view of the text editor that has the focus, whichever kind it is: a
// script memo, a line edit, or a plain or rich text edit. Anything else is no editor, and
// every command on it does nothing.

#include <QMetaObject>

#include <functional>
#include <variant>

class QLineEdit;
class QObject;
class QPlainTextEdit;
class QTextEdit;
class QWidget;

namespace rv::app {

class ScriptMemo;

class FocusedEditor {
public:
    // The widget as an editor; none when it is not one of the four kinds.
    explicit FocusedEditor(QWidget* widget);
    // The editor that has the application's focus.
    static FocusedEditor Current();

    bool IsEditor() const { return !std::holds_alternative<std::monostate>(m_editor); }
    QWidget* Widget() const;
    // The script memo, when the editor is one.
    ScriptMemo* Memo() const;

    bool CanUndo() const;
    bool CanRedo() const;
    bool HasSelection() const;
    bool CanPaste() const;
    void Undo();
    void Redo();
    void Cut();
    void Copy();
    void Paste();

    // Calls notify whenever one of the answers above may have changed, until the context or
    // the editor goes or the connections are dropped.
    QList<QMetaObject::Connection> WatchChanges(QObject* context,
                                                const std::function<void()>& notify) const;

private:
    std::variant<std::monostate, ScriptMemo*, QLineEdit*, QPlainTextEdit*, QTextEdit*> m_editor;
};

} // namespace rv::app
