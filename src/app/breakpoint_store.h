// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The breakpoints, log points and watches the author set in the open plug-in's handlers and
// global code. A breakpoint belongs to its item (it stays with a moved item and goes with a
// deleted one) and to a line of the section's code as the memo shows it; the memo's margin moves
// it while the author edits above it (breakpoint_margin.h). They are not part of the plug-in
// file: the user's settings keep them per file, by the items' places in the saved file.

#include "document/script_line_map.h"

#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <vector>

class QSettings;

namespace rv::app {

struct HandlerBreakpoint {
    int id = 0;
    ScriptSection section;
    int line = 1;       // in the section's code, from 1
    QString condition;  // a VBScript expression; empty: always
    int hitCount = 0;   // stops from this hit on; 0 and 1: at every hit
    QString logMessage; // not empty: a log point, writing the message instead of stopping
    bool enabled = true;
};

class BreakpointStore : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    const std::vector<HandlerBreakpoint>& All() const { return m_breakpoints; }
    std::vector<const HandlerBreakpoint*> Of(const ScriptSection& section) const;
    const HandlerBreakpoint* Find(int id) const;
    const HandlerBreakpoint* At(const ScriptSection& section, int line) const;

    // A breakpoint on the line, or none any more when there was one; the id (0: removed).
    int Toggle(const ScriptSection& section, int line);
    void Change(const HandlerBreakpoint& changed); // by its id
    void Remove(int id);
    // The lines the breakpoints of a section stand on after an edit (by id); two that came
    // onto one line become one.
    void MoveLines(const std::vector<std::pair<int, int>>& idLines);
    // Drops the breakpoints of items that are no longer in the plug-in.
    void DropMissing(const TSendPlugIn& plugIn);

    const QStringList& Watches() const { return m_watches; }
    void SetWatches(const QStringList& watches);

    // The breakpoints by the items' places in the plug-in as it stands, and the watches; back
    // into a plug-in of that shape (one put back by an undo step, or read from the file).
    QVariantMap ToMap(const TSendPlugIn& plugIn) const;
    void FromMap(const QVariantMap& kept, TSendPlugIn& plugIn);
    // The same kept in the user's settings for the file; nothing for a plug-in never saved.
    void Save(QSettings& settings, const TSendPlugIn& plugIn, const QString& fileName) const;
    void Load(QSettings& settings, TSendPlugIn& plugIn, const QString& fileName);
    void Clear();

signals:
    void Changed();

private:
    int Add(HandlerBreakpoint b);

    std::vector<HandlerBreakpoint> m_breakpoints;
    QStringList m_watches;
    int m_nextId = 1;
};

} // namespace rv::app
