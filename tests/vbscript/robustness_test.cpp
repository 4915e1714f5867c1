// SPDX-License-Identifier: GPL-3.0-or-later
// Inputs that must fail cleanly: endless loops past the time-out, runaway recursion, huge
// strings and arrays, deeply nested text.

#include "vbscript/script_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace rv::vbs;

namespace {

// A clock that moves 5 ms each time it is read.
class SteppingClock final : public ScriptClock {
public:
    std::int64_t milliseconds() override { return now += 5; }
    std::int64_t now = 0;
};

int failureOf(ScriptHost& host, const QString& code) {
    try {
        host.addCode(code);
    } catch (const ScriptHostError& e) {
        return e.number();
    }
    return 0;
}

} // namespace

TEST(Robustness, TimeoutEndsAnEndlessLoopWhateverOnError) {
    ScriptHost host;
    host.setTimeout(1000);
    host.setClock(std::make_shared<SteppingClock>());
    const int number = failureOf(host, QStringLiteral("On Error Resume Next\n"
                                                      "Do\n"
                                                      "  x = x + 1\n"
                                                      "Loop\n"));
    EXPECT_EQ(number, std::int32_t(0x80004004u));
    EXPECT_TRUE(host.error().description.contains(QStringLiteral("timed out")));
    EXPECT_EQ(host.error().line, 3);
    // The host runs again afterwards.
    EXPECT_EQ(failureOf(host, QStringLiteral("y = 1")), 0);
}

// A window watching a long run may stop it: the run ends as a time-out does, saying it was
// stopped, whatever On Error says; the next run is not stopped by the old request.
TEST(Robustness, AWatcherStopsALongRun) {
    ScriptHost host;
    host.setTimeout(ScriptHost::kNoTimeout);
    host.setClock(std::make_shared<SteppingClock>());
    std::vector<std::int64_t> seen;
    host.setRunWatcher([&](std::int64_t elapsed) {
        seen.push_back(elapsed);
        if (elapsed >= 600)
            host.requestStop();
    });
    EXPECT_EQ(failureOf(host, QStringLiteral("On Error Resume Next\n"
                                             "Do\n"
                                             "  x = x + 1\n"
                                             "Loop\n")),
              std::int32_t(0x80004004u));
    EXPECT_EQ(host.error().description, QStringLiteral("Script stopped: it was ended by the user"));
    ASSERT_FALSE(seen.empty());
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    host.requestStop(); // between runs: forgotten
    host.setRunWatcher({});
    EXPECT_EQ(failureOf(host, QStringLiteral("For i = 1 To 100000 : Next")), 0);
}

// Class_Terminate's errors end only Class_Terminate, but a time-out met while it runs ends
// the whole script (found by fuzzing: the loop went on while most checks fell in there).
TEST(Robustness, TimeoutMetInClassTerminateEndsTheScript) {
    ScriptHost host;
    host.setTimeout(50);
    host.setClock(std::make_shared<SteppingClock>());
    EXPECT_EQ(failureOf(host, QStringLiteral("Dim t\n"
                                             "Class K\n"
                                             "  Sub Class_Terminate : t = t + 1 : End Sub\n"
                                             "End Class\n"
                                             "Do : Set o = New K : Loop\n")),
              std::int32_t(0x80004004u));
    // Ten readings of the clock are about 20,000 objects; the script stops at the next one.
    EXPECT_LT(host.eval(QStringLiteral("t")).toLong(), 30000);
}

TEST(Robustness, TimeoutAlsoEndsRecursionAndNoTimeoutDoesNot) {
    ScriptHost host;
    host.setTimeout(50);
    host.setClock(std::make_shared<SteppingClock>());
    EXPECT_EQ(failureOf(host, QStringLiteral("Sub F(n)\n  If n > 0 Then F n - 1\nEnd Sub\n"
                                             "Do : F 10 : Loop\n")),
              std::int32_t(0x80004004u));
    host.setTimeout(ScriptHost::kNoTimeout);
    EXPECT_EQ(failureOf(host, QStringLiteral("For i = 1 To 100000 : Next")), 0);
}

TEST(Robustness, DeepRecursionIsOutOfStackSpace) {
    ScriptHost host;
    EXPECT_EQ(failureOf(host, QStringLiteral("Function F(n)\n  F = F(n + 1)\nEnd Function\nF 1\n")),
              28);
    EXPECT_EQ(host.error().line, 2);
    // Recursion through an object's member nests the interpreter: bounded the same way.
    EXPECT_EQ(failureOf(host, QStringLiteral("Class C\n"
                                             "  Function G(n) : G = Me.G(n + 1) : End Function\n"
                                             "End Class\n"
                                             "Set o = New C : o.G 1\n")),
              28);
}

TEST(Robustness, HugeStringsAndArraysFailWithOutOfMemoryOrStringSpace) {
    ScriptHost host;
    EXPECT_EQ(failureOf(host, QStringLiteral("s = \"x\"\nFor i = 1 To 40 : s = s & s : Next\n")),
              14);
    EXPECT_EQ(failureOf(host, QStringLiteral("ReDim a(100000, 100000)")), 7);
    EXPECT_EQ(failureOf(host, QStringLiteral("Dim b()\nReDim b(2000000000)")), 7);
    // The largest upper bound: its count does not fit the bound's 32 bits.
    EXPECT_EQ(failureOf(host, QStringLiteral("ReDim d(2147483647)")), 7);
    EXPECT_EQ(failureOf(host, QStringLiteral("Dim e(2147483647)")), 7);
    EXPECT_EQ(failureOf(host, QStringLiteral("On Error Resume Next\n"
                                             "ReDim c(2000000000)\n"
                                             "If Err.Number <> 7 Then Err.Raise 51\n")),
              0);
}

TEST(Robustness, DeeplyNestedTextIsACompileError) {
    ScriptHost host;
    const QString parens =
        QString(100000, QLatin1Char('(')) + QLatin1Char('1') + QString(100000, QLatin1Char(')'));
    EXPECT_EQ(failureOf(host, QStringLiteral("x = ") + parens), 28);
    EXPECT_EQ(host.error().source, QStringLiteral("Microsoft VBScript compilation error"));
    QString ifs;
    for (int i = 0; i < 5000; ++i)
        ifs += QStringLiteral("If True Then\n");
    EXPECT_EQ(failureOf(host, ifs), 28);
    EXPECT_EQ(failureOf(host, QStringLiteral("x = ") + QString(100000, QLatin1Char('-')) +
                                  QStringLiteral("1")),
              28);
    EXPECT_EQ(failureOf(host, QStringLiteral("x = 1") + QStringLiteral(" + 1").repeated(100000)),
              28);
    EXPECT_EQ(failureOf(host, QStringLiteral("x = 1") + QStringLiteral(" & 1").repeated(300)), 0);
}
