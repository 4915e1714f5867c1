// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbscript/script_host.h"

#include "vbscript/engine.h"
#include "vbscript/module_scope.h"

namespace rv::vbs {

namespace {

const QString kGlobalModule = QStringLiteral("Global");

} // namespace

ScriptHostError::ScriptHostError(std::int32_t number, QString description)
    : number_(number), description_(std::move(description)), what_(description_.toUtf8()) {}

struct ScriptModule::Private {
    Engine* engine = nullptr;
    std::shared_ptr<ModuleScope> scope;

    ModuleScope& live() const {
        if (!scope || !scope->alive())
            throw ScriptHostError(err::Unexpected, QStringLiteral("The module is no longer valid"));
        return *scope;
    }
};

ScriptModule::ScriptModule(std::unique_ptr<Private> p) : d(std::move(p)) {}
ScriptModule::~ScriptModule() = default;

QString ScriptModule::name() const {
    return d->scope->name();
}

void ScriptModule::addCode(const QString& code) {
    d->engine->addCode(d->live(), code);
}

void ScriptModule::checkCode(const QString& code) {
    d->engine->checkCode(d->live(), code);
}

Variant ScriptModule::run(const QString& procedureName, std::vector<Variant> args) {
    return d->engine->run(d->live(), procedureName, args);
}

Variant ScriptModule::eval(const QString& expression) {
    return d->engine->eval(d->live(), expression);
}

void ScriptModule::executeStatement(const QString& statement) {
    d->engine->executeStatement(d->live(), statement);
}

// --- ScriptModules ---------------------------------------------------------------------------

int ScriptModules::count() const {
    return int(host_.moduleList_.size());
}

std::shared_ptr<ScriptModule> ScriptModules::add(const QString& name) {
    if (item(name))
        throw ScriptHostError(err::NameRedefined, errorDescription(err::NameRedefined));
    auto p = std::make_unique<ScriptModule::Private>();
    p->engine = host_.engine_.get();
    p->scope = host_.engine_->newModule(name);
    std::shared_ptr<ScriptModule> module(new ScriptModule(std::move(p)));
    host_.addModule(module);
    return module;
}

std::shared_ptr<ScriptModule> ScriptModules::item(const QString& name) const {
    const auto found = host_.moduleIndexByName_.constFind(name.toCaseFolded());
    return found == host_.moduleIndexByName_.cend() ? nullptr : host_.moduleList_[*found];
}

std::shared_ptr<ScriptModule> ScriptModules::item(int index) const {
    if (index < 0 || index >= count())
        return nullptr;
    return host_.moduleList_[std::size_t(index)];
}

// --- ScriptHost ------------------------------------------------------------------------------

ScriptHost::ScriptHost() : engine_(std::make_unique<Engine>()), modules_(*this) {
    addGlobalModule();
}

ScriptHost::~ScriptHost() {
    // Scripts' objects may call back into the host while they are released.
    clearModules();
    engine_.reset();
}

void ScriptHost::addGlobalModule() {
    auto p = std::make_unique<ScriptModule::Private>();
    p->engine = engine_.get();
    p->scope = engine_->globalModule();
    addModule(std::shared_ptr<ScriptModule>(new ScriptModule(std::move(p))));
}

void ScriptHost::addModule(std::shared_ptr<ScriptModule> module) {
    moduleIndexByName_.insert(module->name().toCaseFolded(), moduleList_.size());
    moduleList_.push_back(std::move(module));
}

void ScriptHost::clearModules() {
    moduleIndexByName_.clear();
    moduleList_.clear();
}

QString ScriptHost::language() const {
    return engine_->language;
}

void ScriptHost::setLanguage(const QString& language) {
    if (language.compare(QLatin1String("VBScript"), Qt::CaseInsensitive) != 0)
        throw ScriptHostError(
            err::CantCreateObject,
            QStringLiteral("The script language \"%1\" is not supported").arg(language));
    reset();
    engine_->language = language;
}

quintptr ScriptHost::sitehWnd() const {
    return engine_->sitehWnd;
}

void ScriptHost::setSitehWnd(quintptr window) {
    engine_->sitehWnd = window;
}

void ScriptHost::setUi(std::shared_ptr<ScriptUi> ui) {
    engine_->userInterface = ui ? std::move(ui) : std::make_shared<SilentScriptUi>();
}

ScriptUi& ScriptHost::ui() const {
    return *engine_->userInterface;
}

int ScriptHost::timeout() const {
    return engine_->timeout;
}

void ScriptHost::setTimeout(int milliseconds) {
    engine_->timeout = milliseconds < 0 ? kNoTimeout : milliseconds;
}

void ScriptHost::setClock(std::shared_ptr<ScriptClock> clock) {
    engine_->clock = std::move(clock);
}

void ScriptHost::setRunWatcher(RunWatcher watcher) {
    engine_->runWatcher = std::move(watcher);
}

void ScriptHost::requestStop() {
    engine_->requestStop();
}

void ScriptHost::reset() {
    engine_->reset();
    clearModules();
    addGlobalModule();
}

void ScriptHost::addObject(const QString& name, Ref<Dispatch> object, bool addMembers) {
    engine_->addObject(name, std::move(object), addMembers);
}

void ScriptHost::addProgId(const QString& progId, ObjectFactory factory) {
    engine_->addProgId(progId, std::move(factory));
}

ScriptModules& ScriptHost::modules() {
    return modules_;
}

ScriptErrorInfo& ScriptHost::error() {
    return engine_->error;
}

const ScriptErrorInfo& ScriptHost::error() const {
    return engine_->error;
}

void ScriptHost::addCode(const QString& code) {
    moduleList_.front()->addCode(code);
}

Variant ScriptHost::run(const QString& procedureName, std::vector<Variant> args) {
    return moduleList_.front()->run(procedureName, std::move(args));
}

Variant ScriptHost::eval(const QString& expression) {
    return moduleList_.front()->eval(expression);
}

void ScriptHost::executeStatement(const QString& statement) {
    moduleList_.front()->executeStatement(statement);
}

std::shared_ptr<const ParsedTexts> ScriptHost::parsedTexts() const {
    return engine_->parsedTexts();
}

void ScriptHost::reuseParsedTexts(std::shared_ptr<const ParsedTexts> earlier) {
    engine_->reuseParsedTexts(std::move(earlier));
}

void ScriptHost::setDebugger(Debugger* debugger) {
    engine_->setDebugger(debugger);
}

Engine& ScriptHost::engine() {
    return *engine_;
}

} // namespace rv::vbs
