// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A script memo's breakpoint margin: a margin of its own, right of the memo's others, with a
// red dot on each breakpoint's line (a hollow one when it is disabled, a diamond for a log
// point), the arrow and line colour of the line a stopped script stands at, a click or F9 to set
// or clear a breakpoint, and the dot's context menu. The dots follow their lines while the
// author edits; the store learns their new lines.

#include "app/breakpoint_store.h"

#include <QObject>

#include <functional>
#include <map>
#include <optional>

namespace rv::app {

class ScriptMemo;

class BreakpointMargin : public QObject {
    Q_OBJECT
public:
    static constexpr int kMargin = 3;
    static constexpr int kWidth = 14;

    // The section the memo shows now; nothing while it shows none.
    using ShownSection = std::function<std::optional<ScriptSection>()>;

    BreakpointMargin(ScriptMemo& memo, BreakpointStore& store, ShownSection shown);

    ScriptMemo& Memo() const { return m_memo; }
    std::optional<ScriptSection> Section() const { return m_shown(); }

    // Sets or clears a breakpoint on the line (from 1); one set on a line without a statement
    // goes to the next statement's line.
    void Toggle(int line);
    // The arrow and colour on the line (from 1) a stopped script stands at; 0: none.
    void SetCurrentLine(int line);
    int CurrentLine() const { return m_currentLine; }

    // The dot's context menu entries, as the menu runs them; the texts are the author's.
    void SetCondition(int id, const QString& condition);
    void SetHitCount(int id, int count);
    void SetLogMessage(int id, const QString& message);
    void SetEnabled(int id, bool enabled);

private:
    void Refresh();
    void ReadLines();
    void ShowMenu(int line, const QPoint& globalPos);

    ScriptMemo& m_memo;
    BreakpointStore& m_store;
    ShownSection m_shown;
    std::map<int, int> m_handles; // breakpoint id -> marker handle
    int m_currentLine = 0;
    bool m_refreshing = false;
};

} // namespace rv::app
