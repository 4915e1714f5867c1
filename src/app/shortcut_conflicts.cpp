// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shortcut_conflicts.h"

#include "document/send_plugin.h"

namespace rv::app {

namespace {

void collectUsers(const TSendPlugInItems& items, TShortCut shortCut, const TSendPlugInItem* except,
                  const QString& suffix, QStringList& users) {
    for (const auto& other : items) {
        if (other.get() != except && other->ShortCut() == shortCut)
            users << QStringLiteral("\"%1\"%2").arg(other->Caption(), suffix);
        collectUsers(other->Items(), shortCut, except, suffix, users);
    }
}

} // namespace

QStringList ShortCutUsers(const TSendPlugIn& plugIn, const TSendPlugInItem* item,
                          const std::vector<const TSendPlugIn*>& installed) {
    QStringList users;
    if (!item || item->ShortCut() == 0)
        return users;
    collectUsers(plugIn.Items(), item->ShortCut(), item, {}, users);
    for (const TSendPlugIn* other : installed) {
        if (other->PlugInID() == plugIn.PlugInID())
            continue;
        const QString name =
            other->PlugInName().isEmpty() ? other->FileNameSaved() : other->PlugInName();
        collectUsers(other->Items(), item->ShortCut(), nullptr,
                     QStringLiteral(" in \"%1\"").arg(name), users);
    }
    return users;
}

} // namespace rv::app
