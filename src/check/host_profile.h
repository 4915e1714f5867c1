// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a script host gives a script besides the language: its named objects (some with their
// members as global names) and, in a plug-in's OnUpdate handlers, the menu item as AItem.

#include <QString>
#include <QStringList>

#include <vector>

namespace rv::check {

class ObjectModel;
struct TypeInfo;

struct HostObject {
    QString name;
    const TypeInfo* type = nullptr; // null: declared, members unknown
    bool membersGlobal = false;
};

struct HostProfile {
    std::vector<HostObject> objects;
    const TypeInfo* handlerItem = nullptr; // AItem's type; null when unknown

    const HostObject* Object(const QString& name) const;
    // Whether every object whose members are global names lists them, so that a name none of
    // them has is surely not one of theirs.
    bool KnowsGlobalMembers() const;
};

// The editor's and Rivelin's plug-in host: Rivelin with its members global, AItem.
HostProfile PlugInHost(const ObjectModel& model);

// `rvplg vbs`: WScript with the given members; with Rivelin, Rivelin as the plug-in host adds it.
HostProfile ConsoleHost(ObjectModel& model, const QStringList& wscriptMembers, bool withRivelin);

} // namespace rv::check
