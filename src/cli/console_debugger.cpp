// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/console_debugger.h"

#include "scripting/debug_values.h"
#include "vbscript/program.h"
#include "vbscript/script_host.h"

#include <QRegularExpression>

namespace rv::cli {

namespace {

const QString kPrompt = QStringLiteral("(rvdb) ");
constexpr int kListContext = 4;

// The command word and the rest of the line.
std::pair<QString, QString> splitCommand(const QString& line) {
    const QString trimmed = line.trimmed();
    if (trimmed.startsWith(u'!'))
        return {QStringLiteral("exec"), trimmed.mid(1).trimmed()};
    const qsizetype space = trimmed.indexOf(QRegularExpression(QStringLiteral("\\s")));
    if (space < 0)
        return {trimmed, QString()};
    return {trimmed.left(space), trimmed.mid(space + 1).trimmed()};
}

int numberArg(const QString& word, const QString& what) {
    bool ok = false;
    const int n = word.toInt(&ok);
    if (!ok)
        throw DebugCommandError{QStringLiteral("%1 expected, not \"%2\"").arg(what, word)};
    return n;
}

QString stopTitle(const vbs::StopEvent& e) {
    switch (e.reason) {
    case vbs::StopReason::Breakpoint:
        return QStringLiteral("Breakpoint %1, ").arg(e.breakpoint);
    case vbs::StopReason::Pause:
        return QStringLiteral("Paused, ");
    case vbs::StopReason::StopStatement:
        return QStringLiteral("Stop statement, ");
    case vbs::StopReason::Error:
        return QStringLiteral("Run-time error %1: %2%3, ")
            .arg(e.errorNumber)
            .arg(e.errorDescription,
                 e.errorCaught ? QStringLiteral(" (On Error Resume Next takes it)") : QString());
    case vbs::StopReason::Watch:
        return QStringLiteral("Watchpoint %1: %2 -> %3, ")
            .arg(e.breakpoint)
            .arg(e.oldValue, e.newValue);
    case vbs::StopReason::Step:
        break;
    }
    return QString();
}

QStringList linesOf(const vbs::DebugText* text) {
    if (!text || !text->source)
        return {};
    return text->source->text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
}

} // namespace

struct ConsoleDebugger::CommandEntry {
    const char* name;
    const char* alias;
    After (ConsoleDebugger::*run)(const QString& args);
};

const ConsoleDebugger::CommandEntry* ConsoleDebugger::findCommand(const QString& name) {
    static const CommandEntry commands[] = {
        {"break", "b", &ConsoleDebugger::cmdBreak},
        {"tbreak", nullptr, &ConsoleDebugger::cmdTbreak},
        {"condition", nullptr, &ConsoleDebugger::cmdCondition},
        {"ignore", nullptr, &ConsoleDebugger::cmdIgnore},
        {"delete", "d", &ConsoleDebugger::cmdDelete},
        {"info", "i", &ConsoleDebugger::cmdInfo},
        {"catch", nullptr, &ConsoleDebugger::cmdCatch},
        {"run", "r", &ConsoleDebugger::cmdRun},
        {"continue", "c", &ConsoleDebugger::cmdContinue},
        {"step", "s", &ConsoleDebugger::cmdStep},
        {"next", "n", &ConsoleDebugger::cmdNext},
        {"finish", "fin", &ConsoleDebugger::cmdFinish},
        {"backtrace", "bt", &ConsoleDebugger::cmdBacktrace},
        {"where", nullptr, &ConsoleDebugger::cmdBacktrace},
        {"frame", "f", &ConsoleDebugger::cmdFrame},
        {"up", nullptr, &ConsoleDebugger::cmdUp},
        {"down", nullptr, &ConsoleDebugger::cmdDown},
        {"print", "p", &ConsoleDebugger::cmdPrint},
        {"exec", nullptr, &ConsoleDebugger::cmdExec},
        {"locals", nullptr, &ConsoleDebugger::cmdLocals},
        {"globals", nullptr, &ConsoleDebugger::cmdGlobals},
        {"watch", nullptr, &ConsoleDebugger::cmdWatch},
        {"list", "l", &ConsoleDebugger::cmdList},
        {"quit", "q", &ConsoleDebugger::cmdQuit},
        {"help", "h", &ConsoleDebugger::cmdHelp},
    };
    for (const CommandEntry& c : commands)
        if (name == QLatin1String(c.name) || (c.alias && name == QLatin1String(c.alias)))
            return &c;
    return nullptr;
}

ConsoleDebugger::ConsoleDebugger(const DebugPlaces& places, LineInput& input, QTextStream& out)
    : places_(places), input_(input), out_(out) {}

int ConsoleDebugger::session(const std::function<int()>& program) {
    int status = 0;
    while (!quitting_) {
        out_.flush();
        const std::optional<QString> line = input_.read(kPrompt);
        if (!line)
            break;
        if (perform(*line) != After::Run)
            continue;
        running_ = true;
        status = program();
        running_ = false;
        if (quitting_)
            return 0;
        out_ << QStringLiteral("The script ended with exit status %1.").arg(status) << Qt::endl;
    }
    return status;
}

void ConsoleDebugger::stopped(const vbs::StopEvent& event) {
    stopped_ = true;
    selected_ = 0;
    showStop(event);
    for (;;) {
        out_.flush();
        const std::optional<QString> line = input_.read(kPrompt);
        const After after = line ? perform(*line) : After::Quit;
        if (after == After::Resume)
            break;
        if (after == After::Quit) {
            // Ends the running script; whatever the program runs after it runs without stops.
            stopped_ = false;
            quitting_ = true;
            cmdDelete(QString());
            setErrorBreak(vbs::ErrorBreak::Never);
            throw vbs::ScriptQuit(0);
        }
    }
    stopped_ = false;
}

void ConsoleDebugger::watchDropped(int id, const QString& expression) {
    out_ << QStringLiteral("Watchpoint %1 deleted: the frame of \"%2\" has ended.")
                .arg(id)
                .arg(expression)
         << Qt::endl;
}

// Debug.Write and Debug.Print: what the script writes goes to the console as it comes.
void ConsoleDebugger::output(const QString& text) {
    out_ << text;
    out_.flush();
}

ConsoleDebugger::After ConsoleDebugger::perform(const QString& line) {
    const auto [name, args] = splitCommand(line);
    if (name.isEmpty())
        return After::Stay;
    const CommandEntry* command = findCommand(name);
    if (!command) {
        out_ << QStringLiteral("Unknown command \"%1\"; try help.").arg(name) << Qt::endl;
        return After::Stay;
    }
    try {
        return (this->*command->run)(args);
    } catch (const DebugCommandError& e) {
        out_ << e.message << Qt::endl;
    } catch (const vbs::ScriptHostError& e) {
        out_ << QStringLiteral("Error %1: %2").arg(e.number()).arg(e.description()) << Qt::endl;
    }
    return After::Stay;
}

void ConsoleDebugger::requireStopped() const {
    if (!stopped_)
        throw DebugCommandError{QStringLiteral("The script is not stopped.")};
}

int ConsoleDebugger::frameCount() const {
    return int(callStack().size());
}

// --- showing ------------------------------------------------------------------------------------

void ConsoleDebugger::showStop(const vbs::StopEvent& event) {
    if (!event.conditionError.isEmpty())
        out_ << QStringLiteral("Error in the condition of breakpoint %1: %2")
                    .arg(event.breakpoint)
                    .arg(event.conditionError)
             << Qt::endl;
    out_ << stopTitle(event);
    showFrame(0);
}

QString ConsoleDebugger::frameTitle(const vbs::StackFrame& f) const {
    return QStringLiteral("%1 at %2 (module %3)")
        .arg(f.procedure, places_.place(f.text, f.line, f.column), f.module);
}

void ConsoleDebugger::showFrame(int index) {
    const std::vector<vbs::StackFrame> stack = callStack();
    const vbs::StackFrame& f = stack.at(std::size_t(index));
    out_ << frameTitle(f) << Qt::endl;
    const QStringList lines = linesOf(f.text);
    if (f.line >= 1 && f.line <= lines.size())
        out_ << places_.shownLine(f.text, f.line, f.line).value_or(f.line) << '\t'
             << lines.at(f.line - 1).trimmed() << Qt::endl;
}

void ConsoleDebugger::showValue(const vbs::DebugValue& v, const QString& indent) {
    out_ << indent << DebugValueText(v) << Qt::endl;
}

// --- breakpoints --------------------------------------------------------------------------------

ConsoleDebugger::After ConsoleDebugger::addBreakpoint(const QString& args, bool temporary) {
    const qsizetype ifAt = args.indexOf(QRegularExpression(QStringLiteral("\\s+if\\s+")));
    const QString where = ifAt < 0 ? args : args.left(ifAt);
    vbs::Breakpoint b = places_.location(where.trimmed());
    if (ifAt >= 0)
        b.condition = args.mid(ifAt).trimmed().mid(2).trimmed();
    b.temporary = temporary;
    const int id = Debugger::addBreakpoint(b);
    out_ << QStringLiteral("%1 %2 at %3")
                .arg(temporary ? QStringLiteral("Temporary breakpoint")
                               : QStringLiteral("Breakpoint"))
                .arg(id)
                .arg(places_.describe(b))
         << Qt::endl;
    return After::Stay;
}

vbs::Breakpoint& ConsoleDebugger::breakpointArg(const QString& word) {
    vbs::Breakpoint* b = breakpoint(numberArg(word, QStringLiteral("A breakpoint number")));
    if (!b)
        throw DebugCommandError{QStringLiteral("No breakpoint number %1.").arg(word)};
    return *b;
}

ConsoleDebugger::After ConsoleDebugger::cmdBreak(const QString& args) {
    return addBreakpoint(args, false);
}

ConsoleDebugger::After ConsoleDebugger::cmdTbreak(const QString& args) {
    return addBreakpoint(args, true);
}

ConsoleDebugger::After ConsoleDebugger::cmdCondition(const QString& args) {
    const auto [number, condition] = splitCommand(args);
    vbs::Breakpoint& b = breakpointArg(number);
    b.condition = condition;
    out_ << (condition.isEmpty()
                 ? QStringLiteral("Breakpoint %1 now unconditional.").arg(b.id)
                 : QStringLiteral("Breakpoint %1 stops when %2.").arg(b.id).arg(condition))
         << Qt::endl;
    return After::Stay;
}

ConsoleDebugger::After ConsoleDebugger::cmdIgnore(const QString& args) {
    const auto [number, count] = splitCommand(args);
    vbs::Breakpoint& b = breakpointArg(number);
    const int n = numberArg(count, QStringLiteral("A count"));
    b.hitTarget = b.hits + n + 1;
    out_ << QStringLiteral("Will ignore the next %1 crossings of breakpoint %2.").arg(n).arg(b.id)
         << Qt::endl;
    return After::Stay;
}

ConsoleDebugger::After ConsoleDebugger::cmdDelete(const QString& args) {
    if (args.isEmpty()) {
        while (!breakpoints().empty())
            removeBreakpoint(breakpoints().front().id);
        for (const auto& [id, expression] : watchExpressions_)
            removeWatch(id);
        watchExpressions_.clear();
        return After::Stay;
    }
    const int id = numberArg(args, QStringLiteral("A breakpoint number"));
    std::erase_if(watchExpressions_, [id](const auto& w) { return w.first == id; });
    if (!removeBreakpoint(id) && !removeWatch(id))
        throw DebugCommandError{QStringLiteral("No breakpoint number %1.").arg(id)};
    return After::Stay;
}

ConsoleDebugger::After ConsoleDebugger::cmdInfo(const QString& args) {
    if (!QStringLiteral("breakpoints").startsWith(args) || args.isEmpty())
        throw DebugCommandError{QStringLiteral("Try \"info breakpoints\".")};
    if (breakpoints().empty() && watchExpressions_.empty())
        out_ << "No breakpoints or watchpoints." << Qt::endl;
    for (const vbs::Breakpoint& b : breakpoints()) {
        out_ << b.id << '\t' << (b.temporary ? "tbreak" : "break") << '\t' << places_.describe(b);
        if (!b.condition.isEmpty())
            out_ << " if " << b.condition;
        out_ << QStringLiteral(" (hit %1 time%2)").arg(b.hits).arg(b.hits == 1 ? "" : "s");
        if (b.hitTarget > b.hits + 1)
            out_ << QStringLiteral(", ignores the next %1").arg(b.hitTarget - b.hits - 1);
        out_ << Qt::endl;
    }
    for (const auto& [id, expression] : watchExpressions_)
        out_ << id << "\twatch\t" << expression << Qt::endl;
    return After::Stay;
}

ConsoleDebugger::After ConsoleDebugger::cmdCatch(const QString& args) {
    if (args == u"error")
        setErrorBreak(vbs::ErrorBreak::Always);
    else if (args == u"uncaught")
        setErrorBreak(vbs::ErrorBreak::Uncaught);
    else if (args == u"off")
        setErrorBreak(vbs::ErrorBreak::Never);
    else
        throw DebugCommandError{QStringLiteral("Use catch error, catch uncaught or catch off.")};
    return After::Stay;
}

// --- running ------------------------------------------------------------------------------------

ConsoleDebugger::After ConsoleDebugger::cmdRun(const QString&) {
    if (running_)
        throw DebugCommandError{QStringLiteral("The script is running already; continue it.")};
    return After::Run;
}

ConsoleDebugger::After ConsoleDebugger::cmdContinue(const QString&) {
    // Only run starts the script: a continue after its end must not run it again.
    if (!running_)
        throw DebugCommandError{QStringLiteral("The script is not running.")};
    resume();
    return After::Resume;
}

ConsoleDebugger::After ConsoleDebugger::cmdStep(const QString&) {
    stepInto();
    return running_ ? After::Resume : After::Run;
}

ConsoleDebugger::After ConsoleDebugger::cmdNext(const QString&) {
    stepOver();
    return running_ ? After::Resume : After::Run;
}

ConsoleDebugger::After ConsoleDebugger::cmdFinish(const QString&) {
    requireStopped();
    stepOut();
    return After::Resume;
}

ConsoleDebugger::After ConsoleDebugger::cmdQuit(const QString&) {
    quitting_ = true;
    return After::Quit;
}

// --- inspecting ---------------------------------------------------------------------------------

ConsoleDebugger::After ConsoleDebugger::cmdBacktrace(const QString&) {
    requireStopped();
    const int n = frameCount();
    for (int i = 0; i < n; ++i) {
        out_ << (i == selected_ ? "* " : "  ") << '#' << i << "  ";
        const vbs::StackFrame f = callStack().at(std::size_t(i));
        out_ << frameTitle(f) << Qt::endl;
    }
    return After::Stay;
}

ConsoleDebugger::After ConsoleDebugger::cmdFrame(const QString& args) {
    requireStopped();
    if (!args.isEmpty()) {
        const int n = numberArg(args, QStringLiteral("A frame number"));
        if (n < 0 || n >= frameCount())
            throw DebugCommandError{QStringLiteral("No frame %1.").arg(n)};
        selected_ = n;
    }
    out_ << '#' << selected_ << "  ";
    showFrame(selected_);
    return After::Stay;
}

ConsoleDebugger::After ConsoleDebugger::cmdUp(const QString&) {
    requireStopped();
    return cmdFrame(QString::number(std::min(selected_ + 1, frameCount() - 1)));
}

ConsoleDebugger::After ConsoleDebugger::cmdDown(const QString&) {
    requireStopped();
    return cmdFrame(QString::number(std::max(selected_ - 1, 0)));
}

ConsoleDebugger::After ConsoleDebugger::cmdPrint(const QString& args) {
    requireStopped();
    if (args.isEmpty())
        throw DebugCommandError{QStringLiteral("print needs an expression.")};
    const vbs::DebugValue v = evaluate(selected_, args);
    showValue(v, QString());
    for (const vbs::DebugValue& child : children(v.value))
        showValue(child, QStringLiteral("  "));
    return After::Stay;
}

ConsoleDebugger::After ConsoleDebugger::cmdExec(const QString& args) {
    requireStopped();
    execute(selected_, args);
    return After::Stay;
}

ConsoleDebugger::After ConsoleDebugger::cmdLocals(const QString&) {
    requireStopped();
    const std::vector<vbs::DebugValue> values = locals(selected_);
    if (values.empty())
        out_ << "No locals." << Qt::endl;
    for (const vbs::DebugValue& v : values)
        showValue(v, QString());
    return After::Stay;
}

ConsoleDebugger::After ConsoleDebugger::cmdGlobals(const QString&) {
    requireStopped();
    for (const vbs::DebugValue& v : moduleVariables(selected_))
        showValue(v, QString());
    return After::Stay;
}

ConsoleDebugger::After ConsoleDebugger::cmdWatch(const QString& args) {
    requireStopped();
    const int id = addWatch(selected_, args);
    watchExpressions_.emplace_back(id, args);
    out_ << QStringLiteral("Watchpoint %1: %2").arg(id).arg(args) << Qt::endl;
    return After::Stay;
}

ConsoleDebugger::After ConsoleDebugger::cmdList(const QString&) {
    requireStopped();
    const vbs::StackFrame f = callStack().at(std::size_t(selected_));
    const QStringList lines = linesOf(f.text);
    const int from = std::max(1, f.line - kListContext);
    const int to = std::min(int(lines.size()), f.line + kListContext);
    for (int line = from; line <= to; ++line) {
        const std::optional<int> shown = places_.shownLine(f.text, line, f.line);
        if (!shown)
            continue;
        out_ << (line == f.line ? "=> " : "   ") << *shown << '\t' << lines.at(line - 1)
             << Qt::endl;
    }
    return After::Stay;
}

ConsoleDebugger::After ConsoleDebugger::cmdHelp(const QString&) {
    out_ << "break LOCATION [if EXPR], tbreak ..., condition N [EXPR], ignore N COUNT, "
            "delete [N], info breakpoints, catch error|uncaught|off, run, continue, step, "
            "next, finish, backtrace, frame N, up, down, print EXPR, exec STATEMENT (!STATEMENT), "
            "locals, globals, watch EXPR, list, quit"
         << Qt::endl;
    return After::Stay;
}

} // namespace rv::cli
