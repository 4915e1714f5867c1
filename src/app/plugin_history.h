// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The undo history of the open plug-in: every recorded change is the plug-in's content before
// and after it, with the place (view and item) where it was made, so undoing or redoing a step
// puts back the whole plug-in as it stood and shows where the change happened. A change made
// without being recorded is taken into the next recorded step rather than lost.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QUndoStack;

namespace rv {
class TSendPlugInItem;
class TSendPlugInItems;
} // namespace rv

namespace rv::app {

// Where a change was made: the view's name and the item's position path (empty: no item).
struct EditPlace {
    QString view;
    QList<int> itemPath;
};

// The positions of the item and its parents, from the top level down (empty: no item).
QList<int> PathOfItem(const TSendPlugInItem* item);
// The item at the path; null when the path leads nowhere.
TSendPlugInItem* ItemAtPath(TSendPlugInItems& top, const QList<int>& path);
// Whether the item is among the items or their sub items, at any depth.
bool HoldsItem(const TSendPlugInItems& items, const TSendPlugInItem* item);

class PlugInHistory : public QObject {
    Q_OBJECT
public:
    using Capture = std::function<QByteArray()>;
    using Locate = std::function<EditPlace()>;
    using Restore = std::function<void(const QByteArray& content, const EditPlace& place)>;

    PlugInHistory(Capture capture, Locate locate, Restore restore, QObject* parent = nullptr);
    ~PlugInHistory() override;

    QUndoStack& Stack() { return *m_stack; }
    const QUndoStack& Stack() const { return *m_stack; }

    // Forgets every step; the current content is the starting point.
    void Reset();
    // Records the difference between the last known content and the current one as a step
    // (nothing when they are equal). before: where the change began (default: here). Steps of
    // the same non-empty merge key in a row become one. Answers whether anything changed.
    bool Record(const QString& what, const QString& mergeKey = {});
    bool Record(const QString& what, const EditPlace& before, const QString& mergeKey = {});
    // The current place, for a change that moves it (a tree command).
    EditPlace Here() const { return m_locate(); }

    void Undo();
    void Redo();

private:
    class Step;
    void Apply(const QByteArray& content, const EditPlace& place);

    Capture m_capture;
    Locate m_locate;
    Restore m_restore;
    QUndoStack* m_stack;
    QByteArray m_known;
    bool m_applying = false;
};

} // namespace rv::app
