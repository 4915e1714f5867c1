// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/focused_editor.h"

#include "app/script_memo.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace rv::app {

namespace {

template <typename... Cases> struct Overloaded : Cases... { using Cases::operator()...; };

bool clipboardHasText() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && data->hasText();
}

// Plain and rich text edits answer through their document and cursor alike.
template <typename TextEdit>
constexpr bool kIsTextEdit =
    std::is_same_v<TextEdit, QPlainTextEdit> || std::is_same_v<TextEdit, QTextEdit>;

} // namespace

FocusedEditor::FocusedEditor(QWidget* widget) {
    if (auto* memo = qobject_cast<ScriptMemo*>(widget))
        m_editor = memo;
    else if (auto* line = qobject_cast<QLineEdit*>(widget))
        m_editor = line;
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        m_editor = plain;
    else if (auto* rich = qobject_cast<QTextEdit*>(widget))
        m_editor = rich;
}

FocusedEditor FocusedEditor::Current() {
    return FocusedEditor(QApplication::focusWidget());
}

QWidget* FocusedEditor::Widget() const {
    return std::visit(Overloaded{[](std::monostate) -> QWidget* { return nullptr; },
                                 [](auto* editor) -> QWidget* { return editor; }},
                      m_editor);
}

ScriptMemo* FocusedEditor::Memo() const {
    const auto* memo = std::get_if<ScriptMemo*>(&m_editor);
    return memo ? *memo : nullptr;
}

bool FocusedEditor::CanUndo() const {
    return std::visit(Overloaded{[](std::monostate) { return false; },
                                 [](ScriptMemo* memo) { return memo->CanUndo(); },
                                 [](QLineEdit* line) { return line->isUndoAvailable(); },
                                 [](auto* text) { return text->document()->isUndoAvailable(); }},
                      m_editor);
}

bool FocusedEditor::CanRedo() const {
    return std::visit(Overloaded{[](std::monostate) { return false; },
                                 [](ScriptMemo* memo) { return memo->isRedoAvailable(); },
                                 [](QLineEdit* line) { return line->isRedoAvailable(); },
                                 [](auto* text) { return text->document()->isRedoAvailable(); }},
                      m_editor);
}

bool FocusedEditor::HasSelection() const {
    return std::visit(Overloaded{[](std::monostate) { return false; },
                                 [](ScriptMemo* memo) { return memo->HasSelection(); },
                                 [](QLineEdit* line) { return line->hasSelectedText(); },
                                 [](auto* text) { return text->textCursor().hasSelection(); }},
                      m_editor);
}

bool FocusedEditor::CanPaste() const {
    return std::visit(Overloaded{[](std::monostate) { return false; },
                                 [](ScriptMemo* memo) { return memo->CanPaste(); },
                                 [](auto*) { return clipboardHasText(); }},
                      m_editor);
}

void FocusedEditor::Undo() {
    std::visit(Overloaded{[](std::monostate) {}, [](auto* editor) { editor->undo(); }}, m_editor);
}

void FocusedEditor::Redo() {
    std::visit(Overloaded{[](std::monostate) {}, [](auto* editor) { editor->redo(); }}, m_editor);
}

void FocusedEditor::Cut() {
    std::visit(Overloaded{[](std::monostate) {}, [](auto* editor) { editor->cut(); }}, m_editor);
}

void FocusedEditor::Copy() {
    std::visit(Overloaded{[](std::monostate) {}, [](auto* editor) { editor->copy(); }}, m_editor);
}

void FocusedEditor::Paste() {
    std::visit(Overloaded{[](std::monostate) {}, [](auto* editor) { editor->paste(); }}, m_editor);
}

QList<QMetaObject::Connection>
FocusedEditor::WatchChanges(QObject* context, const std::function<void()>& notify) const {
    return std::visit(
        Overloaded{
            [](std::monostate) { return QList<QMetaObject::Connection>(); },
            [&](ScriptMemo* memo) {
                return QList{
                    QObject::connect(memo, &QsciScintilla::textChanged, context, notify),
                    QObject::connect(memo, &QsciScintilla::selectionChanged, context, notify),
                    QObject::connect(memo, &QsciScintilla::cursorPositionChanged, context, notify)};
            },
            [&](QLineEdit* line) {
                return QList{QObject::connect(line, &QLineEdit::textChanged, context, notify),
                             QObject::connect(line, &QLineEdit::selectionChanged, context, notify)};
            },
            [&]<typename TextEdit>(TextEdit* text) {
                static_assert(kIsTextEdit<TextEdit>);
                return QList{QObject::connect(text, &TextEdit::undoAvailable, context, notify),
                             QObject::connect(text, &TextEdit::redoAvailable, context, notify),
                             QObject::connect(text, &TextEdit::textChanged, context, notify),
                             QObject::connect(text, &TextEdit::selectionChanged, context, notify)};
            }},
        m_editor);
}

} // namespace rv::app
