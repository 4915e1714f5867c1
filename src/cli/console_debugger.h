// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The console debugger of `rvplg vbs --debug` and `rvplg menu --debug`, in the manner of gdb:
//
//   break LOCATION [if EXPR]   tbreak ...        condition N [EXPR]   ignore N COUNT
//   delete [N]                 info breakpoints  catch error|uncaught|off
//   run   continue   step   next   finish        backtrace   frame N   up   down
//   print EXPR   exec STATEMENT (also !STATEMENT) locals   globals   watch EXPR   list   quit
//
// Commands are read before the script runs (run starts it) and whenever it stops. What a
// location names and how places are shown belongs to the command (script files, or a
// plug-in's handlers): DebugPlaces.

#include "cli/line_input.h"
#include "vbscript/debugger.h"

#include <QTextStream>

#include <functional>
#include <optional>

namespace rv::cli {

// A location or command the debugger cannot use; the message is shown and the prompt returns.
struct DebugCommandError {
    QString message;
};

class DebugPlaces {
public:
    virtual ~DebugPlaces() = default;
    // A breakpoint's place from the words after break or tbreak. Throws DebugCommandError.
    virtual vbs::Breakpoint location(const QString& words) const = 0;
    // A breakpoint's place as the user named it.
    virtual QString describe(const vbs::Breakpoint& b) const = 0;
    // A place in a compiled text as the author knows it ("demo.vbs:3, column 4"; columns
    // from 0, in the author's own code).
    virtual QString place(const vbs::DebugText* text, int line, int column) const = 0;
    // The number list shows for a line of a text near the current line; nothing for lines the
    // author did not write there (another handler's, the lines around a handler).
    virtual std::optional<int> shownLine(const vbs::DebugText* text, int line,
                                         int current) const = 0;
};

class ConsoleDebugger final : public vbs::Debugger {
public:
    ConsoleDebugger(const DebugPlaces& places, LineInput& input, QTextStream& out);

    // Reads commands until the end of input or quit; run calls `program`, which attaches this
    // debugger to its hosts and gives an exit status. Returns the last status (0 when the
    // program never ran or was quit).
    int session(const std::function<int()>& program);

protected:
    void stopped(const vbs::StopEvent& event) override;
    void watchDropped(int id, const QString& expression) override;
    void output(const QString& text) override;

private:
    enum class After { Stay, Resume, Run, Quit };
    struct CommandEntry;
    static const CommandEntry* findCommand(const QString& name);

    After perform(const QString& line);
    void showStop(const vbs::StopEvent& event);
    QString frameTitle(const vbs::StackFrame& f) const;
    void showFrame(int index);
    void showValue(const vbs::DebugValue& v, const QString& indent);
    int frameCount() const;

    After cmdBreak(const QString& args);
    After cmdTbreak(const QString& args);
    After cmdCondition(const QString& args);
    After cmdIgnore(const QString& args);
    After cmdDelete(const QString& args);
    After cmdInfo(const QString& args);
    After cmdCatch(const QString& args);
    After cmdRun(const QString& args);
    After cmdContinue(const QString& args);
    After cmdStep(const QString& args);
    After cmdNext(const QString& args);
    After cmdFinish(const QString& args);
    After cmdBacktrace(const QString& args);
    After cmdFrame(const QString& args);
    After cmdUp(const QString& args);
    After cmdDown(const QString& args);
    After cmdPrint(const QString& args);
    After cmdExec(const QString& args);
    After cmdLocals(const QString& args);
    After cmdGlobals(const QString& args);
    After cmdWatch(const QString& args);
    After cmdList(const QString& args);
    After cmdQuit(const QString& args);
    After cmdHelp(const QString& args);

    After addBreakpoint(const QString& args, bool temporary);
    vbs::Breakpoint& breakpointArg(const QString& word);
    void requireStopped() const;

    const DebugPlaces& places_;
    LineInput& input_;
    QTextStream& out_;
    bool stopped_ = false;
    bool running_ = false;
    bool quitting_ = false;
    int selected_ = 0; // the frame print, locals and list use
    std::vector<std::pair<int, QString>> watchExpressions_;
};

} // namespace rv::cli
