#pragma once

// The script editors of the main window: QScintilla editors with the VBScript lexer and the
// settings every script memo shares (tab stops every 3 columns, automatic indent, Backspace
// un-indents, grouped undo, the selection white on navy, vertical scroll bar only, no border),
// with their own find, replace and go-to-line dialogs.

#include <Qsci/qsciscintilla.h>

namespace rv::app {

class ScriptMemo : public QsciScintilla {
    Q_OBJECT
public:
    // leftMargin: 3 pixels for the global and preview memos, 10 for the event memos.
    explicit ScriptMemo(int leftMargin, QWidget* parent = nullptr);
    ~ScriptMemo() override;

    // The memo's lines joined by CR LF, without a line break after the last line.
    QString Text() const;
    // Replaces the whole text (and forgets the undo history).
    void SetText(const QString& text);

    bool CanUndo() const { return isUndoAvailable(); }
    bool CanPaste() const;
    bool HasSelection() const { return hasSelectedText(); }

    // The caret: line counted from 1, column as the memo counts it, from 0.
    int CaretLine() const;
    int CaretColumn() const;

    // The memo's own dialogs.
    void ExecuteFind();
    void ExecuteReplace();
    // Asks "Go to line Number" / "&Enter new line number:" through the prompter, proposing the
    // caret's line, then moves the caret there.
    void ExecuteGoTo();
};

} // namespace rv::app
