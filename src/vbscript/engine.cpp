// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbscript/engine.h"

#include "vbscript/compiler.h"
#include "vbscript/dictionary.h"
#include "vbscript/module_scope.h"
#include "vbscript/parser.h"
#include "vbscript/script_object.h"
#include "vbscript/unit_instance.h"

#include <QElapsedTimer>

namespace rv::vbs {

namespace {

class SteadyClock final : public ScriptClock {
public:
    SteadyClock() { timer_.start(); }
    std::int64_t milliseconds() override { return timer_.elapsed(); }

private:
    QElapsedTimer timer_;
};

// Counts one nested run of the interpreter.
struct NativeDepth {
    explicit NativeDepth(int& depth) : depth_(depth) {
        if (depth_ >= Engine::kMaxNativeDepth)
            raise(err::OutOfStackSpace);
        ++depth_;
    }
    ~NativeDepth() { --depth_; }
    int& depth_;
};

PlacedError compileError(const CompileError& e, const SourceText& source) {
    return PlacedError(ScriptError(e.number), kCompileErrorSource, e.line, e.column,
                       source.lineText(e.line));
}

// In text given to Eval or Execute a missing expression ("x = ", "1 +", Eval "Dim x") is a
// plain syntax error; other errors keep their numbers.
PlacedError syntaxError(const CompileError& e, const SourceText& source) {
    const int number = e.number == err::ExpectedExpression ? err::SyntaxError : e.number;
    return compileError(CompileError{number, e.line, e.column, e.offset}, source);
}

} // namespace

QString SourceText::lineText(int line) const {
    if (line < 1)
        return QString();
    int start = 0;
    for (int l = 1; l < line; ++l) {
        int nl = -1;
        for (int i = start; i < text.size(); ++i) {
            const QChar c = text[i];
            if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
                nl = i;
                break;
            }
        }
        if (nl < 0)
            return QString();
        start = nl + 1;
        if (text[nl] == QLatin1Char('\r') && start < text.size() &&
            text[start] == QLatin1Char('\n'))
            ++start;
    }
    int end = start;
    while (end < text.size() && text[end] != QLatin1Char('\n') && text[end] != QLatin1Char('\r'))
        ++end;
    return text.mid(start, end - start);
}

const StatementPos* Procedure::statementAt(std::int32_t pc) const {
    auto it = std::upper_bound(statements.begin(), statements.end(), pc,
                               [](std::int32_t p, const StatementPos& s) { return p < s.pc; });
    return it == statements.begin() ? nullptr : &*(it - 1);
}

std::int32_t Procedure::nextStatementPc(std::int32_t pc) const {
    auto it = std::upper_bound(statements.begin(), statements.end(), pc,
                               [](std::int32_t p, const StatementPos& s) { return p < s.pc; });
    if (it != statements.begin() && (it - 1)->resume >= 0)
        return (it - 1)->resume;
    return it == statements.end() ? -1 : it->pc;
}

Engine::Engine() : clock(std::make_shared<SteadyClock>()) {
    link_->engine = this;
    stackTop_ = stack_.data();
    reset();
}

Engine::~Engine() {
    setDebugger(nullptr);
    for (auto& m : modules_)
        m->kill();
    state<DictionaryTracker>().emptyAll();
    items_.clear();
    itemStore_.clear();
    link_->engine = nullptr;
}

const ObjectFactory* Engine::objectFactory(const QString& progId) const {
    if (auto it = progIds_.constFind(progId.toLower()); it != progIds_.constEnd())
        return &*it;
    return BuiltinRegistry::standard().progIdFactory(progId);
}

Ref<Dispatch> Engine::createObject(const QString& progId) {
    const ObjectFactory* f = objectFactory(progId);
    if (!f)
        raiseNamed(err::CantCreateObject, progId);
    return (*f)(*this);
}

bool Engine::canCreateObject(const QString& progId) const {
    return objectFactory(progId) != nullptr;
}

void Engine::reset() {
    auto old = std::move(modules_);
    modules_.clear();
    for (auto& m : old)
        m->kill();
    state<DictionaryTracker>().emptyAll();
    items_.clear();
    itemStore_.clear();
    err.clear();
    parsed_.trees.clear();
    earlierParsed_.reset();
    unitTemplates_.clear();
    ++generation_;
    modules_.push_back(std::make_shared<ModuleScope>(QStringLiteral("Global"), nullptr));
}

void Engine::addObject(const QString& name, Ref<Dispatch> object, bool addMembers) {
    const QString key = name.toLower();
    if (items_.contains(key))
        throw ScriptHostError(err::NameRedefined, errorDescription(err::NameRedefined));
    Item& item = itemStore_.emplace_back();
    item.object = Variant(object);
    item.addMembers = addMembers;
    items_.insert(key, &item);
    ++generation_;
    ++globalVersion_;
}

void Engine::addProgId(const QString& progId, ObjectFactory factory) {
    progIds_.insert(progId.toLower(), std::move(factory));
}

std::shared_ptr<ModuleScope> Engine::newModule(const QString& name) {
    auto m = std::make_shared<ModuleScope>(name, modules_.front().get());
    modules_.push_back(m);
    return m;
}

std::shared_ptr<ModuleScope> Engine::globalModule() const {
    return modules_.front();
}

std::shared_ptr<ModuleScope> Engine::moduleRef(ModuleScope& module) const {
    for (const auto& m : modules_)
        if (m.get() == &module)
            return m;
    return nullptr;
}

void ErrState::takeHelp(const ScriptError& e) {
    const auto* helped = dynamic_cast<const HelpedError*>(&e);
    helpFile = helped ? helped->helpFile() : QString();
    helpContext = helped ? helped->helpContext() : 0;
}

// --- names -----------------------------------------------------------------------------------

Variant* Engine::globalMembersItem() {
    for (Item& item : itemStore_)
        if (item.addMembers && item.object.objectValue())
            return &item.object;
    return nullptr;
}

Binding Engine::resolveGlobal(ModuleScope& module, const QString& key) {
    if (const Binding* b = module.find(key))
        return *b;
    if (module.global())
        if (const Binding* b = module.global()->find(key))
            return *b;
    Binding b;
    if (auto it = items_.constFind(key); it != items_.constEnd()) {
        b.kind = Binding::Item;
        b.var = &(*it)->object;
        return b;
    }
    for (Item& item : itemStore_) {
        if (!item.addMembers || !item.object.objectValue())
            continue;
        if (item.object.objectValue()->memberId(key) != kDispIdUnknown) {
            b.kind = Binding::ItemMember;
            b.var = &item.object;
            return b;
        }
    }
    const BuiltinRegistry& r = BuiltinRegistry::standard();
    if (const Builtin* f = r.function(key)) {
        b.kind = Binding::Builtin;
        b.builtin = f;
    } else if (const Variant* c = r.constant(key)) {
        b.kind = Binding::Const;
        b.var = const_cast<Variant*>(c);
    } else if (const ObjectFactory* cf = r.classFactory(key)) {
        b.kind = Binding::Class;
        b.factory = cf;
    }
    return b;
}

const Binding& Engine::resolveSiteAgain(NameSite& site, bool) {
    const QString key = foldName(site.name);
    Binding b = resolveGlobal(*site.module, key);
    if (b.kind == Binding::None) {
        if (site.fallbackLocal >= 0) {
            b.kind = Binding::Local;
            b.index = site.fallbackLocal;
        } else if (!site.optionExplicit) {
            b.kind = Binding::Var;
            b.var = site.module->newCell();
            site.module->define(key, b);
            ++generation_;
            if (!site.module->global())
                ++globalVersion_;
        } else {
            raiseNamed(err::VariableUndefined, site.name);
        }
    }
    if (b.kind == Binding::ItemMember)
        site.member.name = site.name;
    site.binding = b;
    site.generation = generation_;
    return site.binding;
}

// --- running ---------------------------------------------------------------------------------

Variant Engine::callProcedure(const Procedure& proc, ScriptObject* me, Args args) {
    NativeDepth depth(nativeDepth_);
    if (args.size() != proc.paramCount)
        raiseNamed(err::WrongArgumentCount, proc.name);
    Variant* base = stackTop_;
    if (!stack_.reach(base + proc.frameSize + proc.maxStack))
        raise(err::OutOfStackSpace);
    for (int i = 0; i < args.size(); ++i)
        base[i] = Variant::byRef(&args.ref(i));
    Variant* savedTop = stackTop_;
    try {
        enterFrame(proc, base, args.size(), me, true);
    } catch (...) {
        clearRange(base, base + args.size());
        throw;
    }
    struct Restore {
        Variant*& top;
        Variant* saved;
        ~Restore() { top = saved; }
    } restore{stackTop_, savedTop};
    return interpret(frames_.size() - 1);
}

Ref<Dispatch> Engine::newObject(ClassInfo& cls, ModuleScope& module) {
    Ref<ScriptObject> object = makeRef<ScriptObject>(link_, cls, moduleRef(module));
    if (cls.initialize)
        callProcedure(*cls.initialize, object.get(), Args());
    return object;
}

void Engine::commit(ModuleScope& module, CompiledUnit& unit) {
    for (auto& [key, binding] : unit.names)
        module.define(key, binding);
    for (auto& [cell, value] : unit.constantValues)
        *cell = value;
    for (const QString& key : unit.arrayNames)
        module.markDeclaredArray(key);
    for (auto& p : unit.procedures)
        module.adopt(std::move(p));
    for (auto& c : unit.classes)
        module.adopt(std::move(c));
    ++generation_;
    if (!module.global())
        ++globalVersion_;
}

void Engine::report(const PlacedError& e) {
    error.number = errNumberOf(e.number());
    error.source = e.source();
    error.description = e.description();
    error.text = e.text;
    error.line = e.line;
    error.column = e.column;
}

Variant Engine::runProtected(ModuleScope&, const std::function<Variant()>& body) {
    if (nativeDepth_ == 0) {
        startedAt_ = clock ? clock->milliseconds() : 0;
        ticks_ = 0;
        timedOut_ = false;
        stopRequested_ = false;
    }
    try {
        return body();
    } catch (const PlacedError& e) {
        report(e);
        throw ScriptHostError(error.number, error.description);
    } catch (const ScriptError& e) {
        report(PlacedError(e, e.source().isEmpty() ? kRuntimeErrorSource : e.source(), 0, 0, {}));
        throw ScriptHostError(error.number, error.description);
    } catch (const std::bad_alloc&) {
        report(PlacedError(ScriptError(err::OutOfMemory), kRuntimeErrorSource, 0, 0, {}));
        throw ScriptHostError(error.number, error.description);
    }
}

void Engine::addCode(ModuleScope& module, const QString& code) {
    runProtected(module, [&] {
        auto source = newText(module, code, TextKind::Code, true);
        CompiledUnit unit;
        try {
            unit = compileCode(module, code, source);
        } catch (const CompileError& e) {
            throw compileError(e, *source);
        }
        commit(module, unit);
        return callProcedure(*unit.immediate, nullptr, Args());
    });
}

std::shared_ptr<const ast::Unit> Engine::parsedProgram(const QString& code) {
    auto& trees = parsed_.trees;
    if (auto it = trees.constFind(code); it != trees.constEnd())
        return *it;
    std::shared_ptr<const ast::Unit> tree;
    if (earlierParsed_)
        tree = earlierParsed_->trees.value(code);
    if (!tree) {
        Parser parser(code);
        tree = std::make_shared<const ast::Unit>(parser.parseProgram());
    }
    trees.insert(code, tree);
    return tree;
}

CompiledUnit Engine::compileCode(ModuleScope& module, const QString& code,
                                 const std::shared_ptr<SourceText>& source) {
    // Under a debugger each module's code names its own text in its statements.
    const bool fresh = module.global() && module.names().isEmpty() && !module.optionExplicit;
    if (!fresh || debugger_)
        return Compiler(*this, module, source).compileProgram(*parsedProgram(code));
    return instantiateUnit(unitTemplate(module, code), module);
}

const UnitTemplate& Engine::unitTemplate(ModuleScope& module, const QString& code) {
    std::shared_ptr<const UnitTemplate>& cached = unitTemplates_[code];
    if (!cached || cached->globalVersion != globalVersion_) {
        auto made = std::make_shared<UnitTemplate>();
        made->scope = std::make_unique<ModuleScope>(module.name(), module.global());
        made->unit = Compiler(*this, *made->scope, std::make_shared<SourceText>(SourceText{code}))
                         .compileProgram(*parsedProgram(code));
        made->globalVersion = globalVersion_;
        cached = std::move(made);
    }
    return *cached;
}

void Engine::checkCode(ModuleScope& module, const QString& code) {
    runProtected(module, [&] {
        // The compiler allocates the text's module variables and names in the scope it is
        // given: a scratch scope over the same Global module keeps them out of the module.
        ModuleScope scratch(module.name(), module.global() ? module.global() : &module);
        scratch.optionExplicit = module.optionExplicit;
        auto source = std::make_shared<SourceText>(SourceText{code});
        try {
            Parser parser(code);
            ast::Unit tree = parser.parseProgram();
            Compiler(*this, scratch, source).compileProgram(tree);
        } catch (const CompileError& e) {
            throw compileError(e, *source);
        }
        return Variant();
    });
}

Variant Engine::run(ModuleScope& module, const QString& name, std::vector<Variant>& args) {
    return runProtected(module, [&] {
        const Binding b = resolveGlobal(module, name.toLower());
        if (b.kind != Binding::Procedure)
            raiseNamed(err::SubNotDefined, name);
        std::vector<Variant*> refs;
        for (Variant& a : args)
            refs.push_back(&a);
        return callProcedure(*b.proc, nullptr, Args(refs.data(), int(refs.size())));
    });
}

Variant Engine::eval(ModuleScope& module, const QString& expression) {
    return runProtected(module, [&] {
        auto source = std::make_shared<SourceText>(SourceText{expression});
        std::unique_ptr<Procedure> proc;
        try {
            Parser parser(expression);
            ast::ExprPtr tree = parser.parseExpressionText();
            proc = Compiler(*this, module, source).compileExpression(*tree);
        } catch (const CompileError& e) {
            throw compileError(e, *source);
        }
        return callProcedure(*proc, nullptr, Args());
    });
}

void Engine::executeStatement(ModuleScope& module, const QString& statement) {
    addCode(module, statement);
}

// --- Eval, Execute, ExecuteGlobal, GetRef ----------------------------------------------------

Variant Engine::evalText(const QString& text) {
    const Frame& caller = frames_.back();
    return evalIn(*caller.proc->module, &caller, text, true);
}

void Engine::executeText(const QString& text, bool global) {
    const Frame& caller = frames_.back();
    executeIn(*caller.proc->module, &caller, text, global, true);
}

// Eval and Execute see the frame's locals and, in class code, its object's members; without a
// frame they see the module's names alone.
Variant Engine::evalIn(ModuleScope& module, const Frame* frame, const QString& text, bool shown,
                       bool explicitNames) {
    LocalScope local{frame ? frame->proc : nullptr, frame ? frame->base : nullptr};
    ScriptObject* me = frame ? frame->me : nullptr;
    ClassInfo* cls = me ? &me->cls() : nullptr;
    auto source = newText(module, text, TextKind::Eval, shown);
    ast::ExprPtr tree;
    try {
        tree = Parser(text).parseExpressionText();
    } catch (const CompileError& e) {
        throw syntaxError(e, *source);
    }
    std::unique_ptr<Procedure> proc;
    try {
        proc = Compiler(*this, module, source, &local, cls).compileExpression(*tree, explicitNames);
    } catch (const CompileError& e) {
        throw compileError(e, *source);
    }
    return callProcedure(*proc, me, Args());
}

void Engine::executeIn(ModuleScope& module, const Frame* frame, const QString& text, bool global,
                       bool shown) {
    LocalScope local{frame ? frame->proc : nullptr, frame ? frame->base : nullptr};
    ScriptObject* frameMe = frame ? frame->me : nullptr;
    ClassInfo* cls = global || !frameMe ? nullptr : &frameMe->cls();
    ScriptObject* me = global ? nullptr : frameMe;
    const bool inProcedure = !global && frame && frame->proc->kind != Procedure::Immediate;
    auto source = newText(module, text, TextKind::Execute, shown);
    ast::Unit tree;
    try {
        tree = Parser(text).parseProgram();
    } catch (const CompileError& e) {
        throw syntaxError(e, *source);
    }
    CompiledUnit unit;
    try {
        unit = Compiler(*this, module, source, inProcedure ? &local : nullptr, cls)
                   .compileProgram(tree);
    } catch (const CompileError& e) {
        throw compileError(e, *source);
    }
    commit(module, unit);
    callProcedure(*unit.immediate, me, Args());
}

std::shared_ptr<SourceText> Engine::newText(ModuleScope& module, const QString& text, TextKind kind,
                                            bool shown) {
    auto source = std::make_shared<SourceText>(SourceText{text});
    if (debugger_ && shown)
        debugger_->textCompiled(module, kind == TextKind::Code ? ++module.hostTexts : 0, kind,
                                source);
    return source;
}

// --- debugger --------------------------------------------------------------------------------

void Engine::setDebugger(Debugger* debugger) {
    if (debugger_ && debugger_ != debugger)
        debugger_->detached(*this);
    debugger_ = debugger;
}

Variant Engine::debugEval(ModuleScope& module, const Frame* frame, const QString& text) {
    // A name the frame's code could not use unless declared is no variable to look at either.
    const bool explicitNames = frame && frame->proc->source && frame->proc->source->optionExplicit;
    return evalIn(module, frame, text, false, explicitNames);
}

void Engine::debugExecute(ModuleScope& module, const Frame* frame, const QString& text) {
    executeIn(module, frame, text, false, false);
}

Ref<Dispatch> Engine::getRef(const QString& name) {
    ModuleScope& module = *frames_.back().proc->module;
    const Binding b = resolveGlobal(module, name.toLower());
    if (b.kind != Binding::Procedure)
        raise(err::InvalidCall);
    return makeRef<ProcedureRef>(link_, *b.proc, moduleRef(*b.proc->module));
}

} // namespace rv::vbs
