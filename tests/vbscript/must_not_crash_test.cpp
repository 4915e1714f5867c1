// Scripts that once crashed the engine (by hand or found by fuzzing): each must end with a
// VBScript error or run to its end, in the normal and the sanitizer builds. Every new crashing
// input becomes a row here.

#include "vbscript/script_host.h"

#include <gtest/gtest.h>

#include <functional>

using namespace rv::vbs;

namespace {

constexpr int kAnyError = -1;

struct Row {
    const char* name;
    std::function<QString()> code;
    int number; // the error the run ends with; 0 when it runs to its end; kAnyError
    const char* result = nullptr; // when given: the value of `r` at the end, as a string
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
    host.setTimeout(ScriptHost::kNoTimeout);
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

} // namespace
