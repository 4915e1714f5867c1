// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The engine behind a ScriptHost: namespaces, compiled code, the interpreter and the host's
// settings. Internal to the library; hosts use ScriptHost.

#include "vbscript/builtins.h"
#include "vbscript/compiler.h"
#include "vbscript/debugger.h"
#include "vbscript/frame_stack.h"
#include "vbscript/program.h"
#include "vbscript/script_host.h"
#include "vbscript/script_ui.h"
#include "vbscript/value_stack.h"

#include <QHash>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace rv::vbs {

class Debugger;
class ModuleScope;
class ScriptObject;
class Engine;
struct UnitTemplate;

// Syntax trees of program texts by text.
struct ParsedTexts {
    QHash<QString, std::shared_ptr<const ast::Unit>> trees;
};

// Lets objects that outlive their engine find out (their calls then fail).
struct EngineLink {
    Engine* engine = nullptr;
};

// The Err object's state.
struct ErrState {
    std::int32_t number = 0;
    QString description;
    QString source;
    QString helpFile;
    std::int32_t helpContext = 0;
    void clear() { *this = ErrState(); }
    // After an error of the engine or a host: the help the error names, or none.
    void takeHelp(const ScriptError& e);
};

// A run-time or compile error with the place it happened, on its way out of the interpreter.
class PlacedError : public ScriptError {
public:
    PlacedError(const ScriptError& e, QString source, int line, int column, QString text)
        : ScriptError(e.number(), e.description(), std::move(source)), line(line), column(column),
          text(std::move(text)) {}
    int line;
    int column;
    QString text;
};

// Ends the running script whatever its On Error setting (time-out).
class ScriptAbort : public PlacedError {
public:
    explicit ScriptAbort(const PlacedError& e) : PlacedError(e) {}
};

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
    ScriptHost::RunWatcher runWatcher;
    ScriptErrorInfo error;

    // --- Context ------------------------------------------------------------------------
    ScriptUi& ui() override { return *userInterface; }
    quintptr ownerWindow() const override { return sitehWnd; }
    Ref<Dispatch> createObject(const QString& progId) override;
    bool canCreateObject(const QString& progId) const override;

    // --- host operations ------------------------------------------------------------------
    void reset();
    void addObject(const QString& name, Ref<Dispatch> object, bool addMembers);
    void addProgId(const QString& progId, ObjectFactory factory);
    std::shared_ptr<ModuleScope> newModule(const QString& name);
    std::shared_ptr<ModuleScope> globalModule() const;
    std::shared_ptr<const ParsedTexts> parsedTexts() const {
        return std::make_shared<const ParsedTexts>(parsed_);
    }
    void reuseParsedTexts(std::shared_ptr<const ParsedTexts> earlier) {
        earlierParsed_ = std::move(earlier);
    }

    void addCode(ModuleScope& module, const QString& code);
    void checkCode(ModuleScope& module, const QString& code);
    Variant run(ModuleScope& module, const QString& name, std::vector<Variant>& args);
    Variant eval(ModuleScope& module, const QString& expression);
    void executeStatement(ModuleScope& module, const QString& statement);

    // --- for the runtime ------------------------------------------------------------------
    // A name as seen from a module, outside any procedure: the module, the Global module,
    // the added objects and their members, the built-ins.
    Binding resolveGlobal(ModuleScope& module, const QString& lowerName);
    // The first item whose members are global names: what Me means outside any class; null
    // when there is none.
    Variant* globalMembersItem();
    // Brings a late-bound site up to date; creates the implicit variable when allowed.
    const Binding& resolveSite(NameSite& site, bool forStore) {
        if (site.generation == generation_ || site.generation == ~std::uint64_t(0))
            return site.binding;
        return resolveSiteAgain(site, forStore);
    }
    std::uint64_t generation() const { return generation_; }

    // Runs a procedure (nested in whatever runs now) with `me` for class code.
    Variant callProcedure(const Procedure& proc, ScriptObject* me, Args args);
    Ref<Dispatch> newObject(ClassInfo& cls, ModuleScope& module);
    std::shared_ptr<ModuleScope> moduleRef(ModuleScope& module) const;

    ErrState err;
    const std::shared_ptr<EngineLink>& link() const { return link_; }

    // Eval, Execute and ExecuteGlobal from a running script.
    Variant evalText(const QString& text);
    void executeText(const QString& text, bool global);
    Ref<Dispatch> getRef(const QString& name);

    // --- debugger -----------------------------------------------------------------------------
    // Attach before code is added: only code compiled with a debugger reports its statements.
    void setDebugger(Debugger* debugger);
    Debugger* debugger() const { return debugger_; }
    // The running frames, outermost first.
    const FrameStack& frames() const { return frames_; }
    // Time spent stopped in a debugger does not count against the time-out.
    std::int64_t clockNow() const { return clock ? clock->milliseconds() : 0; }
    void excludeFromTimeout(std::int64_t since) { startedAt_ += clockNow() - since; }
    // The next time-out check ends the running script as stopped (a run that starts later
    // forgets the request).
    void requestStop() {
        stopRequested_ = true;
        ticks_ = 0;
    }
    // A debugger's evaluation in a frame, or at module level without one; the text is not
    // shown to the debugger as script text. Throws ScriptError.
    Variant debugEval(ModuleScope& module, const Frame* frame, const QString& text);
    void debugExecute(ModuleScope& module, const Frame* frame, const QString& text);

    static constexpr std::size_t kStackSlots = 1 << 18;
    static constexpr int kMaxFrames = 3000;
    static constexpr int kMaxNativeDepth = 120;

private:
    const ObjectFactory* objectFactory(const QString& progId) const;
    friend class Interpreter;
    struct Item {
        Variant object;
        bool addMembers = false;
    };

    const Binding& resolveSiteAgain(NameSite& site, bool forStore);
    // The syntax tree of a program text; a host loads the same text into several modules
    // (a plug-in into each of its submenus), so trees are kept by text and parsed once.
    std::shared_ptr<const ast::Unit> parsedProgram(const QString& code);
    // Compiles a text added to a module. Texts added to modules with no names yet are
    // compiled once for all of them (a template) and copied into each.
    CompiledUnit compileCode(ModuleScope& module, const QString& code,
                             const std::shared_ptr<SourceText>& source);
    const UnitTemplate& unitTemplate(ModuleScope& module, const QString& code);
    void commit(ModuleScope& module, CompiledUnit& unit);
    // Pushes a frame for proc whose n arguments are at args (ByRef slots or values).
    void enterFrame(const Procedure& proc, Variant* args, int n, ScriptObject* me, bool entry);
    static void clearRange(Variant* from, Variant* to) {
        for (Variant* v = from; v < to; ++v)
            v->clear();
    }
    Variant runProtected(ModuleScope& module, const std::function<Variant()>& body);
    void report(const PlacedError& e);
    Variant interpret(std::size_t entryFrame);
    [[gnu::noinline]] void debugStatement(const Instr& in);
    void debugError(const ScriptError& e, const Instr* pc);
    Variant evalIn(ModuleScope& module, const Frame* frame, const QString& text, bool shown,
                   bool explicitNames = false);
    void executeIn(ModuleScope& module, const Frame* frame, const QString& text, bool global,
                   bool shown);
    // A text to compile, shown to the attached debugger unless it is the debugger's own.
    std::shared_ptr<SourceText> newText(ModuleScope& module, const QString& text, TextKind kind,
                                        bool shown);
    void checkTimeout();
    void startClock();

    std::shared_ptr<EngineLink> link_ = std::make_shared<EngineLink>();
    std::vector<std::shared_ptr<ModuleScope>> modules_;
    QHash<QString, Item*> items_;
    std::deque<Item> itemStore_;
    QHash<QString, ObjectFactory> progIds_;
    ParsedTexts parsed_;
    std::shared_ptr<const ParsedTexts> earlierParsed_; // another engine's, reused
    QHash<QString, std::shared_ptr<const UnitTemplate>> unitTemplates_;
    // Changes whenever a name every module sees is added (to the Global module, an object):
    // templates compiled before then are stale.
    std::uint64_t globalVersion_ = 0;
    std::uint64_t generation_ = 1;

    // interpreter state
    ValueStack stack_{kStackSlots};
    Variant* stackTop_ = nullptr; // where a nested run may start
    FrameStack frames_{kMaxFrames};
    std::vector<ArrayData*> locks_;
    int nativeDepth_ = 0;
    int ticks_ = 0;
    std::int64_t startedAt_ = 0;
    bool timedOut_ = false;
    bool stopRequested_ = false;
    Debugger* debugger_ = nullptr;
};

} // namespace rv::vbs
