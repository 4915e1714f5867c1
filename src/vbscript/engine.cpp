#include "vbscript/engine.h"

#include "vbscript/module_scope.h"

#include <QHash>

namespace rv::vbs {

struct Engine::State {
    std::vector<std::shared_ptr<ModuleScope>> modules;
    QHash<QString, Variant> items;
    QHash<QString, ObjectFactory> progIds;
};

Engine::Engine() : s(std::make_unique<State>()) {
    reset();
}

Engine::~Engine() = default;

Ref<Dispatch> Engine::createObject(const QString& progId) {
    const ObjectFactory* f = nullptr;
    if (auto it = s->progIds.constFind(progId.toLower()); it != s->progIds.constEnd())
        f = &*it;
    else
        f = BuiltinRegistry::standard().progIdFactory(progId);
    if (!f)
        raise(err::CantCreateObject);
    return (*f)(*this);
}

void Engine::reset() {
    for (auto& m : s->modules)
        m->kill();
    s->modules.clear();
    s->items.clear();
    s->modules.push_back(std::make_shared<ModuleScope>(QStringLiteral("Global")));
}

void Engine::addObject(const QString& name, Ref<Dispatch> object, bool) {
    if (s->items.contains(name.toLower()))
        throw ScriptHostError(err::NameRedefined, errorDescription(err::NameRedefined));
    s->items.insert(name.toLower(), Variant(std::move(object)));
}

void Engine::addProgId(const QString& progId, ObjectFactory factory) {
    s->progIds.insert(progId.toLower(), std::move(factory));
}

std::shared_ptr<ModuleScope> Engine::newModule(const QString& name) {
    auto m = std::make_shared<ModuleScope>(name);
    s->modules.push_back(m);
    return m;
}

std::shared_ptr<ModuleScope> Engine::globalModule() const {
    return s->modules.front();
}

int Engine::moduleCount() const {
    return int(s->modules.size());
}

void Engine::addCode(ModuleScope&, const QString&) {
    throw ScriptHostError(err::InternalError, QStringLiteral("Not implemented yet"));
}

Variant Engine::run(ModuleScope&, const QString&, std::vector<Variant>&) {
    throw ScriptHostError(err::InternalError, QStringLiteral("Not implemented yet"));
}

Variant Engine::eval(ModuleScope&, const QString&) {
    throw ScriptHostError(err::InternalError, QStringLiteral("Not implemented yet"));
}

void Engine::executeStatement(ModuleScope&, const QString&) {
    throw ScriptHostError(err::InternalError, QStringLiteral("Not implemented yet"));
}

} // namespace rv::vbs
