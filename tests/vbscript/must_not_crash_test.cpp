// SPDX-License-Identifier: GPL-3.0-or-later
// Scripts that once crashed the engine (by hand or found by fuzzing): each must end with a
// VBScript error or run to its end, in the normal and the sanitizer builds. Every new crashing
// input becomes a row here.

#include "fuzz/program_generator.h"
#include "vbscript/dictionary.h"
#include "vbscript/script_host.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>

using namespace rv::vbs;

namespace {

constexpr int kAnyError = -1;
constexpr int kTimedOut = std::int32_t(0x80004004u);

// A clock that moves 1 ms at each reading: a time-out is a number of checks, whatever the
// machine's speed.
class SteppingClock final : public ScriptClock {
public:
    std::int64_t milliseconds() override { return ++now_; }

private:
    std::int64_t now_ = 0;
};

struct Row {
    const char* name;
    std::function<QString()> code;
    int number; // the error the run ends with; 0 when it runs to its end; kAnyError
    const char* result = nullptr;         // when given: the value of `r` at the end, as a string
    int timeout = ScriptHost::kNoTimeout; // in readings of the stepping clock
};

QString text(const char* code) {
    return QString::fromUtf8(code);
}

QString forEachOverNonCollection(const char* collection) {
    return QStringLiteral("On Error Resume Next\n"
                          "n = 0\n"
                          "For Each e In %1\n"
                          "    n = n + 1\n"
                          "Next\n"
                          "r = n & \" \" & Err.Number & \" \" & IsEmpty(e)\n")
        .arg(QString::fromUtf8(collection));
}

QString repeated(const char* head, const char* link, int count, const char* tail = "") {
    return QString::fromUtf8(head) + QString::fromUtf8(link).repeated(count) +
           QString::fromUtf8(tail);
}

// The program the fuzzing generator makes of an input libFuzzer saved (base64).
QString generated(const char* base64Input) {
    const QByteArray input = QByteArray::fromBase64(base64Input);
    return fuzz::generateProgram(reinterpret_cast<const std::uint8_t*>(input.constData()),
                                 std::size_t(input.size()));
}

const Row kRows[] = {
    // For Each whose start fails under On Error Resume Next: the body runs once, Next fails
    // with 451 and the script goes on after the loop.
    {"ForEachEmpty", [] { return forEachOverNonCollection("Empty"); }, 0, "1 451 True"},
    {"ForEachNumber", [] { return forEachOverNonCollection("5"); }, 0, "1 451 True"},
    {"ForEachString", [] { return forEachOverNonCollection("\"text\""); }, 0, "1 451 True"},
    {"ForEachNotTrue", [] { return forEachOverNonCollection("Not True"); }, 0, "1 451 True"},
    {"ForEachOctal", [] { return forEachOverNonCollection("&O777"); }, 0, "1 451 True"},
    {"ForEachDate", [] { return forEachOverNonCollection("#2001-02-03#"); }, 0, "1 451 True"},
    {"ForEachHugeDouble", [] { return forEachOverNonCollection("1E308"); }, 0, "1 451 True"},
    {"ForEachNothing", [] { return forEachOverNonCollection("Nothing"); }, 0, "1 451 True"},
    {"ForEachInWithDoAndProcedure",
     [] {
         return text("Class C : Public v : End Class\n"
                     "Function F()\n"
                     "  On Error Resume Next\n"
                     "  Set o = New C\n"
                     "  With o\n"
                     "    Do\n"
                     "      For Each e In .v\n"
                     "        For Each g In 5 : k = k + 1 : Next\n"
                     "        k = k + 10\n"
                     "      Next\n"
                     "      Exit Do\n"
                     "    Loop\n"
                     "  End With\n"
                     "  F = k\n"
                     "End Function\n"
                     "For i = 1 To 3 : r = r + F() : Next\n");
     },
     0, "33"},
    {"ForEachUntrappedStillFails", [] { return text("For Each e In 5 : Next"); }, 451},
    // Releasing long chains of values works through a list, not the machine stack.
    {"NestedArraysReleased",
     [] { return text("a = Array()\nFor i = 1 To 1000000 : a = Array(a) : Next\na = Empty\n"); },
     0},
    {"LinkedObjectsReleased",
     [] {
         return text("Class Node : Public nx : End Class\n"
                     "Set h = Nothing\n"
                     "For i = 1 To 1000000 : Set n = New Node : Set n.nx = h : Set h = n : Next\n"
                     "Set n = Nothing : Set h = Nothing\n");
     },
     0},
    {"LinkedObjectsWithTerminateReleased",
     [] {
         return text("Dim c : c = 0\n"
                     "Class Node : Public nx\n"
                     "  Sub Class_Terminate : c = c + 1 : End Sub\n"
                     "End Class\n"
                     "Set h = Nothing\n"
                     "For i = 1 To 100000 : Set n = New Node : Set n.nx = h : Set h = n : Next\n"
                     "Set n = Nothing : Set h = Nothing : r = c\n");
     },
     0, "100000"},
    {"NestedDictionariesReleased",
     [] {
         return text("Set d = Nothing\n"
                     "For i = 1 To 1000000\n"
                     "  Set e = CreateObject(\"Scripting.Dictionary\") : e.Add 1, d : Set d = e\n"
                     "Next\n"
                     "Set e = Nothing : Set d = Nothing\n");
     },
     0},
    // Objects that only hold each other are freed when the host ends (found by fuzzing as
    // a leak under the sanitizers).
    {"ObjectCyclesFreedAtTheEnd",
     [] {
         return text("Class K : Public a, b : End Class\n"
                     "Set o = New K : Set o.a = o\n"
                     "Set p = New K : Set q = New K : Set p.b = q : Set q.b = p\n"
                     "Set o = Nothing : Set p = Nothing : Set q = Nothing\n");
     },
     0},
    // A generated program that a long fuzzing run saved with a leak report. Alone it leaks
    // nothing: the leak check covers the whole process, and what counting could not free
    // were dictionaries holding themselves from earlier inputs (the rows below).
    {"GeneratedObjectHoldingItself",
     [] {
         return generated(
             "Cgr///////////////////9tbW1tbW1tbW1tbW1tbW1tbW1tbW1tbW1tbW1tbW1tbW1tbW1tbW1t"
             "bW1tbW1tbW1tbW1tbW1tbW1tbW1tbW1tbW1tbW1tbW1tbW1tbW1tbW1tbW1tbW1tbW1tbW3//////wo=");
     },
     13},
    {"DictionaryHoldingItself",
     [] {
         return text("Set d = CreateObject(\"Scripting.Dictionary\")\n"
                     "d.Add d, d : d(1) = Array(d, d.Items)\n"
                     "r = d.Count\n");
     },
     0, "2"},
    // An endless loop releasing objects with a Class_Terminate: the time-out, met mostly
    // inside Class_Terminate, ended only that and the loop went on.
    {"GeneratedTimeoutInClassTerminate",
     [] {
         return generated(
             "Uz8wMDBCQkJCQkJCQkJCbGxsbGxsbGxsbGxsbGxsbE5sbGxsbGxsbGxsbGxsbGxsbGxsbGxsbGxsbGx"
             "sbGxsbGxsAwBCQkK9HgAAALAMADAwMDAkMDDv7+8/sg==");
     },
     kTimedOut, nullptr, 10},
    // A time-out met as Execute's code started left its frame behind; the code was freed
    // and the error's place was read from it.
    {"TimeoutAsExecuteStarts",
     [] {
         return text("Class K\n"
                     "  Sub Class_Terminate : For i = 1 To 100000 : Next : End Sub\n"
                     "End Class\n"
                     "Do\n"
                     "  Set o = New K\n"
                     "  ExecuteGlobal \"z = 1\"\n"
                     "Loop\n");
     },
     kTimedOut, nullptr, 10},
    // A loop tests again at its end; an error there goes on into the body, which is a step
    // back that must count toward the time-out as the loop's own jump back does.
    {"FailingLoopTestUnderResumeNext",
     [] {
         return text("On Error Resume Next\n"
                     "Dim a(1)\n"
                     "Do While a(5) = 0\n"
                     "  x = 1\n"
                     "Loop\n");
     },
     kTimedOut, nullptr, 10},
    {"FailingWhileTestUnderResumeNext",
     [] { return text("On Error Resume Next\nWhile 1 / 0\nWend\n"); },
     kTimedOut, nullptr, 10},
    {"GeneratedTimeoutInExecuteGlobal",
     [] {
         return generated(
             "CD8A+wQAFwB5AAAlJSUlJSUlJSUlJSUlJSUlJSUlJSUlJSUlJSUlJSUlJSUlJSUlJSUlJRBZDQDw"
             "YQAAJSUlJSUlJSUlJSUlJSUlJSUlJSUlJSUlJSUlJSUlJSUl5Nrav2RkZAAA8Jdk8JeX");
     },
     kTimedOut, nullptr, 10},
    // Releasing a dictionary's items may run script code that uses the dictionary.
    {"RemoveAllWhileClassTerminateAdds",
     [] {
         return text(
             "Set d = CreateObject(\"Scripting.Dictionary\")\n"
             "Class K : Sub Class_Terminate : d.Add \"t\" & d.Count, 1 : End Sub : End Class\n"
             "d.Add 1, New K : d.Add 2, New K : d.Add 3, Array(New K)\n"
             "d.RemoveAll\n"
             "r = Join(d.Keys)\n");
     },
     0, "t0 t1 t2"},
    // The second default member's compile error leaked the member (found by fuzzing).
    {"TwoDefaultMembers",
     [] {
         return text("Class K\n"
                     "  Public Default Property Get A : A = 1 : End Property\n"
                     "  Public Default Function B : B = 2 : End Function\n"
                     "End Class\n");
     },
     1052},
    // Deeply nested text is a compile error, not a crash.
    {"LongMemberChain", [] { return repeated("x = o", ".Arguments", 100000); }, 28},
    {"LongCallChain", [] { return repeated("x = f", "(1)", 100000); }, 28},
    {"LongMemberChainStatement", [] { return repeated("o", ".a", 100000, " 1"); }, 28},
    {"LongAssignedChain", [] { return repeated("o", ".a(1)", 100000, " = 1"); }, 28},
    {"ManyNots", [] { return repeated("x = ", "Not ", 100000, "1"); }, 28},
    // Deeply nested regular expressions are error 28, not a crash.
    {"NestedGroups",
     [] {
         return QStringLiteral("Set re = New RegExp\nre.Pattern = \"%1a%2\"\nx = re.Test(\"a\")\n")
             .arg(QString(100000, QLatin1Char('(')), QString(100000, QLatin1Char(')')));
     },
     28},
    {"NestedNonCapturingGroups",
     [] {
         return QStringLiteral("Set re = New RegExp\nre.Pattern = \"%1a%2\"\nx = re.Test(\"a\")\n")
             .arg(QStringLiteral("(?:").repeated(100000), QString(100000, QLatin1Char(')')));
     },
     28},
    {"ModeratelyNestedGroupsWork",
     [] {
         return QStringLiteral("Set re = New RegExp\nre.Pattern = \"%1a%2\"\nr = re.Test(\"a\")\n")
             .arg(QString(150, QLatin1Char('(')), QString(150, QLatin1Char(')')));
     },
     0, "True"},
    // Arrays erased or resized while For Each walks them, from Execute and in place.
    {"EraseWhileWalking",
     [] {
         return text("On Error Resume Next\n"
                     "Dim arr : ReDim arr(5)\n"
                     "For Each e In arr\n"
                     "  ExecuteGlobal \"Erase arr\"\n"
                     "  ReDim Preserve arr(9)\n"
                     "  For Each g In arr : Erase arr : n = n + 1 : Next\n"
                     "Next\n"
                     "For Each e In arr : ReDim Preserve arr(-5) : Next\n"
                     "r = n\n");
     },
     0},
};

class MustNotCrash : public testing::TestWithParam<Row> {};

TEST_P(MustNotCrash, EndsWithAScriptErrorOrRuns) {
    const Row& row = GetParam();
    ScriptHost host;
    host.setClock(std::make_shared<SteppingClock>());
    host.setTimeout(row.timeout);
    int number = 0;
    try {
        host.addCode(row.code());
    } catch (const ScriptHostError& e) {
        number = e.number();
    }
    if (row.number != kAnyError) {
        EXPECT_EQ(number, row.number) << host.error().description.toStdString();
    }
    if (row.result) {
        EXPECT_EQ(host.eval(QStringLiteral("r")).toString().toStdString(), row.result);
    }
    // The host runs on afterwards.
    EXPECT_EQ(host.eval(QStringLiteral("1 + 1")).toLong(), 2);
}

INSTANTIATE_TEST_SUITE_P(Scripts, MustNotCrash, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& info) {
                             return std::string(info.param.name);
                         });

// Values that only hold each other, with the host's object `w` among them: counting never
// frees them, so the engine lets go when its scripts end (found by fuzzing as leaks).
struct CycleRow {
    const char* name;
    const char* code;
};

const CycleRow kCycleRows[] = {
    {"ObjectHoldingItself", "Class K : Public a, b : End Class\n"
                            "Set o = New K : Set o.a = o : Set o.b = w : Set o = Nothing\n"},
    {"DictionaryHoldingItself", "Set d = CreateObject(\"Scripting.Dictionary\")\n"
                                "d.Add 1, d : d.Add 2, w : Set d = Nothing\n"},
    {"DictionaryThroughArray", "Set d = CreateObject(\"Scripting.Dictionary\")\n"
                               "d(1) = Array(1, Array(d, w)) : Set d = Nothing\n"},
    {"DictionariesHoldingEachOther",
     "Set d = CreateObject(\"Scripting.Dictionary\") : Set e = "
     "CreateObject(\"Scripting.Dictionary\")\n"
     "d.Add e, 1 : e.Add 1, d : e.Add 2, w : Set d = Nothing : Set e = Nothing\n"},
    {"DictionaryAndObject",
     "Class K : Public a : End Class\n"
     "Set d = CreateObject(\"Scripting.Dictionary\") : Set o = New K\n"
     "Set o.a = d : d.Add 1, o : d.Add 2, w : Set d = Nothing : Set o = Nothing\n"},
    {"DictionaryHoldingProcedureAndClass",
     "Class K : Public a : End Class\n"
     "Sub S : End Sub\n"
     "Set d = CreateObject(\"Scripting.Dictionary\")\n"
     "d.Add 1, d : d.Add 2, GetRef(\"S\") : d.Add 3, New K : d.Add 4, w\n"},
};

class CyclesFreed : public testing::TestWithParam<CycleRow> {
protected:
    // Runs the row's code with `w` added; the script ends without an error.
    void run(ScriptHost& host) {
        host.addObject(QStringLiteral("w"), witness);
        host.addCode(QString::fromUtf8(GetParam().code));
        EXPECT_GT(witness->refCount(), 2); // the host's item, the cycle, ours
    }

    Ref<Dictionary> witness = makeRef<Dictionary>();
};

TEST_P(CyclesFreed, WhenTheHostResets) {
    ScriptHost host;
    run(host);
    host.reset();
    EXPECT_EQ(witness->refCount(), 1);
    EXPECT_EQ(host.eval(QStringLiteral("1 + 1")).toLong(), 2);
}

TEST_P(CyclesFreed, WhenTheHostEnds) {
    {
        ScriptHost host;
        run(host);
    }
    EXPECT_EQ(witness->refCount(), 1);
}

// A dictionary the host made is the host's: the script's end leaves its contents alone.
TEST(CyclesFreed, HostDictionaryKeepsItsItems) {
    auto hosts = makeRef<Dictionary>();
    {
        ScriptHost host;
        host.addObject(QStringLiteral("h"), hosts);
        host.addCode(QStringLiteral("Set d = CreateObject(\"Scripting.Dictionary\")\n"
                                    "d.Add 1, d : h.Add 1, d : h.Add 2, \"two\"\n"));
    }
    EXPECT_EQ(hosts->count(), 2);
}

INSTANTIATE_TEST_SUITE_P(Scripts, CyclesFreed, testing::ValuesIn(kCycleRows),
                         [](const testing::TestParamInfo<CycleRow>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
