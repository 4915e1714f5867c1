// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The debugger's panes, each a dock widget of the main window: Call Stack, Locals, Watch,
// Immediate and Debug Output. They show what the controller (debug_controller.h) gives them and
// tell it what the author asked for; none of them reaches into the script itself.

#include "vbscript/debugger.h"

#include <QDockWidget>

#include <functional>
#include <unordered_map>

class QLineEdit;
class QPlainTextEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace rv::app {

// A dock with a name the window's saved layout knows it by.
class DebugPane : public QDockWidget {
    Q_OBJECT
public:
    DebugPane(const QString& title, const QString& objectName, QWidget* parent);
};

class CallStackPane : public DebugPane {
    Q_OBJECT
public:
    explicit CallStackPane(QWidget* parent);
    // The frames' titles from the innermost; the chosen one marked.
    void Show(const QStringList& frames, int chosen);
    void Clear() { Show({}, -1); }
    QTreeWidget* List() const { return m_list; }

signals:
    void FrameChosen(int frame);

private:
    QTreeWidget* m_list;
};

// Name, value and subtype; arrays, script objects' fields and objects' readable properties
// expand when opened. A top-level value edited in place asks for an assignment.
class LocalsPane : public DebugPane {
    Q_OBJECT
public:
    explicit LocalsPane(QWidget* parent);
    void Show(const std::vector<vbs::DebugValue>& values);
    void Clear() { Show({}); }
    QTreeWidget* Tree() const { return m_tree; }
    // The row of a top-level name; null when none.
    QTreeWidgetItem* Row(const QString& name) const;

signals:
    void AssignRequested(const QString& name, const QString& valueText);

private:
    void AddRow(QTreeWidgetItem* row, const vbs::DebugValue& value);
    void Expand(QTreeWidgetItem* row);

    QTreeWidget* m_tree;
    std::unordered_map<QTreeWidgetItem*, vbs::Variant> m_values; // rows not opened yet
    bool m_filling = false;
};

// Expressions the author typed, each with its value at the last stop (or the error's text).
class WatchPane : public DebugPane {
    Q_OBJECT
public:
    using Evaluate = std::function<vbs::DebugValue(const QString& expression)>;

    explicit WatchPane(QWidget* parent);
    void SetExpressions(const QStringList& expressions);
    QStringList Expressions() const;
    // Evaluates every expression again; without an evaluator the values are emptied.
    void Refresh(const Evaluate& evaluate);
    QTreeWidget* Tree() const { return m_tree; }

signals:
    void ExpressionsChanged();

private:
    void AddEmptyRow();

    QTreeWidget* m_tree;
    Evaluate m_evaluate;
    bool m_filling = false;
};

// A line to type into and what the lines gave: "? expression" prints, any other line runs.
class ImmediatePane : public DebugPane {
    Q_OBJECT
public:
    explicit ImmediatePane(QWidget* parent);
    void Append(const QString& text);
    QLineEdit* Input() const { return m_input; }
    QPlainTextEdit* Output() const { return m_output; }

signals:
    void Entered(const QString& line);

private:
    QPlainTextEdit* m_output;
    QLineEdit* m_input;
};

class OutputPane : public DebugPane {
    Q_OBJECT
public:
    explicit OutputPane(QWidget* parent);
    // Text as it comes (its line breaks its own).
    void Write(const QString& text);
    QPlainTextEdit* Text() const { return m_text; }

private:
    QPlainTextEdit* m_text;
};

} // namespace rv::app
