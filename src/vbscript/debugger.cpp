// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbscript/debugger.h"

#include "vbscript/array_data.h"
#include "vbscript/builtins_library.h"
#include "vbscript/engine.h"
#include "vbscript/module_scope.h"
#include "vbscript/script_object.h"

#include <QRegularExpression>

#include <algorithm>

namespace rv::vbs {

namespace {

constexpr std::size_t kMaxChildren = 1000;

// Names are kept in lower case; the text declaring them has the author's spelling.
QString spelledAsIn(const SourceText* source, const QString& lowerName) {
    if (!source)
        return lowerName;
    const QRegularExpression word(
        QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(lowerName)),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = word.match(source->text);
    return m.hasMatch() ? m.captured() : lowerName;
}

QString quoted(const QString& s) {
    QString out = s;
    out.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

QString boundsText(const ArrayData& a) {
    QStringList dims;
    for (const ArrayData::Bound& b : a.bounds())
        dims << QStringLiteral("%1 To %2").arg(b.lower).arg(b.lower + b.count - 1);
    return QStringLiteral("(%1)").arg(dims.join(QStringLiteral(", ")));
}

QString shownValue(const Variant& v) {
    switch (v.type()) {
    case VarType::Empty:
        return QStringLiteral("Empty");
    case VarType::Null:
        return QStringLiteral("Null");
    case VarType::String:
        return quoted(v.stringValue());
    case VarType::Date:
        return QLatin1Char('#') + v.toString() + QLatin1Char('#');
    case VarType::Error:
        return QStringLiteral("Error");
    case VarType::Array:
        return QStringLiteral("Variant") + boundsText(*v.arrayValue());
    case VarType::Object:
        return v.isNothing() ? QStringLiteral("Nothing")
                             : QLatin1Char('{') + v.objectValue()->typeName() + QLatin1Char('}');
    default:
        return v.toString();
    }
}

// The subscripts of the element at a storage index (the first subscript varies fastest).
QString subscriptsOf(const ArrayData& a, std::size_t index) {
    QStringList at;
    for (const ArrayData::Bound& b : a.bounds()) {
        const std::size_t count = std::size_t(std::max(b.count, 1));
        at << QString::number(b.lower + std::int64_t(index % count));
        index /= count;
    }
    return QStringLiteral("(%1)").arg(at.join(QStringLiteral(", ")));
}

std::vector<DebugValue> elementsOf(const ArrayData& a) {
    std::vector<DebugValue> out;
    const std::size_t n = std::min(a.size(), kMaxChildren);
    for (std::size_t i = 0; i < n; ++i)
        out.push_back(Debugger::describe(subscriptsOf(a, i), a[i]));
    return out;
}

std::vector<DebugValue> propertiesOf(Dispatch& d) {
    std::vector<DebugValue> out;
    if (auto* object = dynamic_cast<ScriptObject*>(&d)) {
        for (std::size_t i = 0; i < object->cls().fields.size(); ++i)
            out.push_back(Debugger::describe(object->cls().fields[i].name, object->fields[i]));
        return out;
    }
    for (const QString& name : d.propertyNames()) {
        try {
            out.push_back(Debugger::describe(name, d.get(name)));
        } catch (const ScriptError& e) {
            out.push_back(DebugValue{name, QString(), QStringLiteral("<%1>").arg(e.description()),
                                     false, Variant()});
        }
    }
    return out;
}

QString procedureTitle(const Procedure& p, const DebugText* text) {
    if (p.kind == Procedure::Immediate) {
        if (text && text->kind == TextKind::Execute)
            return QStringLiteral("(Execute)");
        if (text && text->kind == TextKind::Eval)
            return QStringLiteral("(Eval)");
        return QStringLiteral("(module code)");
    }
    QString name = p.cls ? p.cls->name + QLatin1Char('.') + p.name : p.name;
    switch (p.kind) {
    case Procedure::PropertyGet:
        return name + QStringLiteral(" (Get)");
    case Procedure::PropertyLet:
        return name + QStringLiteral(" (Let)");
    case Procedure::PropertySet:
        return name + QStringLiteral(" (Set)");
    default:
        return name;
    }
}

// The statement a frame is at: the one before its saved place.
const StatementPos* statementOf(const Frame& f) {
    const std::int32_t at = std::int32_t(f.pc - f.proc->code.data()) - 1;
    return f.proc->statementAt(std::max(at, 0));
}

// Whether the frame's statement is the first of its line in the procedure: a breakpoint stops
// once for a line of several statements.
bool startsLine(const Frame& f) {
    const StatementPos* s = statementOf(f);
    return !s || s == f.proc->statements.data() || (s - 1)->line != s->line;
}

// An error the debugger's own evaluation met, in the host's terms.
[[noreturn]] void rethrowForHost(const ScriptError& e) {
    const std::int32_t number = errNumberOf(e.number());
    throw ScriptHostError(number,
                          e.description().isEmpty() ? errorDescription(number) : e.description());
}

} // namespace

struct Debugger::Watch {
    int id = 0;
    QString expression;
    Engine* engine = nullptr;
    ModuleScope* module = nullptr;
    const Procedure* proc = nullptr; // the frame it belongs to; null: the module's code
    const Variant* base = nullptr;
    QString last;
};

Debugger::Debugger() = default;
Debugger::~Debugger() = default;

// --- breakpoints ------------------------------------------------------------------------------

int Debugger::addBreakpoint(Breakpoint b) {
    b.id = nextId_++;
    b.hits = 0;
    breakpoints_.push_back(std::move(b));
    remark();
    return breakpoints_.back().id;
}

bool Debugger::removeBreakpoint(int id) {
    const auto it = std::find_if(breakpoints_.begin(), breakpoints_.end(),
                                 [id](const Breakpoint& b) { return b.id == id; });
    if (it == breakpoints_.end())
        return false;
    breakpoints_.erase(it);
    remark();
    return true;
}

Breakpoint* Debugger::breakpoint(int id) {
    for (Breakpoint& b : breakpoints_)
        if (b.id == id)
            return &b;
    return nullptr;
}

bool Debugger::matches(const Breakpoint& b, const DebugText& text, int line) const {
    return text.kind == TextKind::Code && b.line == line &&
           (b.module.isEmpty() || b.module.compare(text.module, Qt::CaseInsensitive) == 0) &&
           (b.text == 0 || b.text == text.number);
}

void Debugger::remark() {
    for (DebugText& t : texts_) {
        std::fill(t.marks_.begin(), t.marks_.end(), 0);
        for (const Breakpoint& b : breakpoints_) {
            if (!matches(b, t, b.line))
                continue;
            if (t.marks_.size() <= std::size_t(b.line))
                t.marks_.resize(std::size_t(b.line) + 1);
            t.marks_[std::size_t(b.line)] = 1;
        }
    }
}

void Debugger::requestPause() {
    pauseRequested_.store(true);
    attention_.store(true);
}

void Debugger::setMode(Mode m) {
    mode_ = m;
    updateAttention();
}

void Debugger::updateAttention() {
    attention_.store(mode_ != Mode::Run || pauseRequested_.load() || !watches_.empty());
}

// --- the engine's reports ----------------------------------------------------------------------

const DebugText* Debugger::textCompiled(const ModuleScope& module, int number, TextKind kind,
                                        std::shared_ptr<const SourceText> source) {
    DebugText& t = texts_.emplace_back();
    t.module = module.name();
    t.number = number;
    t.kind = kind;
    t.source = std::move(source);
    textOf_[t.source.get()] = &t;
    remark();
    return &t;
}

const DebugText* Debugger::textOf(const SourceText& source) const {
    const auto it = textOf_.find(&source);
    return it == textOf_.end() ? nullptr : it->second;
}

void Debugger::statement(Engine& engine, const DebugText& text, std::int32_t line,
                         bool stopStatement) {
    if (busy_)
        return;
    const std::size_t depth = engine.frames().size();
    const Instr* pc = engine.frames().back().pc;
    const bool newLine =
        depth != lastDepth_ || &text != lastText_ || line != lastLine_ || pc <= lastPc_;
    lastDepth_ = depth;
    lastText_ = &text;
    lastLine_ = line;
    lastPc_ = pc;

    engine_ = &engine;
    std::optional<StopEvent> event;
    if (pauseRequested_.exchange(false))
        event = StopEvent{StopReason::Pause};
    else if (stopStatement)
        event = StopEvent{StopReason::StopStatement};
    if (!event && text.marked(line) && startsLine(engine.frames().back()))
        event = breakpointStop(text, line);
    if (!event && newLine &&
        (mode_ == Mode::Into || (mode_ == Mode::Over && depth <= stepDepth_) ||
         (mode_ == Mode::Out && depth < stepDepth_)))
        event = StopEvent{StopReason::Step};
    if (!event && !watches_.empty())
        event = watchStop();
    engine_ = nullptr;
    if (event)
        stop(engine, *event);
    else
        updateAttention();
}

void Debugger::error(Engine& engine, std::int32_t number, const QString& description, bool caught) {
    if (busy_ || errorBreak_ == ErrorBreak::Never ||
        (errorBreak_ == ErrorBreak::Uncaught && caught))
        return;
    StopEvent event{StopReason::Error};
    event.errorNumber = number;
    event.errorDescription = description;
    event.errorCaught = caught;
    stop(engine, event);
}

void Debugger::detached(Engine& engine) {
    std::erase_if(watches_, [&engine](const auto& w) { return w->engine == &engine; });
    lastText_ = nullptr;
    lastPc_ = nullptr;
    updateAttention();
}

std::optional<StopEvent> Debugger::breakpointStop(const DebugText& text, int line) {
    for (Breakpoint& b : breakpoints_) {
        if (!matches(b, text, line))
            continue;
        StopEvent event{StopReason::Breakpoint};
        event.breakpoint = b.id;
        if (!b.condition.isEmpty()) {
            try {
                if (!evaluate(0, b.condition).value.toBool())
                    continue;
            } catch (const ScriptHostError& e) {
                event.conditionError = e.description();
                return event;
            }
        }
        if (++b.hits < b.hitTarget)
            continue;
        if (b.temporary)
            removeBreakpoint(b.id);
        return event;
    }
    return std::nullopt;
}

// --- stopping ---------------------------------------------------------------------------------

void Debugger::stop(Engine& engine, const StopEvent& event) {
    const std::int64_t since = engine.clockNow();
    busy_ = true;
    engine_ = &engine;
    pauseRequested_.store(false);
    stepDepth_ = engine.frames().size();
    mode_ = Mode::Run;
    struct Done {
        Debugger& d;
        Engine& engine;
        std::int64_t since;
        ~Done() {
            d.busy_ = false;
            d.engine_ = nullptr;
            d.updateAttention();
            engine.excludeFromTimeout(since);
        }
    } done{*this, engine, since};
    stopped(event);
}

const Frame& Debugger::frameAt(int frame) const {
    const auto& frames = engine_->frames();
    if (frame < 0 || std::size_t(frame) >= frames.size())
        throw ScriptHostError(err::SubscriptOutOfRange, QStringLiteral("No frame %1").arg(frame));
    return frames[frames.size() - 1 - std::size_t(frame)];
}

std::vector<StackFrame> Debugger::callStack() const {
    std::vector<StackFrame> out;
    if (!engine_)
        return out;
    const auto& frames = engine_->frames();
    for (auto f = frames.rbegin(); f != frames.rend(); ++f) {
        StackFrame s;
        s.text = f->proc->source ? textOf(*f->proc->source) : nullptr;
        s.procedure = procedureTitle(*f->proc, s.text);
        s.module = f->proc->module ? f->proc->module->name() : QString();
        if (const StatementPos* at = statementOf(*f)) {
            s.line = at->line;
            s.column = at->column;
        }
        out.push_back(std::move(s));
    }
    return out;
}

// --- variables ---------------------------------------------------------------------------------

std::vector<DebugValue> Debugger::locals(int frame) const {
    const Frame& f = frameAt(frame);
    std::vector<std::pair<std::int32_t, QString>> bySlot;
    for (auto it = f.proc->localNames.constBegin(); it != f.proc->localNames.constEnd(); ++it)
        bySlot.emplace_back(it.value(), it.key().text);
    std::sort(bySlot.begin(), bySlot.end());
    std::vector<DebugValue> out;
    const SourceText* source = f.proc->source.get();
    for (const auto& [slotIndex, name] : bySlot)
        out.push_back(describe(spelledAsIn(source, name), *f.base[slotIndex].deref()));
    if (f.me)
        out.push_back(describe(QStringLiteral("Me"), Variant(Ref<Dispatch>(f.me))));
    return out;
}

std::vector<DebugValue> Debugger::moduleVariables(int frame) const {
    const Frame& f = frameAt(frame);
    std::vector<DebugValue> out;
    for (const ModuleScope* m = f.proc->module; m; m = m->global()) {
        std::vector<std::pair<QString, const Variant*>> vars;
        for (auto it = m->names().constBegin(); it != m->names().constEnd(); ++it)
            if (it->kind == Binding::Var && it->var)
                vars.emplace_back(it.key().text, it->var);
        std::sort(vars.begin(), vars.end());
        for (const auto& [name, var] : vars)
            out.push_back(describe(spelledAsIn(f.proc->source.get(), name), *var->deref()));
    }
    return out;
}

DebugValue Debugger::describe(const QString& name, const Variant& value) {
    const Variant& v = *value.deref();
    const bool expandable =
        (v.isArray() && v.arrayValue()->size() > 0) || (v.isObject() && !v.isNothing());
    return DebugValue{name, lib::typeNameOf(v), shownValue(v), expandable, v};
}

std::vector<DebugValue> Debugger::children(const Variant& value) {
    const Variant& v = *value.deref();
    if (v.isArray())
        return elementsOf(*v.arrayValue());
    if (v.isObject() && !v.isNothing())
        return propertiesOf(*v.objectValue());
    return {};
}

// --- evaluation --------------------------------------------------------------------------------

namespace {

// The debugger's evaluation leaves the script's Err as it was.
struct KeepErr {
    explicit KeepErr(Engine& e) : engine(e), saved(e.err) {}
    ~KeepErr() { engine.err = saved; }
    Engine& engine;
    ErrState saved;
};

} // namespace

DebugValue Debugger::evaluate(int frame, const QString& expression) {
    const Frame& f = frameAt(frame);
    KeepErr keep(*engine_);
    const bool wasBusy = std::exchange(busy_, true);
    try {
        DebugValue v = describe(QString(), engine_->debugEval(*f.proc->module, &f, expression));
        busy_ = wasBusy;
        return v;
    } catch (const ScriptError& e) {
        busy_ = wasBusy;
        rethrowForHost(e);
    }
}

void Debugger::execute(int frame, const QString& statement) {
    const Frame& f = frameAt(frame);
    KeepErr keep(*engine_);
    const bool wasBusy = std::exchange(busy_, true);
    try {
        engine_->debugExecute(*f.proc->module, &f, statement);
        busy_ = wasBusy;
    } catch (const ScriptError& e) {
        busy_ = wasBusy;
        rethrowForHost(e);
    }
}

// --- watches -----------------------------------------------------------------------------------

int Debugger::addWatch(int frame, const QString& expression) {
    const Frame& f = frameAt(frame);
    auto w = std::make_unique<Watch>();
    w->id = nextId_++;
    w->expression = expression;
    w->engine = engine_;
    w->module = f.proc->module;
    const DebugText* text = f.proc->source ? textOf(*f.proc->source) : nullptr;
    const bool moduleCode =
        f.proc->kind == Procedure::Immediate && (!text || text->kind == TextKind::Code);
    if (!moduleCode) {
        w->proc = f.proc;
        w->base = f.base;
    }
    w->last = evaluate(frame, expression).shown;
    watches_.push_back(std::move(w));
    return watches_.back()->id;
}

bool Debugger::removeWatch(int id) {
    const auto n = std::erase_if(watches_, [id](const auto& w) { return w->id == id; });
    updateAttention();
    return n > 0;
}

std::optional<StopEvent> Debugger::watchStop() {
    std::optional<StopEvent> event;
    const auto& frames = engine_->frames();
    for (std::size_t i = 0; i < watches_.size();) {
        Watch& w = *watches_[i];
        const Frame* frame = nullptr;
        for (const Frame& f : frames)
            if (f.proc == w.proc && f.base == w.base)
                frame = &f;
        if (w.engine != engine_ || (w.proc && !frame)) {
            const int id = w.id;
            const QString expression = w.expression;
            watches_.erase(watches_.begin() + std::ptrdiff_t(i));
            watchDropped(id, expression);
            continue;
        }
        ++i;
        QString now;
        {
            KeepErr keep(*engine_);
            busy_ = true;
            try {
                now = shownValue(engine_->debugEval(*w.module, frame, w.expression));
            } catch (const ScriptError& e) {
                now = QStringLiteral("<%1>").arg(e.description());
            }
            busy_ = false;
        }
        if (now == w.last)
            continue;
        if (!event) {
            event = StopEvent{StopReason::Watch};
            event->breakpoint = w.id;
            event->oldValue = w.last;
            event->newValue = now;
        }
        w.last = now;
    }
    return event;
}

} // namespace rv::vbs
