// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbscript/dispatch.h"

namespace rv::vbs {

namespace {

Variant invokeWith(Dispatch& object, DispId id, unsigned flags, std::vector<Variant>& args) {
    std::vector<Variant*> refs;
    refs.reserve(args.size());
    for (Variant& a : args)
        refs.push_back(&a);
    return object.invoke(id, flags, Args(refs.data(), int(refs.size())));
}

DispId requireMember(Dispatch& object, const QString& name) {
    const DispId id = object.memberId(name);
    if (id == kDispIdUnknown)
        raiseNamed(err::NoSuchMember, name);
    return id;
}

} // namespace

DispId Dispatch::memberId(const QString&) {
    return kDispIdUnknown;
}

Variant Dispatch::invoke(DispId, unsigned, Args) {
    raise(err::NoSuchMember);
}

Ref<Enumerator> Dispatch::enumerate() {
    Variant e;
    try {
        e = invoke(kDispIdNewEnum, invoke::Get, Args());
    } catch (const ScriptError&) {
        raise(err::NotACollection);
    }
    if (auto* en = dynamic_cast<Enumerator*>(e.objectValue()); e.isObject() && en)
        return Ref<Enumerator>(en);
    raise(err::NotACollection);
}

QStringList Dispatch::memberNames() const {
    return {};
}

QString Dispatch::typeName() const {
    return QStringLiteral("Object");
}

Variant Dispatch::get(const QString& name, std::vector<Variant> args) {
    return invokeWith(*this, requireMember(*this, name), invoke::Get, args);
}

void Dispatch::put(const QString& name, const Variant& value) {
    std::vector<Variant> args{value};
    invokeWith(*this, requireMember(*this, name),
               value.isObject() ? invoke::PropertyPutRef : invoke::PropertyPut, args);
}

Variant Dispatch::call(const QString& name, std::vector<Variant> args) {
    return invokeWith(*this, requireMember(*this, name), invoke::Method, args);
}

DispatchObject::MemberTable& DispatchObject::MemberTable::method(const QString& name, Getter fn,
                                                                 bool isDefault) {
    return property(name, std::move(fn), nullptr, isDefault);
}

DispatchObject::MemberTable& DispatchObject::MemberTable::property(const QString& name, Getter get,
                                                                   Setter set, bool isDefault) {
    members_.push_back(Member{name, std::move(get), std::move(set)});
    const DispId id = DispId(members_.size());
    ids_.insert(name.toLower(), id);
    if (isDefault)
        defaultId_ = id;
    return *this;
}

DispId DispatchObject::memberId(const QString& name) {
    return table_->ids_.value(name.toLower(), kDispIdUnknown);
}

Variant DispatchObject::invoke(DispId id, unsigned flags, Args args) {
    if (id == kDispIdValue)
        id = table_->defaultId_;
    if (id < 1 || id > DispId(table_->members_.size()))
        raise(err::NoSuchMember);
    const MemberTable::Member& m = table_->members_[std::size_t(id - 1)];
    if (flags & (invoke::PropertyPut | invoke::PropertyPutRef)) {
        if (!m.set || args.empty())
            raise(err::WrongArgumentCount);
        m.set(*this, args.withoutLast(), args.last());
        return Variant();
    }
    if (!m.get)
        raise(err::NoSuchMember);
    return m.get(*this, args);
}

QStringList DispatchObject::memberNames() const {
    QStringList names;
    for (const auto& m : table_->members_)
        names << m.name;
    return names;
}

QStringList DispatchObject::propertyNames() const {
    QStringList names;
    for (const auto& m : table_->members_)
        if (m.get && m.set)
            names << m.name;
    return names;
}

} // namespace rv::vbs
