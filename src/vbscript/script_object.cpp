// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbscript/script_object.h"

#include "vbscript/engine.h"
#include "vbscript/module_scope.h"

namespace rv::vbs {

namespace {

Engine& liveEngine(const std::shared_ptr<EngineLink>& link, const ModuleScope& module) {
    if (!link->engine || !module.alive())
        throw ScriptError(err::Unexpected,
                          QStringLiteral("The object's script is no longer running"));
    return *link->engine;
}

// The element of an array field that obj.F(i, j) names: indexing a field that holds no
// array is a member the object does not have (438), as the script sees it from outside.
Variant& fieldElement(Variant& field, Args args, int indexCount) {
    if (!field.isArray())
        raise(err::NoSuchMember);
    std::vector<std::int32_t> at;
    for (int i = 0; i < indexCount; ++i)
        at.push_back(args[i].toLong());
    Variant* e = field.arrayValue()->element(at);
    if (!e)
        raise(err::SubscriptOutOfRange);
    return *e;
}

// Reads or writes a public variable of a class, or an element of it when it holds an array.
// A variable cannot be called: obj.F() is error 5.
Variant accessField(Variant& field, unsigned flags, Args args) {
    if (!(flags & (invoke::PropertyPut | invoke::PropertyPutRef))) {
        if (args.empty() && (flags & invoke::EmptyParens))
            raise(err::InvalidCall);
        return args.empty() ? field : fieldElement(field, args, args.size());
    }
    if (args.empty())
        raise(err::WrongArgumentCount);
    const Variant& v = args.last();
    Variant& target = args.size() == 1 ? field : fieldElement(field, args, args.size() - 1);
    if (flags & invoke::PropertyPutRef) {
        if (!v.isObject())
            raise(err::ObjectRequired);
        target = v;
    } else {
        target = v.valueOf();
    }
    return Variant();
}

} // namespace

ScriptObject::ScriptObject(std::shared_ptr<EngineLink> link, ClassInfo& cls,
                           std::shared_ptr<ModuleScope> module)
    : fields(cls.fields.size()), link_(std::move(link)), cls_(cls), module_(std::move(module)) {
    for (std::size_t i = 0; i < cls.fields.size(); ++i) {
        const ClassInfo::Field& f = cls.fields[i];
        if (f.isDynamicArray) {
            fields[i] = Variant(ArrayData::create({}));
        } else if (!f.bounds.empty()) {
            std::vector<ArrayData::Bound> bounds;
            for (std::int32_t b : f.bounds)
                bounds.push_back({0, b + 1});
            auto a = ArrayData::create(std::move(bounds));
            a->setFixed(true);
            fields[i] = Variant(std::move(a));
        }
        if (fields[i].isArray())
            fields[i].markDeclaredArray();
    }
    module_->addInstance(&fields);
}

ScriptObject::~ScriptObject() {
    module_->removeInstance(&fields);
}

bool ScriptObject::runsIn(const std::shared_ptr<EngineLink>& link) const noexcept {
    return link_ == link && module_->alive();
}

Engine& ScriptObject::engine() const {
    return liveEngine(link_, *module_);
}

DispId ScriptObject::memberId(const QString& name) {
    const ClassInfo::Member* m = cls_.find(name);
    if (!m || !m->isPublic)
        return kDispIdUnknown;
    return cls_.memberIndex.value(name.toLower()) + 1;
}

Variant ScriptObject::invoke(DispId id, unsigned flags, Args args) {
    if (id == kDispIdValue) {
        if (cls_.defaultMember < 0)
            raise(err::NoSuchMember);
        id = cls_.defaultMember + 1;
    }
    if (id < 1 || id > DispId(cls_.members.size()))
        raise(err::NoSuchMember);
    const ClassInfo::Member& m = cls_.members[std::size_t(id - 1)];
    Ref<ScriptObject> keep(this);
    const bool isPut = flags & (invoke::PropertyPut | invoke::PropertyPutRef);
    if (m.field >= 0)
        return accessField(fields[std::size_t(m.field)], flags, args);
    const Procedure* p = nullptr;
    const bool isSet = flags & invoke::PropertyPutRef;
    if (isSet) // Set never falls back on Property Let
        p = m.set;
    else if (isPut)
        p = m.let ? m.let : m.set;
    else
        p = m.method ? m.method : m.get;
    if (!p)
        raise(isPut && !isSet ? err::WrongArgumentCount : err::NoSuchMember);
    return engine().callProcedure(*p, this, args);
}

QStringList ScriptObject::memberNames() const {
    QStringList names;
    for (const auto& m : cls_.members)
        if (m.isPublic)
            names << m.name;
    return names;
}

void ScriptObject::lastReleased() {
    if (cls_.terminate && !terminated_ && link_->engine && module_->alive()) {
        terminated_ = true;
        addRef(); // alive while Class_Terminate runs
        ImmediateReleases inOrder;
        try {
            link_->engine->callProcedure(*cls_.terminate, this, Args());
        } catch (...) {
            // An error in Class_Terminate ends only Class_Terminate.
        }
        if (refCount() > 1) { // the script kept a reference: live on
            release();
            return;
        }
    }
    delete this;
}

Variant ProcedureRef::invoke(DispId id, unsigned, Args args) {
    if (id != kDispIdValue)
        raise(err::NoSuchMember);
    return liveEngine(link_, *module_).callProcedure(proc_, nullptr, args);
}

const ClassInfo::Member* ClassInfo::find(const QString& name) const {
    auto it = memberIndex.constFind(name.toLower());
    return it == memberIndex.constEnd() ? nullptr : &members[std::size_t(*it)];
}

} // namespace rv::vbs
