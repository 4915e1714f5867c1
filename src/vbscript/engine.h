#pragma once
// The engine behind a ScriptHost: namespaces, compiled code, the interpreter and the host's
// settings. Internal to the library; hosts use ScriptHost.

#include "vbscript/builtins.h"
#include "vbscript/script_host.h"
#include "vbscript/script_ui.h"

#include <memory>
#include <vector>

namespace rv::vbs {

class ModuleScope;

class Engine final : public Context {
public:
    Engine();
    ~Engine() override;

    // --- host settings ------------------------------------------------------------------
    QString language = QStringLiteral("VBScript");
    quintptr sitehWnd = 0;
    std::shared_ptr<ScriptUi> userInterface = std::make_shared<SilentScriptUi>();
    int timeout = ScriptHost::kDefaultTimeout;
    std::shared_ptr<ScriptClock> clock;
    ScriptErrorInfo error;

    // --- Context ------------------------------------------------------------------------
    ScriptUi& ui() override { return *userInterface; }
    quintptr ownerWindow() const override { return sitehWnd; }
    Ref<Dispatch> createObject(const QString& progId) override;

    // --- host operations ------------------------------------------------------------------
    void reset();
    void addObject(const QString& name, Ref<Dispatch> object, bool addMembers);
    void addProgId(const QString& progId, ObjectFactory factory);
    // The module scope named so, created on demand (the Global module exists from the start).
    std::shared_ptr<ModuleScope> newModule(const QString& name);
    std::shared_ptr<ModuleScope> globalModule() const;
    int moduleCount() const;

    void addCode(ModuleScope& module, const QString& code);
    Variant run(ModuleScope& module, const QString& name, std::vector<Variant>& args);
    Variant eval(ModuleScope& module, const QString& expression);
    void executeStatement(ModuleScope& module, const QString& statement);

private:
    struct State;
    std::unique_ptr<State> s;
};

} // namespace rv::vbs
