// SPDX-License-Identifier: GPL-3.0-or-later
// The console debugger over small scripts: each case runs `rvplg vbs --debug` on a script with
// a list of commands on standard input and expects lines of the transcript in order.

#include "../plugin_items.h"
#include "cli/command_vbs.h"
#include "cli/debug_places.h"
#include "document/send_plugin.h"
#include "vbscript/script_host.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace rv;
using namespace rv::cli;

namespace {

struct SessionCase {
    const char* name;
    const char* script;
    const char* commands;
    std::vector<const char*> expected; // lines or parts of lines, in this order
};

// Names the case in test listings (the default prints the struct's bytes).
void PrintTo(const SessionCase& c, std::ostream* os) {
    *os << c.name;
}

QString runSession(const QString& script, const QString& commands) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("t.vbs"));
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(script.toUtf8());
    f.close();
    QString output, errors;
    QString input = commands;
    QTextStream out(&output), err(&errors), in(&input);
    runVbsCommand({QStringLiteral("--debug"), file}, out, err, in);
    out.flush();
    return output;
}

void expectInOrder(const QString& transcript, const std::vector<const char*>& expected) {
    qsizetype at = 0;
    for (const char* part : expected) {
        const qsizetype found = transcript.indexOf(QString::fromUtf8(part), at);
        ASSERT_GE(found, 0) << "missing \"" << part << "\" after position " << at << " in:\n"
                            << transcript.toStdString();
        at = found + qsizetype(std::strlen(part));
    }
}

const char* const kCalls = R"vbs(Function Twice(n)
    Dim r
    r = n * 2
    Twice = r
End Function
Class Point
    Public X, Y
    Public Property Get Sum()
        Sum = X + Y
    End Property
End Class
Dim total, p
Set p = New Point
p.X = 3 : p.Y = 4
total = Twice(5)
total = total + p.Sum
WScript.Echo total
)vbs";

const char* const kRecursion = R"vbs(Function Fact(n)
    If n <= 1 Then
        Fact = 1
    Else
        Fact = n * Fact(n - 1)
    End If
End Function
WScript.Echo Fact(4)
)vbs";

const char* const kErrors = R"vbs(Sub Careful()
    On Error Resume Next
    x = 1 / 0
    Execute "z = 5" & vbCrLf & "z = z + 1"
    y = Eval("Inner(2)")
End Sub
Function Inner(v)
    Inner = v + 1
End Function
Careful
Dim q
q = CLng("nope")
)vbs";

const SessionCase kSessions[] = {
    {"BreakStopsOnItsLineAndBacktraceShowsFrames",
     kCalls,
     "break 3\nrun\nbacktrace\nlocals\ncontinue\n",
     {"Breakpoint 1 at t.vbs:3", "Breakpoint 1, Twice at t.vbs:3, column 4 (module Global)",
      "3\tr = n * 2", "#0  Twice at t.vbs:3", "#1  (module code) at t.vbs:15", "n = 5 (Integer)",
      "Twice = Empty (Empty)", "r = Empty (Empty)", "17", "The script ended with exit status 0."}},
    {"StepEntersAndFinishLeavesClassMembers",
     kCalls,
     "break 16\nrun\nstep\nbacktrace\nprint Me\nfinish\nprint total\ncontinue\n",
     {"Breakpoint 1, (module code) at t.vbs:16", "Point.Sum (Get) at t.vbs:9",
      "#0  Point.Sum (Get) at t.vbs:9", "= {Point} (Point)", "X = 3 (Integer)", "Y = 4 (Integer)",
      "(module code) at t.vbs:17", "= 17 (Integer)"}},
    {"NextStepsOverCallsTbreakStopsOnce",
     kCalls,
     "tbreak 15\nrun\nnext\nnext\ninfo breakpoints\ncontinue\n",
     {"Temporary breakpoint 1 at t.vbs:15", "Breakpoint 1, (module code) at t.vbs:15",
      "(module code) at t.vbs:16", "(module code) at t.vbs:17", "No breakpoints or watchpoints.",
      "17"}},
    {"ConditionalBreakpointInRecursion",
     kRecursion,
     "break 3 if n = 1\nrun\nbacktrace\nframe 3\nprint n\ncontinue\n",
     {"Breakpoint 1, Fact at t.vbs:3", "#0  Fact at t.vbs:3", "#3  Fact at t.vbs:5",
      "#4  (module code) at t.vbs:8", "#3  Fact at t.vbs:5", "= 4 (Integer)", "24"}},
    {"ConditionCommandAndIgnoreCount",
     kRecursion,
     "break 2\ncondition 1 n < 4\nignore 1 1\nrun\nprint n\ninfo breakpoints\ncontinue\n"
     "continue\n",
     {"Breakpoint 1 stops when n < 4.", "Will ignore the next 1 crossings of breakpoint 1.",
      "Breakpoint 1, Fact at t.vbs:2", "= 2 (Integer)", "if n < 4 (hit 2 times)",
      "Breakpoint 1, Fact at t.vbs:2", "24"}},
    {"EvaluationInAnOuterFrameChangesItsVariable",
     kCalls,
     "break 3\nrun\nup\nexec total = 100\nprint total\ndown\nexec n = 7\ncontinue\n",
     {"#1  (module code) at t.vbs:15", "= 100 (Integer)", "#0  Twice at t.vbs:3", "21"}},
    {"BreakOnUncaughtErrorShowsItsPlace",
     kErrors,
     "catch uncaught\nrun\nbacktrace\nprint q\ncontinue\n",
     {"Run-time error 13: Type mismatch", "(module code) at t.vbs:12, column 0",
      "12\tq = CLng(\"nope\")", "#0  (module code) at t.vbs:12", "= Empty (Empty)",
      "exit status 1"}},
    {"BreakOnEveryErrorIncludesOnErrorResumeNextFrames",
     kErrors,
     "catch error\nrun\ncontinue\ncontinue\n",
     {"Run-time error 11: Division by zero (On Error Resume Next takes it), Careful at "
      "t.vbs:3",
      "Run-time error 13: Type mismatch, (module code) at t.vbs:12"}},
    {"StepIntoExecutedCodeAndEval",
     kErrors,
     "break 4\nrun\nstep\nbacktrace\nstep\nstep\nstep\nbacktrace\nfinish\ncontinue\n",
     {"Breakpoint 1, Careful at t.vbs:4", "(Execute) at <Execute>:1", "#1  Careful at t.vbs:4",
      "(Execute) at <Execute>:2", "Careful at t.vbs:5", "Inner at t.vbs:8",
      "#1  (Eval) at <Eval>:", "#2  Careful at t.vbs:5", "(module code) at t.vbs:11"}},
    {"WatchStopsWhenTheValueChanges",
     kCalls,
     "break 15\nrun\nwatch total\ncontinue\ncontinue\ncontinue\n",
     {"Watchpoint 2: total", "Watchpoint 2: Empty -> 10, (module code) at t.vbs:16",
      "Watchpoint 2: 10 -> 17, (module code) at t.vbs:17", "17"}},
    {"StopStatementAndList",
     "Dim a\na = Array(1, \"two\")\nStop\na(0) = 5\n",
     "run\nlist\nprint a\nnext\nprint a(0)\n",
     {"Stop statement, (module code) at t.vbs:3", "   2\ta = Array(1, \"two\")", "=> 3\tStop",
      "= Variant(0 To 1) (Variant())", "(0) = 1 (Integer)", "(1) = \"two\" (String)",
      "(module code) at t.vbs:4", "= 1 (Integer)"}},
    {"DebugWriteAndPrintReachTheConsole",
     "Debug.Write \"a\", 1\nDebug.Print \"b\"\nDebug.WriteLine Null\n",
     "run\n",
     {"a1b\nNull\n", "exit status 0"}},
    {"BadCommandsAreReportedAndLoseNothing",
     kRecursion,
     "print 1\nbreak nope.vbs:3\nbreak x\nfoo\nrun\n",
     {"The script is not stopped.", "No script file \"nope.vbs\".",
      "A line number from 1 expected, not \"x\"", "Unknown command \"foo\"", "24",
      "exit status 0"}},
};

class DebugSession : public testing::TestWithParam<SessionCase> {};

TEST_P(DebugSession, TranscriptHoldsTheExpectedLines) {
    const SessionCase& c = GetParam();
    expectInOrder(runSession(QString::fromUtf8(c.script), QString::fromUtf8(c.commands)),
                  c.expected);
}

INSTANTIATE_TEST_SUITE_P(Commands, DebugSession, testing::ValuesIn(kSessions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DebugSession, ContinueAfterTheEndDoesNotRunTheScriptAgain) {
    const QString transcript =
        runSession(QStringLiteral("WScript.Echo \"ran\"\n"), QStringLiteral("run\ncontinue\n"));
    expectInOrder(transcript, {"ran", "exit status 0", "The script is not running."});
    EXPECT_EQ(transcript.count(QStringLiteral("ran\n")), 1) << transcript.toStdString();
}

TEST(DebugSession, TheDebugObjectWritesNothingWithoutADebugger) {
    vbs::ScriptHost host;
    EXPECT_NO_THROW(host.addCode(QStringLiteral("Debug.Print \"x\" : Debug.Write 1")));
    EXPECT_EQ(host.eval(QStringLiteral("TypeName(Debug)")).toString(), QStringLiteral("Debug"));
}

TEST(DebugSession, PrintOfAnUndeclaredNameUnderOptionExplicitFailsAndCreatesNothing) {
    const QString transcript = runSession(QStringLiteral("Option Explicit\nDim a\na = 1\nStop\n"),
                                          QStringLiteral("run\nprint zzz\nglobals\nprint a\n"));
    expectInOrder(transcript, {"Error 500: Variable is undefined", "a = 1 (Integer)", "= 1"});
    EXPECT_FALSE(transcript.contains(QStringLiteral("zzz ="))) << transcript.toStdString();
}

// --- a plug-in's handlers ------------------------------------------------------------------------

struct PlugInFixture {
    PlugInFixture() {
        plugIn.SetGlobalCode(QStringLiteral("Dim Count\nCount = 0\n"));
        TSendPlugInItem* folders = test::addItem(plugIn.Items(), QStringLiteral("Folders"));
        test::addItem(folders->Items(), QStringLiteral("Documents"),
                      QStringLiteral("Count = Count + 1\nCount = Count * 10"),
                      QStringLiteral("AItem = 1\nAItem = AItem + Count"));
    }
    TSendPlugIn plugIn;
};

TEST(DebugPlugIn, HandlerLocationsMapToScriptLinesAndBack) {
    PlugInFixture f;
    const PlugInPlaces places(f.plugIn);
    const QStringList lines = f.plugIn.GetScriptText().split(u'\n');
    const struct {
        const char* words;
        const char* lineText;
        const char* place;
    } cases[] = {
        {"\"Folders/Documents\" OnExecute 2", "Count = Count * 10",
         "OnExecute of \"Folders/Documents\", line 2"},
        {"Folders/Documents OnUpdate 1", "AItem = 1", "OnUpdate of \"Folders/Documents\", line 1"},
        {"global 2", "Count = 0", "global code, line 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        const vbs::Breakpoint b = places.location(QString::fromUtf8(c.words));
        EXPECT_EQ(lines.at(b.line - 1).trimmed(), QString::fromUtf8(c.lineText));
        EXPECT_EQ(places.describe(b), QString::fromUtf8(c.place));
    }
    for (const char* bad :
         {"\"Folders/Nothing\" OnExecute 1", "\"Folders/Documents\" OnExecute 9", "Folders"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(places.location(QString::fromUtf8(bad)), DebugCommandError);
    }
}

TEST(DebugPlugIn, StopsInAHandlerShowTheHandlersLines) {
    PlugInFixture f;
    const PlugInPlaces places(f.plugIn);
    QString output,
        input = QStringLiteral(
            "break \"Folders/Documents\" OnUpdate 2\nbreak \"Folders/Documents\" OnExecute 2\n"
            "run\nprint AItem\nlist\ncontinue\nprint Count\ncontinue\n");
    QTextStream out(&output), in(&input);
    StreamLineInput lines(in);
    ConsoleDebugger debugger(places, lines, out);
    debugger.session([&] {
        vbs::ScriptHost host;
        host.setDebugger(&debugger);
        auto module = host.modules().add(QStringLiteral("Module1"));
        module->addCode(f.plugIn.GetScriptText());
        module->run(QStringLiteral("OnUpdate_Item1"), {vbs::Variant()});
        module->run(QStringLiteral("OnExecute_Item1"));
        return 0;
    });
    out.flush();
    expectInOrder(output, {"Breakpoint 1 at OnUpdate of \"Folders/Documents\", line 2",
                           "Breakpoint 2 at OnExecute of \"Folders/Documents\", line 2",
                           "Breakpoint 1, OnUpdate_Item1 at OnUpdate of \"Folders/Documents\", "
                           "line 2, column 0 (module Module1)",
                           "2\tAItem = AItem + Count", "= 1 (Integer)", "   1\t\tAItem = 1",
                           "=> 2\t\tAItem = AItem + Count",
                           "Breakpoint 2, OnExecute_Item1 at OnExecute of \"Folders/Documents\", "
                           "line 2, column 0 (module Module1)",
                           "= 1 (Integer)"});
    EXPECT_FALSE(output.contains(QStringLiteral("Count = Count + 1\n   ")));
}

// --- time-out
// -------------------------------------------------------------------------------------

class ManualClock final : public vbs::ScriptClock {
public:
    std::int64_t milliseconds() override { return now; }
    std::int64_t now = 0;
};

// Stands still for a long time at every stop.
class SlowUser final : public vbs::Debugger {
public:
    explicit SlowUser(ManualClock& clock) : clock_(clock) {}
    int stops = 0;

protected:
    void stopped(const vbs::StopEvent&) override {
        ++stops;
        clock_.now += 60000;
    }

private:
    ManualClock& clock_;
};

TEST(DebugTimeout, TimeStoppedDoesNotCountAgainstTheTimeout) {
    auto clock = std::make_shared<ManualClock>();
    SlowUser user(*clock);
    vbs::ScriptHost host;
    host.setClock(clock);
    host.setTimeout(1000);
    host.setDebugger(&user);
    EXPECT_NO_THROW(
        host.addCode(QStringLiteral("Stop\nx = 1\nStop\nFor i = 1 To 100000 : x = x + 1 : Next")));
    EXPECT_EQ(user.stops, 2);
}

TEST(DebugPause, APauseRequestStopsAtTheNextStatement) {
    struct Pauser final : vbs::Debugger {
        std::vector<int> lines;
        void stopped(const vbs::StopEvent& e) override {
            EXPECT_EQ(e.reason, vbs::StopReason::Pause);
            lines.push_back(callStack().front().line);
        }
    } pauser;
    vbs::ScriptHost host;
    host.setDebugger(&pauser);
    host.addCode(QStringLiteral("Sub Later()\n  x = 2\nEnd Sub"));
    pauser.requestPause();
    host.run(QStringLiteral("Later"));
    host.run(QStringLiteral("Later"));
    EXPECT_EQ(pauser.lines, std::vector<int>{2});
}

} // namespace
