// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The engine's debugger interface: an observer a host attaches to a ScriptHost before it adds
// code. Code compiled while a debugger is attached reports the start of each statement to it
// (code compiled without one carries no such report and costs nothing); run-time errors are
// reported before the script handles them. The debugger stops the script at breakpoints, after
// steps, on errors, at Stop statements and on pause requests, and calls stopped(), in which a
// front end inspects the frames, evaluates text in them and chooses how the script goes on.
//
//     class Console : public rv::vbs::Debugger {
//         void stopped(const StopEvent& e) override { ... inspect, evaluate ...; step(); }
//     };
//     Console console;
//     host.setDebugger(&console);          // before addCode
//     console.addBreakpoint({.module = "Global", .line = 12});
//
// Lines are those of the compiled texts (from 1), columns from 0. A text is named by its module
// and its number among the texts the host added to that module (from 1); text run by Execute,
// ExecuteGlobal and Eval is shown but has no breakpoints. Everything but requestPause() happens
// on the script's thread; inspection and evaluation are valid only inside stopped(). The
// debugger must outlive the hosts it is attached to.

#include "vbscript/variant.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace rv::vbs {

class Engine;
class ModuleScope;
struct Frame;
struct Instr;
struct Procedure;
struct SourceText;

enum class TextKind : std::uint8_t { Code, Execute, Eval };

// A text compiled while the debugger was attached; its statements point here.
class DebugText {
public:
    QString module;
    int number = 0; // among the module's host texts (Code); 0 for Execute and Eval
    TextKind kind = TextKind::Code;
    std::shared_ptr<const SourceText> source;

    // Whether a breakpoint stands on the line: read at every statement.
    bool marked(std::int32_t line) const noexcept {
        return std::size_t(line) < marks_.size() && marks_[std::size_t(line)];
    }

private:
    friend class Debugger;
    std::vector<std::uint8_t> marks_;
};

struct Breakpoint {
    int id = 0;
    QString module; // matched without regard to case; empty: any module
    int text = 0;   // the module's host text (from 1); 0: any
    int line = 0;
    QString condition; // a VBScript expression evaluated in the stopping frame; empty: always
    int hitTarget = 0; // stops from this hit on (hits count the times the condition held)
    int hits = 0;
    bool temporary = false; // deleted when it stops the script
};

enum class ErrorBreak : std::uint8_t { Never, Uncaught, Always };
enum class StopReason : std::uint8_t { Step, Breakpoint, Pause, Error, StopStatement, Watch };

struct StackFrame {
    QString procedure; // "Sub Name", "Class.Member", or a description of text run at top level
    QString module;
    const DebugText* text = nullptr; // null for code compiled without the debugger
    int line = 0;
    int column = 0;
};

// A variable or element with its subtype and shown value; objects and arrays expand.
struct DebugValue {
    QString name;
    QString subtype;
    QString shown;
    bool expandable = false;
    Variant value;
};

struct StopEvent {
    StopReason reason = StopReason::Step;
    int breakpoint = 0; // Breakpoint, Watch: its id
    // Error: the error; Watch: the old and new value in shown form.
    std::int32_t errorNumber = 0;
    QString errorDescription;
    bool errorCaught = false; // an On Error Resume Next will take it
    QString oldValue, newValue;
    QString conditionError; // the condition failed to evaluate (the script stops)
};

class Debugger {
public:
    Debugger();
    virtual ~Debugger();
    Debugger(const Debugger&) = delete;
    Debugger& operator=(const Debugger&) = delete;

    // --- before and between stops ------------------------------------------------------------
    int addBreakpoint(Breakpoint b); // gives its id
    bool removeBreakpoint(int id);
    Breakpoint* breakpoint(int id);
    const std::vector<Breakpoint>& breakpoints() const { return breakpoints_; }
    void setErrorBreak(ErrorBreak mode) { errorBreak_ = mode; }
    ErrorBreak errorBreak() const { return errorBreak_; }
    // Stops at the next statement that runs; from any thread.
    void requestPause();

    // --- inside stopped() ----------------------------------------------------------------------
    // Frames from the innermost (0) outwards.
    std::vector<StackFrame> callStack() const;
    // The frame's arguments and local variables (in declaration order), Me in class code; and
    // the variables of the frame's module and of the Global module.
    std::vector<DebugValue> locals(int frame) const;
    std::vector<DebugValue> moduleVariables(int frame) const;
    // Evaluates an expression or runs a statement as code of the frame would: assignments
    // change the frame's variables. Throws ScriptHostError (number, description) on failure.
    DebugValue evaluate(int frame, const QString& expression);
    void execute(int frame, const QString& statement);
    // Watches: stops when the expression's shown value changes. The expression belongs to the
    // frame (its procedure's run); a watch whose frame has ended is dropped (watchDropped).
    int addWatch(int frame, const QString& expression); // throws as evaluate does
    bool removeWatch(int id);

    // How the script goes on when stopped() returns (continue when none is chosen).
    void resume() { setMode(Mode::Run); }
    void stepInto() { setMode(Mode::Into); }
    void stepOver() { setMode(Mode::Over); }
    void stepOut() { setMode(Mode::Out); }

    // --- values ---------------------------------------------------------------------------------
    static DebugValue describe(const QString& name, const Variant& value);
    // An array's elements, a script object's fields, another object's readable properties.
    static std::vector<DebugValue> children(const Variant& value);

    // --- for the engine -------------------------------------------------------------------------
    const DebugText* textCompiled(const ModuleScope& module, int number, TextKind kind,
                                  std::shared_ptr<const SourceText> source);
    const DebugText* textOf(const SourceText& source) const; // null: not shown to the debugger
    // Whether the statement needs a look (stepping, pause, watches, a breakpoint on its line).
    bool wantsStatement(const DebugText& text, std::int32_t line) const noexcept {
        return attention_.load(std::memory_order_relaxed) || text.marked(line);
    }
    void statement(Engine& engine, const DebugText& text, std::int32_t line, bool stopStatement);
    void error(Engine& engine, std::int32_t number, const QString& description, bool caught);
    void detached(Engine& engine);
    // Text the script wrote with Debug.Write (as it is) or Debug.Print and Debug.WriteLine
    // (with a line break at its end). A front end shows it; the default drops it.
    virtual void output(const QString& /*text*/) {}

protected:
    virtual void stopped(const StopEvent& event) = 0;
    // A watch was dropped because its frame ended.
    virtual void watchDropped(int /*id*/, const QString& /*expression*/) {}

private:
    enum class Mode : std::uint8_t { Run, Into, Over, Out };
    struct Watch;

    void setMode(Mode m);
    void updateAttention();
    void remark();
    bool matches(const Breakpoint& b, const DebugText& text, int line) const;
    std::optional<StopEvent> breakpointStop(const DebugText& text, int line);
    std::optional<StopEvent> watchStop();
    void stop(Engine& engine, const StopEvent& event);
    const Frame& frameAt(int frame) const;

    std::deque<DebugText> texts_;
    std::unordered_map<const SourceText*, DebugText*> textOf_;
    std::vector<Breakpoint> breakpoints_;
    std::vector<std::unique_ptr<Watch>> watches_;
    int nextId_ = 1;
    ErrorBreak errorBreak_ = ErrorBreak::Never;
    Mode mode_ = Mode::Run;
    std::size_t stepDepth_ = 0;
    // The statement seen last while stepping: a step ends on another line or a new pass.
    std::size_t lastDepth_ = 0;
    const DebugText* lastText_ = nullptr;
    std::int32_t lastLine_ = 0;
    const Instr* lastPc_ = nullptr;
    std::atomic<bool> pauseRequested_{false};
    std::atomic<bool> attention_{false};
    Engine* engine_ = nullptr; // while stopped or evaluating
    bool busy_ = false;        // stopped, or running its own evaluation: no further stops
};

} // namespace rv::vbs
