// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/plugin_history.h"

#include "document/send_plugin.h"

#include <QUndoCommand>
#include <QUndoStack>

namespace rv::app {

QList<int> PathOfItem(const TSendPlugInItem* item) {
    QList<int> path;
    for (; item; item = item->Parent())
        path.prepend(item->Index());
    return path;
}

TSendPlugInItem* ItemAtPath(TSendPlugInItems& top, const QList<int>& path) {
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

bool HoldsItem(const TSendPlugInItems& items, const TSendPlugInItem* item) {
    for (const auto& entry : items)
        if (entry.get() == item || HoldsItem(entry->Items(), item))
            return true;
    return false;
}

class PlugInHistory::Step : public QUndoCommand {
public:
    Step(PlugInHistory& history, const QString& what, QString mergeKey, QByteArray before,
         QByteArray after, EditPlace beforePlace, EditPlace afterPlace)
        : QUndoCommand(what), m_history(history), m_mergeKey(std::move(mergeKey)),
          m_before(std::move(before)), m_after(std::move(after)),
          m_beforePlace(std::move(beforePlace)), m_afterPlace(std::move(afterPlace)) {}

    int id() const override { return m_mergeKey.isEmpty() ? -1 : 1; }

    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = static_cast<const Step*>(other);
        if (next->m_mergeKey != m_mergeKey || next->m_afterPlace.itemPath != m_afterPlace.itemPath)
            return false;
        m_after = next->m_after;
        m_afterPlace = next->m_afterPlace;
        setObsolete(m_after == m_before); // typed and taken back: no step
        return true;
    }

    // The change was made already when the step is pushed.
    void redo() override {
        if (m_done)
            m_history.Apply(m_after, m_afterPlace);
        m_done = true;
    }
    void undo() override { m_history.Apply(m_before, m_beforePlace); }

private:
    PlugInHistory& m_history;
    QString m_mergeKey;
    QByteArray m_before;
    QByteArray m_after;
    EditPlace m_beforePlace;
    EditPlace m_afterPlace;
    bool m_done = false;
};

PlugInHistory::PlugInHistory(Capture capture, Locate locate, Restore restore, QObject* parent)
    : QObject(parent), m_capture(std::move(capture)), m_locate(std::move(locate)),
      m_restore(std::move(restore)), m_stack(new QUndoStack(this)) {}

PlugInHistory::~PlugInHistory() = default;

void PlugInHistory::Reset() {
    m_stack->clear();
    m_known = m_capture();
}

bool PlugInHistory::Record(const QString& what, const QString& mergeKey) {
    return Record(what, Here(), mergeKey);
}

bool PlugInHistory::Record(const QString& what, const EditPlace& before, const QString& mergeKey) {
    if (m_applying)
        return false;
    QByteArray now = m_capture();
    if (now == m_known)
        return false;
    QByteArray was = std::exchange(m_known, now);
    m_stack->push(new Step(*this, what, mergeKey, std::move(was), std::move(now), before, Here()));
    return true;
}

void PlugInHistory::Undo() {
    Record(QStringLiteral("Change")); // what was changed since the last step comes first
    m_stack->undo();
}

void PlugInHistory::Redo() {
    Record(QStringLiteral("Change"));
    m_stack->redo();
}

void PlugInHistory::Apply(const QByteArray& content, const EditPlace& place) {
    m_applying = true;
    try {
        m_restore(content, place);
    } catch (...) {
        m_applying = false;
        throw;
    }
    m_applying = false;
    m_known = m_capture();
}

} // namespace rv::app
