// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/object_model.h"

namespace rv::check {

ValueType ValueType::ObjectOf(const TypeInfo* type) {
    return {Object, type, type ? type->name : QString()};
}

const MemberInfo* TypeInfo::Member(const QString& name) const {
    const auto found = members.constFind(name.toLower());
    return found == members.constEnd() ? nullptr : &*found;
}

const TypeInfo* ObjectModel::Interface(const QString& name) const {
    return m_interfaces.value(name.toLower());
}

const TypeInfo* ObjectModel::Class(const QString& name) const {
    return m_classes.value(name.toLower());
}

const TypeInfo* ObjectModel::ProgId(const QString& progId) const {
    return m_progIds.value(progId.toLower());
}

TypeInfo& ObjectModel::NewType(const QString& name) {
    m_types.push_back(std::make_unique<TypeInfo>());
    m_types.back()->name = name;
    return *m_types.back();
}

const TypeInfo* ObjectModel::AddNamedMembers(const QString& typeName,
                                             const QStringList& memberNames) {
    TypeInfo& type = NewType(typeName);
    for (const QString& name : memberNames) {
        MemberInfo member;
        member.name = name;
        member.argumentsKnown = false;
        type.members.insert(name.toLower(), member);
    }
    return &type;
}

} // namespace rv::check
