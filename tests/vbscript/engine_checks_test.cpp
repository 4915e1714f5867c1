// SPDX-License-Identifier: GPL-3.0-or-later
// The engine as a host sees it: where compile and run-time errors are reported (number, line
// from 1, column from 0), what names a host's objects and global members answer to, and how
// Execute and Eval see the scope they run in. Each row is a small script and what Windows'
// engine reports for it.

#include "vbscript/script_host.h"

#include <gtest/gtest.h>

using namespace rv::vbs;

namespace {

struct Placed {
    const char* code;
    int number;
    int line;
    int column;
};

// A host error with a failure code, raised by the harness's fail().
constexpr std::int32_t kHostFailure = std::int32_t(0x80001234u);

// An object that offers no calls (an automation object without a dispatch interface).
class OpaqueObject final : public Dispatch {
public:
    bool answersCalls() const noexcept override { return false; }
};

// Global members a host offers: fail(code) raises a host error; value is a property that
// records what was put into it and how (Let or Set); seen(x) tells how x arrives; wide gives
// a value of a type scripts cannot hold; opaque an object without calls.
class HostGlobals final : public DispatchObject {
public:
    HostGlobals() : DispatchObject(members()) {}
    int calls = 0;
    QString lastPut;

private:
    Ref<OpaqueObject> opaque_ = makeRef<OpaqueObject>();

    static HostGlobals& self(DispatchObject& o) { return static_cast<HostGlobals&>(o); }
    static const MemberTable& members() {
        static const MemberTable table = [] {
            MemberTable t(QStringLiteral("Globals"));
            t.method(QStringLiteral("fail"), [](DispatchObject&, Args a) -> Variant {
                throw ScriptError(a[0].toLong(), QStringLiteral("host failure"));
            });
            // How the host sees its argument: the subtype number, "declared" for a variable
            // Dim declared an array, '*' when passed by reference.
            t.method(QStringLiteral("seen"), [](DispatchObject&, Args a) {
                return Variant(QString::number(a[0].varType()) +
                               (a[0].isDeclaredArray() ? QStringLiteral(" declared") : QString()) +
                               (a.isReference(0) ? QStringLiteral("*") : QString()));
            });
            t.method(QStringLiteral("wide"),
                     [](DispatchObject&, Args) { return Variant::unsupported(); });
            t.method(QStringLiteral("opaque"), [](DispatchObject& o, Args) {
                return Variant(Ref<Dispatch>(self(o).opaque_));
            });
            t.method(QStringLiteral("called"), [](DispatchObject& o, Args) {
                ++self(o).calls;
                return Variant();
            });
            t.property(
                QStringLiteral("value"), [](DispatchObject&, Args) { return Variant(1); },
                [](DispatchObject& o, Args, const Variant& v) {
                    self(o).lastPut = v.isObject() ? QStringLiteral("object")
                                                   : QStringLiteral("value ") + v.toString();
                });
            return t;
        }();
        return table;
    }
};

// Each script runs in a host of its own, with the globals above.
class EngineChecks : public testing::Test {
protected:
    Ref<HostGlobals> globals = makeRef<HostGlobals>();
    ScriptErrorInfo lastError;

    // Runs a script; the error it ends with (number 0 when it runs through) is returned and
    // `r`, when the script set it, is left in result.
    ScriptErrorInfo run(const char* code, QString* result = nullptr) {
        ScriptHost host;
        host.setTimeout(ScriptHost::kNoTimeout);
        host.addObject(QStringLiteral("host"), globals, true);
        try {
            host.addCode(QString::fromUtf8(code));
            if (result)
                *result = host.eval(QStringLiteral("r")).toString();
        } catch (const ScriptHostError&) {
            return host.error();
        }
        return ScriptErrorInfo();
    }
    void expectPlaced(const Placed& row) {
        const ScriptErrorInfo e = run(row.code);
        EXPECT_EQ(
            QStringLiteral("%1 %2:%3").arg(e.number).arg(e.line).arg(e.column).toStdString(),
            QStringLiteral("%1 %2:%3").arg(row.number).arg(row.line).arg(row.column).toStdString())
            << row.code;
    }
};

TEST_F(EngineChecks, CompileErrorsArePlacedWhereTheyAre) {
    const Placed rows[] = {
        {"While y\n  y = 1 Wend\n", 1025, 2, 8},                   // Wend likewise
        {"Do Until y\n  y = 2 Loop\n", 1025, 2, 8},                // Loop likewise
        {"InStr(\"ab\", \"b\")", 1044, 1, 16},                     // a call statement in ()
        {"y = \"open\n", 1033, 1, 9},                              // unterminated string
        {"If y Then\ny = 1\n", 1014, 3, 0},                        // missing End
        {"Dim Then\n", 1010, 1, 4},                                // a reserved word as name
        {"y = $bad\n", 1032, 1, 4},                                // invalid character
        {"Sub s)\nEnd Sub\n", 1005, 1, 5},                         // expected (
        {"Const c\n", 1011, 1, 7},                                 // expected =
        {"For i = 1 y 5\nNext\n", 1013, 1, 10},                    // expected To
        {"If y\nEnd If\n", 1017, 1, 4},                            // expected Then
        {"While y\ny = 1\n", 1018, 3, 0},                          // expected Wend
        {"Do\ny = 1\n", 1019, 3, 0},                               // expected Loop
        {"For 5 = 1 To 2 : Next\n", 1010, 1, 4},                   // a loop variable is a name
        {"Dim x\nFor x.y = 1 To 3\nNext\n", 1040, 2, 8},           // ... not a member
        {"Dim x\nFor Each x(0) In Array(1)\nNext\n", 1040, 2, 14}, // ... nor an element
        {"Dim a\nDim b, a\n", 1041, 2, 7},                         // a second Dim of a name
        {"Const x = 1 + \"a\"\n", 1045, 1, 17},                    // a Const is a literal
        // an end keyword after a statement on a body line
        {"If 0 > 1 Then\n    x = 0 End If\n", 1042, 2, 10},
        {"If False Then\n    x = 0\nElseIf True Then\n    x = 1 End If\n", 1042, 4, 10},
        {"If False Then\n    x = 0\nElse End If\n", 1024, 3, 5},
        {"While False\n    x = 0 End While\n", 1024, 2, 10},
        {"Select Case 42\n    Case 42\n        x = True End Select\n", 1042, 3, 17},
        {"Class C End Class", 1024, 1, 8},
        {"Class C _\nEnd Class", 1024, 2, 0},
    };
    for (const Placed& row : rows)
        expectPlaced(row);
}

// A name declared twice at module level is reported at its second declaration.
TEST_F(EngineChecks, RedefinedNamesArePlacedAtTheSecondDeclaration) {
    const Placed rows[] = {
        {"Dim a\nDim a\n", 1041, 2, 4},
        {"Dim s\nSub S\nEnd Sub\n", 1041, 2, 4},
        {"Const X = 1\nConst X = 2\n", 1041, 2, 6},
        {"Const C = 1, C = 2\n", 1041, 1, 13},
        {"Const D = 1\nDim D\n", 1041, 2, 4},
        {"Dim E\nConst E = 1\n", 1041, 2, 6},
        {"Const F = 1\nSub F()\nEnd Sub\n", 1041, 2, 4},
        {"Const H = 1\nFunction H()\nEnd Function\n", 1041, 2, 9},
        {"Sub I()\nEnd Sub\nConst I = 1\n", 1041, 3, 6},
        {"Sub J()\nEnd Sub\nDim J\n", 1041, 3, 4},
        {"Const K = 1\nClass K\nEnd Class\n", 1041, 2, 6},
        {"Dim L\nClass L\nEnd Class\n", 1041, 2, 6},
        {"Sub M()\nEnd Sub\nClass M\nEnd Class\n", 1041, 3, 6},
    };
    for (const Placed& row : rows)
        expectPlaced(row);
}

TEST_F(EngineChecks, RunTimeErrorsArePlacedAtTheirStatement) {
    const Placed rows[] = {
        // a continued statement is placed at its first line
        {"\n\n  CLng _\n   fail(&h80001234&)", kHostFailure, 3, 2},
        {"Dim v\nIf True Then fail(&h80001234&)", kHostFailure, 2, 13}, // after Then
        {"Dim v\nIf v = fail(&h80001234&) Then v = 1", kHostFailure, 2, 0},
        {"Sub P\n  Dim v\n  If v = fail(&h80001234&) Then v = 1\nEnd Sub\nP\n", kHostFailure, 3, 2},
        {"Do\n  v = 1\nLoop Until fail(&h80001234&)\n", kHostFailure, 3, 0},
        {"\n  Select Case 3\n  Case 1\n  Case fail(&h80001234&)\n  End Select\n", kHostFailure, 2,
         2}, // a failing Case is placed at its Select
        {"If False Then\n v = 1\n ElseIf fail(&h80001234&) Then\n v = 2\nEnd If\n", kHostFailure, 3,
         1},
    };
    for (const Placed& row : rows)
        expectPlaced(row);
}

TEST_F(EngineChecks, HostGlobalsAnswerToEveryForm) {
    for (const char* call :
         {"called", "called()", "Call called", "host.called()", "HOST.Called()"}) {
        globals->calls = 0;
        EXPECT_EQ(run(call).number, 0) << call;
        EXPECT_EQ(globals->calls, 1) << call;
    }
    // Under Option Explicit a host's global property needs no Dim; Let and Set reach it.
    const std::pair<const char*, const char*> puts[] = {
        {"Option Explicit\nvalue = 3", "value 3"},
        {"Option Explicit\nvalue() = 4", "value 4"},
        {"Option Explicit\nhost.value = 5", "value 5"},
        {"Option Explicit\nSet value = host", "object"},
        {"Option Explicit\nSet host.value = host", "object"},
    };
    for (const auto& [code, put] : puts) {
        globals->lastPut.clear();
        EXPECT_EQ(run(code).number, 0) << code;
        EXPECT_EQ(globals->lastPut, QString::fromUtf8(put)) << code;
    }
    // A built-in function comes before a host member of the same name.
    EXPECT_EQ(run("InputBox.value = 1").number, 450);
}

TEST_F(EngineChecks, ExecuteAndEvalSeeTheScopeTheyRunIn) {
    const std::pair<const char*, const char*> rows[] = {
        // Execute in a procedure reaches its locals; a Dim there is the procedure's
        {"Function F\n Dim a : a = 1\n Execute \"a = a + 1 : Dim b : b = 5\"\n F = a & b\n"
         "End Function\nr = F()",
         "25"},
        // ExecuteGlobal works at module level even from a procedure
        {"Sub G\n Dim a : a = 9\n ExecuteGlobal \"a = 3\"\nEnd Sub\nG\nr = a", "3"},
        // Eval sees the procedure's locals and Me's members
        {"Class K\n Public m\n Function Show\n  Dim l : l = 2 : m = 3\n  Show = Eval(\"l * m\")\n"
         " End Function\nEnd Class\nSet obj = New K\nr = obj.Show()",
         "6"},
        // Option Explicit of an Execute text holds for that text only
        {"On Error Resume Next\nExecute \"Option Explicit : undeclared = 1\"\nr = Err.Number",
         "500"},
        {"ExecuteGlobal \"Option Explicit\"\nlater = 1\nr = later", "1"},
        // a later unit may Dim a variable again, but not make it a Const
        {"Dim v\nExecuteGlobal \"Dim v : v = 2\"\nr = v", "2"},
        {"Dim v\nOn Error Resume Next\nExecuteGlobal \"Const v = 1\"\nr = Err.Number", "1041"},
        // ... nor Dim again a variable it declared as an array (a scalar may become one)
        {"Dim a(2), s\nOn Error Resume Next\nExecuteGlobal \"Dim a()\"\nr = Err.Number\n"
         "Err.Clear\nExecuteGlobal \"Dim s(1)\"\nr = r & Err.Number & UBound(s)",
         "1301"},
    };
    for (const auto& [code, result] : rows) {
        QString r;
        EXPECT_EQ(run(code, &r).number, 0) << code;
        EXPECT_EQ(r.toStdString(), result) << code;
    }
}

// A variable Dim declared an array reaches a host by reference as such; a copy of its value
// does not, nor does a slot the variable's procedure has left.
TEST_F(EngineChecks, DeclaredArraysReachTheHostAsDeclared) {
    const std::pair<const char*, const char*> rows[] = {
        {"Dim a(3)\nr = seen(a)", "8204 declared*"},
        {"Dim a()\nr = seen(a)", "8204 declared*"},
        {"Dim a()\nReDim a(4)\nr = seen(a)", "8204 declared*"},
        {"Dim a(1)\nr = seen((a))", "8204"},
        {"x = Array(Array(1, Nothing))\nr = seen(x(0)(1)) & seen(x(0))", "9*8204*"},
        {"Dim a(1), b\nb = a\na(0) = 1\nr = seen(a) & seen(b)", "8204 declared*8204*"},
        {"Dim a()\nReDim a(2)\nErase a\nr = seen(a)", "8204 declared*"},
        {"ReDim a(1)\nr = seen(a)", "8204*"},
        {"Dim r\nSub S(p)\n r = seen(p)\nEnd Sub\nDim a(1)\nS a", "8204 declared*"},
        {"Dim r\nSub S(ByVal p)\n r = seen(p)\nEnd Sub\nDim a(1)\nS a", "8204*"},
        {"Dim r\nSub S\n Dim l(2)\n r = seen(l)\nEnd Sub\nS", "8204 declared*"},
        {"Dim r\nSub A\n Dim l(2)\nEnd Sub\nSub B\n Dim m : m = Array(1) : r = seen(m)\nEnd "
         "Sub\nA\nB",
         "8204*"},
        {"Class C\n Dim f(1)\n Function G\n  G = seen(f)\n End Function\nEnd Class\n"
         "Set o = New C\nr = o.G() & \",\" & seen(o.f)",
         "8204 declared*,8204"},
    };
    for (const auto& [code, result] : rows) {
        QString r;
        EXPECT_EQ(run(code, &r).number, 0) << code;
        EXPECT_EQ(r.toStdString(), result) << code;
    }
}

// A value of a type scripts cannot hold is refused where it arrives (458); an object without
// calls is held, passed on and compared like any other.
TEST_F(EngineChecks, HostValuesScriptsCannotUse) {
    const std::pair<const char*, const char*> rows[] = {
        {"On Error Resume Next\nx = wide\nr = Err.Number & \",\" & IsEmpty(x)", "458,True"},
        {"On Error Resume Next\nb = (\"5\" = host.wide)\nr = Err.Number", "458"},
        {"On Error Resume Next\nb = CLng(host.wide) + 1\nr = Err.Number", "458"},
        {"Set o = opaque\nSet p = o\nr = VarType(o) & (p Is opaque) & seen(o) & seen(opaque)",
         "13True13*13"},
    };
    for (const auto& [code, result] : rows) {
        QString r;
        EXPECT_EQ(run(code, &r).number, 0) << code;
        EXPECT_EQ(r.toStdString(), result) << code;
    }
}

} // namespace
