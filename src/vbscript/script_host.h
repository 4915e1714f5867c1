// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The script host: what the editor takes from its script control.
//
//     ScriptHost host;                       // Language "VBScript", Timeout 10000 ms
//     host.setSitehWnd(windowId);            // owner of MsgBox/InputBox (through setUi's UI)
//     host.addObject("Rivelin", rivelin, true);
//     auto module = host.modules().add("Module0");
//     module->addCode(scriptText);           // compile, run the immediate statements
//     module->run("OnExecute_Item0", {});    // call a Sub or Function
//
// Every module has its own namespace over the shared global one (module "Global", which
// exists from the start): its procedures and variables are visible to its own code; code of
// the Global module and objects added with addObject are visible to all modules.
//
// A failing addCode, run, eval or executeStatement fills error() (Number, Source,
// Description, Text, Line from 1, Column from 0) and throws ScriptHostError. A compile error
// leaves the module without any of the failing text's code; a run-time error in immediate
// code keeps what was declared and done before it.

#include "vbscript/builtins.h"
#include "vbscript/dispatch.h"
#include "vbscript/variant.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

namespace rv::vbs {

class Debugger;
class Engine;
struct ParsedTexts;
class ScriptHost;
class ScriptUi;

// Milliseconds from any fixed start; replaced in tests to drive Timeout.
class ScriptClock {
public:
    virtual ~ScriptClock() = default;
    virtual std::int64_t milliseconds() = 0;
};

// Details of the last failure (the control's Error object).
struct ScriptErrorInfo {
    std::int32_t number = 0; // VBScript error number, or an HRESULT as a negative number
    QString source;          // "Microsoft VBScript runtime error", ..., or the object's source
    QString description;
    QString text;   // the source line of the failing statement
    int line = 0;   // from 1; 0 when no line applies
    int column = 0; // from 0
    void clear() { *this = ScriptErrorInfo(); }
};

// Thrown by a failing host operation; error() holds the details.
class ScriptHostError : public std::exception {
public:
    ScriptHostError(std::int32_t number, QString description);
    std::int32_t number() const noexcept { return number_; }
    const QString& description() const noexcept { return description_; }
    const char* what() const noexcept override { return what_.constData(); }

private:
    std::int32_t number_;
    QString description_;
    QByteArray what_;
};

// Thrown through the host operations when a script asked to end (WScript.Quit in the console
// host); not a failure, error() is left alone.
class ScriptQuit : public std::exception {
public:
    explicit ScriptQuit(int exitCode) : exitCode_(exitCode) {}
    int exitCode() const noexcept { return exitCode_; }
    const char* what() const noexcept override { return "script quit"; }

private:
    int exitCode_;
};

class ScriptModule {
public:
    ~ScriptModule();
    QString name() const;
    // Compiles the text into this module and runs its immediate statements.
    void addCode(const QString& code);
    // Compiles the text as addCode would, but neither runs nor keeps any of it: a compile
    // error fails as addCode fails; the module and the host stay as they were.
    void checkCode(const QString& code);
    // Calls a Sub or Function of this module (or of the Global module) by name with the
    // arguments (passed ByRef: the procedure may change the vector's values) and returns its
    // result (Empty for a Sub).
    Variant run(const QString& procedureName, std::vector<Variant> args = {});
    // Evaluates an expression / runs a statement in this module's namespace.
    Variant eval(const QString& expression);
    void executeStatement(const QString& statement);

private:
    friend class ScriptHost;
    friend class ScriptModules;
    struct Private;
    explicit ScriptModule(std::unique_ptr<Private> d);
    std::unique_ptr<Private> d;
};

class ScriptModules {
public:
    int count() const;
    // A new module; error 1041 (Name redefined) when the name exists.
    std::shared_ptr<ScriptModule> add(const QString& name);
    // nullptr when there is no such module. Index from 0 in the order of adding (0 is
    // "Global"); names are matched without regard to case.
    std::shared_ptr<ScriptModule> item(const QString& name) const;
    std::shared_ptr<ScriptModule> item(int index) const;

private:
    friend class ScriptHost;
    explicit ScriptModules(ScriptHost& host) : host_(host) {}
    ScriptHost& host_;
};

class ScriptHost {
public:
    ScriptHost();
    ~ScriptHost();
    ScriptHost(const ScriptHost&) = delete;
    ScriptHost& operator=(const ScriptHost&) = delete;

    static constexpr int kDefaultTimeout = 10000;
    static constexpr int kNoTimeout = -1;

    // "VBScript" in any case; another language throws ScriptHostError. Setting it resets.
    QString language() const;
    void setLanguage(const QString& language);

    // The owner window of MsgBox and InputBox, handed to the UI.
    quintptr sitehWnd() const;
    void setSitehWnd(quintptr window);
    void setUi(std::shared_ptr<ScriptUi> ui);
    ScriptUi& ui() const;

    // Milliseconds a single addCode/run/eval may run; kNoTimeout for no limit. A script that
    // runs longer ends with a run-time error saying so (not trappable by the script).
    int timeout() const;
    void setTimeout(int milliseconds);
    void setClock(std::shared_ptr<ScriptClock> clock);

    // Told now and then while a script runs (every few thousand steps) how many milliseconds
    // the current run has lasted, time stopped in a debugger left out: a window keeps itself
    // painted from here and takes a request to stop.
    using RunWatcher = std::function<void(std::int64_t elapsed)>;
    void setRunWatcher(RunWatcher watcher);
    // Ends the running script at its next step as its time-out would, with an error that
    // says it was stopped. Without a running script, nothing happens.
    void requestStop();

    // Discards every module (but a fresh "Global"), all code, variables and added objects.
    // Modules handed out before stay valid objects but fail when used.
    void reset();

    // Makes the object visible to all code under the name, and with addMembers each of its
    // members as a global name. Error 1041 when the name is taken.
    void addObject(const QString& name, Ref<Dispatch> object, bool addMembers = false);
    // An object CreateObject can make in this host, before the standard ProgIDs.
    void addProgId(const QString& progId, ObjectFactory factory);

    // The syntax trees of the texts added so far. A host that replaces this one (a reload of
    // the same plug-ins) takes them with reuseParsedTexts and parses only the texts that are
    // new to it; nullptr stops the reuse. Reset forgets both.
    std::shared_ptr<const ParsedTexts> parsedTexts() const;
    void reuseParsedTexts(std::shared_ptr<const ParsedTexts> earlier);

    // Attaches a debugger (nullptr detaches it); code added from now on reports to it. The
    // debugger must outlive the host. See debugger.h.
    void setDebugger(Debugger* debugger);

    ScriptModules& modules();
    ScriptErrorInfo& error();
    const ScriptErrorInfo& error() const;

    // The Global module's operations.
    void addCode(const QString& code);
    Variant run(const QString& procedureName, std::vector<Variant> args = {});
    Variant eval(const QString& expression);
    void executeStatement(const QString& statement);

    Engine& engine();

private:
    friend class ScriptModules;
    void addGlobalModule();
    void addModule(std::shared_ptr<ScriptModule> module);
    void clearModules();

    std::unique_ptr<Engine> engine_;
    ScriptModules modules_;
    std::vector<std::shared_ptr<ScriptModule>> moduleList_;
    // Case-folded name to module: a host of hundreds of plug-ins looks names up at every load.
    QHash<QString, std::size_t> moduleIndexByName_;
};

} // namespace rv::vbs
