// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbscript/builtins.h"

#include "vbscript/name_key.h"

#include <atomic>

namespace rv::vbs {

std::size_t Context::newStateIndex() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

#define RV_VBS_FAMILY(fn) void fn(BuiltinRegistry&);
#include "vbscript/builtin_families.h"
#undef RV_VBS_FAMILY

const BuiltinRegistry& BuiltinRegistry::standard() {
    static const BuiltinRegistry registry = [] {
        BuiltinRegistry r;
#define RV_VBS_FAMILY(fn) fn(r);
#include "vbscript/builtin_families.h"
#undef RV_VBS_FAMILY
        return r;
    }();
    return registry;
}

void BuiltinRegistry::addFunction(const QString& name, int minArgs, int maxArgs,
                                  BuiltinFunction function) {
    functions_.insert(name.toLower(),
                      std::make_shared<Builtin>(Builtin{name, minArgs, maxArgs, function}));
}

void BuiltinRegistry::addConstant(const QString& name, const Variant& value) {
    constants_.insert(name.toLower(), std::make_shared<Variant>(value));
}

void BuiltinRegistry::addClass(const QString& name, ObjectFactory factory) {
    classes_.insert(name.toLower(), std::move(factory));
}

void BuiltinRegistry::addProgId(const QString& progId, ObjectFactory factory) {
    progIds_.insert(progId.toLower(), std::move(factory));
}

const Builtin* BuiltinRegistry::function(const QString& name) const {
    auto it = functions_.constFind(foldName(name));
    return it == functions_.constEnd() ? nullptr : it->get();
}

const Variant* BuiltinRegistry::constant(const QString& name) const {
    auto it = constants_.constFind(foldName(name));
    return it == constants_.constEnd() ? nullptr : it->get();
}

const ObjectFactory* BuiltinRegistry::classFactory(const QString& name) const {
    auto it = classes_.constFind(foldName(name));
    return it == classes_.constEnd() ? nullptr : &*it;
}

const ObjectFactory* BuiltinRegistry::progIdFactory(const QString& progId) const {
    auto it = progIds_.constFind(progId.toLower());
    return it == progIds_.constEnd() ? nullptr : &*it;
}

} // namespace rv::vbs
