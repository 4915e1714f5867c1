// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/breakpoint_store.h"

#include "app/plugin_history.h"
#include "document/send_plugin.h"

#include <QSettings>

#include <algorithm>

namespace rv::app {

namespace {

const QString kGroup = QStringLiteral("Breakpoints");

// QSettings takes a slash as a group separator: the file's path goes in as one key.
QString keyOf(const QString& fileName) {
    return QString::fromLatin1(fileName.toUtf8().toPercentEncoding());
}

QString partName(ScriptPart part) {
    switch (part) {
    case ScriptPart::OnExecute:
        return QStringLiteral("OnExecute");
    case ScriptPart::OnUpdate:
        return QStringLiteral("OnUpdate");
    case ScriptPart::Global:
        break;
    }
    return QStringLiteral("Global");
}

std::optional<ScriptPart> partOf(const QString& name) {
    for (ScriptPart part : {ScriptPart::Global, ScriptPart::OnExecute, ScriptPart::OnUpdate})
        if (partName(part) == name)
            return part;
    return std::nullopt;
}

QString pathText(const QList<int>& path) {
    QStringList parts;
    for (int index : path)
        parts << QString::number(index);
    return parts.join(u'/');
}

QList<int> pathOf(const QString& text) {
    QList<int> path;
    for (const QString& part : text.split(u'/', Qt::SkipEmptyParts))
        path << part.toInt();
    return path;
}

QStringList captionPath(const TSendPlugInItem* item) {
    QStringList path;
    for (; item; item = item->Parent())
        path.prepend(item->Caption());
    return path;
}

// The one item with these captions from the top down; null when none or several have them.
TSendPlugInItem* itemWithCaptions(TSendPlugInItems& items, const QStringList& captions) {
    if (captions.isEmpty())
        return nullptr;
    TSendPlugInItem* found = nullptr;
    for (const auto& entry : items) {
        if (entry->Caption() != captions.front())
            continue;
        TSendPlugInItem* match =
            captions.size() == 1 ? entry.get() : itemWithCaptions(entry->Items(), captions.mid(1));
        if (match && found)
            return nullptr;
        found = match ? match : found;
    }
    return found;
}

// An item is found again by its captions (they survive moves, and the plug-in an undo step
// puts back has other objects), else by its place.
TSendPlugInItem* findItem(TSendPlugIn& plugIn, const QVariantMap& entry) {
    if (TSendPlugInItem* item = itemWithCaptions(
            plugIn.Items(), entry.value(QStringLiteral("captions")).toStringList()))
        return item;
    return ItemAtPath(plugIn.Items(), pathOf(entry.value(QStringLiteral("item")).toString()));
}

} // namespace

std::vector<const HandlerBreakpoint*> BreakpointStore::Of(const ScriptSection& section) const {
    std::vector<const HandlerBreakpoint*> out;
    for (const HandlerBreakpoint& b : m_breakpoints)
        if (b.section == section)
            out.push_back(&b);
    return out;
}

const HandlerBreakpoint* BreakpointStore::Find(int id) const {
    for (const HandlerBreakpoint& b : m_breakpoints)
        if (b.id == id)
            return &b;
    return nullptr;
}

const HandlerBreakpoint* BreakpointStore::At(const ScriptSection& section, int line) const {
    for (const HandlerBreakpoint& b : m_breakpoints)
        if (b.section == section && b.line == line)
            return &b;
    return nullptr;
}

int BreakpointStore::Add(HandlerBreakpoint b) {
    b.id = m_nextId++;
    m_breakpoints.push_back(std::move(b));
    return m_breakpoints.back().id;
}

int BreakpointStore::Toggle(const ScriptSection& section, int line) {
    if (const HandlerBreakpoint* b = At(section, line)) {
        Remove(b->id);
        return 0;
    }
    HandlerBreakpoint b;
    b.section = section;
    b.line = line;
    const int id = Add(std::move(b));
    emit Changed();
    return id;
}

void BreakpointStore::Change(const HandlerBreakpoint& changed) {
    for (HandlerBreakpoint& b : m_breakpoints) {
        if (b.id == changed.id) {
            b = changed;
            emit Changed();
            return;
        }
    }
}

void BreakpointStore::Remove(int id) {
    if (std::erase_if(m_breakpoints, [id](const HandlerBreakpoint& b) { return b.id == id; }))
        emit Changed();
}

void BreakpointStore::MoveLines(const std::vector<std::pair<int, int>>& idLines) {
    bool changed = false;
    for (const auto& [id, line] : idLines) {
        auto it = std::find_if(m_breakpoints.begin(), m_breakpoints.end(),
                               [id](const HandlerBreakpoint& b) { return b.id == id; });
        if (it == m_breakpoints.end() || it->line == line)
            continue;
        const ScriptSection section = it->section;
        const bool taken = std::any_of(
            m_breakpoints.begin(), m_breakpoints.end(), [&](const HandlerBreakpoint& other) {
                return other.id != id && other.section == section && other.line == line;
            });
        if (taken)
            m_breakpoints.erase(it);
        else
            it->line = line;
        changed = true;
    }
    if (changed)
        emit Changed();
}

void BreakpointStore::DropMissing(const TSendPlugIn& plugIn) {
    const auto gone = [&plugIn](const HandlerBreakpoint& b) {
        return b.section.item && !HoldsItem(plugIn.Items(), b.section.item);
    };
    if (std::erase_if(m_breakpoints, gone))
        emit Changed();
}

void BreakpointStore::SetWatches(const QStringList& watches) {
    if (watches == m_watches)
        return;
    m_watches = watches;
    emit Changed();
}

void BreakpointStore::Clear() {
    m_breakpoints.clear();
    m_watches.clear();
    emit Changed();
}

QVariantMap BreakpointStore::ToMap(const TSendPlugIn& plugIn) const {
    QVariantList entries;
    for (const HandlerBreakpoint& b : m_breakpoints) {
        if (b.section.item && !HoldsItem(plugIn.Items(), b.section.item))
            continue;
        entries << QVariantMap{
            {QStringLiteral("item"),
             b.section.item ? pathText(PathOfItem(b.section.item)) : QString()},
            {QStringLiteral("captions"), captionPath(b.section.item)},
            {QStringLiteral("part"), partName(b.section.part)},
            {QStringLiteral("line"), b.line},
            {QStringLiteral("condition"), b.condition},
            {QStringLiteral("hitCount"), b.hitCount},
            {QStringLiteral("log"), b.logMessage},
            {QStringLiteral("enabled"), b.enabled},
        };
    }
    if (entries.isEmpty() && m_watches.isEmpty())
        return {};
    return {{QStringLiteral("breakpoints"), entries}, {QStringLiteral("watches"), m_watches}};
}

void BreakpointStore::FromMap(const QVariantMap& kept, TSendPlugIn& plugIn) {
    m_breakpoints.clear();
    for (const QVariant& entry : kept.value(QStringLiteral("breakpoints")).toList()) {
        const QVariantMap m = entry.toMap();
        const std::optional<ScriptPart> part = partOf(m.value(QStringLiteral("part")).toString());
        HandlerBreakpoint b;
        b.line = m.value(QStringLiteral("line")).toInt();
        if (!part || b.line < 1)
            continue;
        b.section.part = *part;
        if (*part != ScriptPart::Global) {
            b.section.item = findItem(plugIn, m);
            if (!b.section.item)
                continue;
        }
        b.condition = m.value(QStringLiteral("condition")).toString();
        b.hitCount = m.value(QStringLiteral("hitCount")).toInt();
        b.logMessage = m.value(QStringLiteral("log")).toString();
        b.enabled = m.value(QStringLiteral("enabled"), true).toBool();
        Add(std::move(b));
    }
    m_watches = kept.value(QStringLiteral("watches")).toStringList();
    emit Changed();
}

void BreakpointStore::Save(QSettings& settings, const TSendPlugIn& plugIn,
                           const QString& fileName) const {
    if (fileName.isEmpty())
        return;
    const QVariantMap kept = ToMap(plugIn);
    settings.beginGroup(kGroup);
    if (kept.isEmpty())
        settings.remove(keyOf(fileName));
    else
        settings.setValue(keyOf(fileName), kept);
    settings.endGroup();
}

void BreakpointStore::Load(QSettings& settings, TSendPlugIn& plugIn, const QString& fileName) {
    settings.beginGroup(kGroup);
    const QVariantMap kept = settings.value(keyOf(fileName)).toMap();
    settings.endGroup();
    FromMap(kept, plugIn);
}

} // namespace rv::app
