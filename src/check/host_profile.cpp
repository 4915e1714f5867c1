// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/host_profile.h"

#include "check/object_model.h"

#include <algorithm>

namespace rv::check {

namespace {

HostObject Rivelin(const ObjectModel& model) {
    return HostObject{QStringLiteral("Rivelin"), model.Class(QStringLiteral("Application")), true};
}

} // namespace

const HostObject* HostProfile::Object(const QString& name) const {
    for (const HostObject& object : objects)
        if (object.name.compare(name, Qt::CaseInsensitive) == 0)
            return &object;
    return nullptr;
}

bool HostProfile::KnowsGlobalMembers() const {
    return std::all_of(objects.begin(), objects.end(), [](const HostObject& object) {
        return !object.membersGlobal || object.type;
    });
}

HostProfile PlugInHost(const ObjectModel& model) {
    HostProfile host;
    host.objects.push_back(Rivelin(model));
    host.handlerItem = model.Interface(QStringLiteral("ISendMenuItem"));
    return host;
}

HostProfile ConsoleHost(ObjectModel& model, const QStringList& wscriptMembers, bool withRivelin) {
    HostProfile host;
    host.objects.push_back(
        HostObject{QStringLiteral("WScript"),
                   model.AddNamedMembers(QStringLiteral("WScript"), wscriptMembers), false});
    if (withRivelin)
        host.objects.push_back(Rivelin(model));
    return host;
}

} // namespace rv::check
