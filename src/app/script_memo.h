// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The script editors of the main window: QScintilla editors with the VBScript lexer and the
// settings every script memo shares (a fixed-width font, line numbers, the caret's line shaded,
// tab stops every 3 columns, a new line keeps the indentation characters of the line before,
// Backspace in an indentation goes back one level, grouped undo, the selection white on navy,
// vertical scroll bar only, no border), with call tips, their own find, replace and
// go-to-line dialogs, and the problems the checks found in their code: squiggles with the
// message as a tooltip.

#include "app/call_tips.h"
#include "check/problem.h"

#include <Qsci/qsciscintilla.h>

#include <vector>

class QsciAPIs;

namespace rv::app {

class MemoFindDialog;

// What Find Next and Replace look for.
struct SearchOptions {
    QString text;
    bool matchCase = false;
    bool wholeWord = false;
    bool forward = true;
};

// A problem marked in a memo: line from 1, column from 0 (negative: the whole line).
struct MemoMark {
    check::Severity severity = check::Severity::Error;
    int line = 1;
    int column = -1;
    QString message;
};

class ScriptMemo : public QsciScintilla {
    Q_OBJECT
public:
    // The Scintilla indicators that underline problems (from the first one free for users):
    // errors with a red squiggle, warnings a yellow one, hints a dotted line.
    static constexpr int kErrorIndicator = 8;
    static constexpr int kWarningIndicator = 9;
    static constexpr int kHintIndicator = 10;
    static int IndicatorOf(check::Severity severity);

    // leftMargin: 3 pixels for the global and preview memos, 10 for the event memos.
    explicit ScriptMemo(int leftMargin, QWidget* parent = nullptr);
    ~ScriptMemo() override;

    // The memo's lines joined by CR LF, without a line break after the last line.
    QString Text() const;
    // Replaces the whole text (and forgets the undo history and the marks).
    void SetText(const QString& text);

    bool CanUndo() const { return isUndoAvailable(); }
    bool CanPaste() const;
    bool HasSelection() const { return hasSelectedText(); }

    // The caret: line counted from 1, column as the memo counts it, from 0.
    int CaretLine() const;
    int CaretColumn() const;

    // Completion and call tips from these entries (QScintilla's ".api" lines: a name with its
    // parameter list, "Rivelin.Send(Destination, Text)"); prepared in the background.
    void SetApiEntries(const QStringList& entries);

    // The memo's own dialogs. The find and replace dialogs stay open beside the memo; F3 in
    // the memo finds the next match again (Shift+F3 the other way).
    void ExecuteFind();
    void ExecuteReplace();
    // Asks "Go to line Number" / "&Enter new line number:" through the prompter, proposing the
    // caret's line, then moves the caret there.
    void ExecuteGoTo();
    // The find dialog once ExecuteFind or ExecuteReplace opened it.
    MemoFindDialog* FindDialog() const { return m_findDialog; }

    // Searching from the selection onwards (or backwards); a match becomes the selection.
    // When there is none the user is told through the prompter and false is returned.
    bool FindNext(const SearchOptions& options);
    // Replaces the selection when it is a match, then finds the next one.
    bool ReplaceNext(const SearchOptions& options, const QString& replacement);
    // Replaces every match in the memo as one undo step; the number replaced.
    int ReplaceAll(const SearchOptions& options, const QString& replacement);

    // Marks the problems in the text as it stands: a squiggle under the word at each place (or
    // the line's text), a marker in the left margin beside each error, the messages as
    // tooltips. Replaces the marks before; marks past the last line are left out.
    void SetMarks(std::vector<MemoMark> marks);
    void ClearMarks() { SetMarks({}); }
    const std::vector<MemoMark>& Marks() const { return m_marks; }
    // The first line with an error, 0 when none.
    int ErrorLine() const;
    // The messages of the marks under a point of the viewport (in the margin: of its line),
    // one a line; empty when none is there.
    QString MarkMessagesAt(const QPoint& viewportPos) const;

signals:
    // The user changed the text (SetText does not count).
    void Edited();
    // SetText replaced the text.
    void Loaded();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void ApplySettings(int leftMargin);
    void ShowFindDialog(bool replace);
    // The span of the next match after (forward) or before `from`; false when there is none.
    bool SearchFrom(const SearchOptions& options, long from, long& start, long& end);
    bool SelectionMatches(const SearchOptions& options);
    void ReportNotFound(const QString& text);
    void FillMark(const MemoMark& mark, int value);
    // Key handling of our own; true when the key was taken.
    bool FindAgain(QKeyEvent* event);
    void NewLineKeepingIndent(QKeyEvent* event);
    bool BackspaceInIndent();
    // Whether Scintilla has a command for the key.
    bool IsBoundKey(const QKeyEvent* event) const;
    void UpdateCallTip();
    void FitLineNumbers();

    MemoFindDialog* m_findDialog = nullptr; // a child of the memo, made on first use
    QsciAPIs* m_apis = nullptr;             // a child of the lexer
    SearchOptions m_lastSearch;
    std::vector<MemoMark> m_marks;
    CallTipTable m_callTips;
    bool m_settingText = false;
};

} // namespace rv::app
