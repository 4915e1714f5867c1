// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_generator.h"

#include <QStringList>

#include <initializer_list>

namespace rv::vbs::fuzz {

namespace {

class Generator {
public:
    Generator(const std::uint8_t* choices, std::size_t size) : in_(choices), size_(size) {}

    QString program() {
        line(QStringLiteral("Class K"));
        line(QStringLiteral("  Public a, b, arr()"));
        line(QStringLiteral("  Private Sub Class_Terminate : t = t + 1 : End Sub"));
        line(QStringLiteral("  Public Function M(x) : M = x : ") + simpleStatement() +
             QStringLiteral(" : End Function"));
        line(QStringLiteral("  Public Property Get P : Set P = Me : End Property"));
        line(QStringLiteral("  Public Property Let Q(v) : a = v : End Property"));
        line(QStringLiteral("End Class"));
        line(QStringLiteral("Dim arr() : ReDim arr(3)"));
        line(QStringLiteral("Set d = CreateObject(\"Scripting.Dictionary\")"));
        line(QStringLiteral("Set re = New RegExp"));
        line(QStringLiteral("Set o = New K"));
        for (int i = 0; i < 3; ++i)
            procedure(i);
        while (!done() && text_.size() < 20000)
            statement(0);
        return text_;
    }

private:
    const std::uint8_t* in_;
    std::size_t size_;
    std::size_t at_ = 0;
    QString text_;

    bool done() const { return at_ >= size_; }
    int choose(int count) { return done() ? 0 : in_[at_++] % count; }
    QString pick(std::initializer_list<const char*> options) {
        const int n = choose(int(options.size()));
        return QString::fromUtf8(options.begin()[n]);
    }
    void line(const QString& s) { text_ += s + QLatin1Char('\n'); }
    // Joins parts made in the order written (the elements of a braced list are evaluated in
    // order; the operands of + are not), so that an input means the same program whichever
    // compiler built the generator: the fuzzer's clang or the tests' GCC.
    static QString seq(std::initializer_list<QString> parts) {
        QString joined;
        for (const QString& part : parts)
            joined += part;
        return joined;
    }

    QString variable() { return pick({"x", "y", "i", "e", "arr", "d", "o", "re", "s", "t"}); }
    QString literal() {
        return pick({"0", "1", "-1", "2147483647", "-32768", "1.5", "1E308", "\"ab\"", "\"\"",
                     "Empty", "Null", "Nothing", "True", "#2001-02-03#", "&HFFFF", "CCur(3.5)",
                     "CByte(7)", "Array(1, \"x\", Array())"});
    }

    QString expression(int depth) {
        if (depth > 3)
            return choose(2) ? literal() : variable();
        switch (choose(12)) {
        case 0:
            return literal();
        case 1:
            return variable();
        case 2:
            return seq({expression(depth + 1),
                        pick({" + ", " - ", " * ", " / ", " \\ ", " Mod ", " & ", " = ", " < ",
                              " And ", " Or ", " Xor ", " Is ", " ^ "}),
                        expression(depth + 1)});
        case 3:
            return seq({pick({"Not ", "-"}), expression(depth + 1)});
        case 4:
            return seq(
                {pick({"Len",     "CStr",     "CLng",  "CDbl",  "UBound",   "LBound", "IsArray",
                       "VarType", "TypeName", "Join",  "Split", "Abs",      "Int",    "Hex",
                       "CDate",   "Trim",     "UCase", "Eval",  "IsObject", "Sgn"}),
                 QStringLiteral("("), expression(depth + 1), QStringLiteral(")")});
        case 5:
            return seq({pick({"Mid(", "InStr(", "Left(", "String(", "Replace(", "Filter(",
                              "DateAdd(\"d\", "}),
                        expression(depth + 1), QStringLiteral(", "), expression(depth + 1),
                        QStringLiteral(")")});
        case 6:
            return QStringLiteral("arr(") + expression(depth + 1) + QLatin1Char(')');
        case 7:
            return seq({pick({"d.Item(", "d.Exists(", "o.M(", "P", "re.Test(",
                              "re.Replace(\"abc\", ", "F0(", "F1(", "F2(", "re.Execute("}),
                        expression(depth + 1), QStringLiteral(")")});
        case 8:
            return pick({"d.Count", "d.Keys", "d.Items", "o.P.a", "o.arr", "New K",
                         "Array(arr, d, o)", "re.Pattern", "o.P.P.b"});
        case 9:
            return QLatin1Char('(') + expression(depth + 1) + QLatin1Char(')');
        case 10:
            return QStringLiteral("IIf(") + expression(depth + 1) + QStringLiteral(", 1, 2)");
        default:
            return pick({"GetRef(\"F0\")", "Err.Number", "Err.Description", "Timer > 0", "Chr(65)",
                         "ScriptEngine"});
        }
    }

    QString pattern() {
        return pick({"\"a+b*\"", "\"(a|b)*c\"", "\"^\\s+$\"", "\"(?:x(y))+\"", "\"[a-z\"",
                     "\"\\\\b\\\\w+\\\\b\"", "\"(((a)))\"", "\"a{2,3}?\"", "\"\""});
    }

    QString simpleStatement() {
        switch (choose(16)) {
        case 0:
            return seq({variable(), QStringLiteral(" = "), expression(0)});
        case 1:
            return seq({QStringLiteral("Set "), variable(), QStringLiteral(" = "),
                        pick({"New K", "Nothing", "d", "o.P", "re",
                              "CreateObject(\"Scripting.Dictionary\")"})});
        case 2:
            return seq({pick({"ReDim arr(", "ReDim Preserve arr(", "ReDim o.arr("}), expression(2),
                        QStringLiteral(")")});
        case 3:
            return pick(
                {"Erase arr", "Erase o.arr", "arr = Empty", "d.RemoveAll", "Set o = Nothing"});
        case 4:
            return pick({"On Error Resume Next", "On Error GoTo 0", "Err.Clear", "Err.Raise 5",
                         "Err.Raise 1000 + i"});
        case 5:
            return seq({pick({"Execute \"", "ExecuteGlobal \""}),
                        pick({"Erase arr", "x = x + 1", "Dim z : z = 1", "ReDim arr(2)",
                              "Sub F9 : Erase arr : End Sub", "Set o = New K",
                              "Function F0(x) : F0 = x : End Function"}),
                        QStringLiteral("\"")});
        case 6:
            return seq({pick({"d.Add ", "d.Item(", "d("}), expression(1), pick({", ", ") = "}),
                        expression(1)});
        case 7:
            return QStringLiteral("re.Pattern = ") + pattern();
        case 8:
            return pick({"re.Global = True", "re.IgnoreCase = True", "Set m = re.Execute(s)",
                         "For Each mm In re.Execute(\"aabc\") : x = mm.Value : Next"});
        case 9:
            return seq({pick({"F0 ", "Call F1(", "S0 ", "Call S1("}), expression(1),
                        choose(2) ? QStringLiteral(")") : QString()});
        case 10:
            return QStringLiteral("o.a = ") + expression(1);
        case 11:
            return seq(
                {QStringLiteral("arr("), expression(2), QStringLiteral(") = "), expression(1)});
        case 12:
            return seq({QStringLiteral("x = "), pick({"Split(", "Join(", "Filter(arr, "}),
                        expression(2), QStringLiteral(")")});
        case 13:
            return pick({"o.Q = 1", "Set o.a = o", "Set o.b = New K", "o.P.a = d"});
        case 14:
            return pick({"Exit For", "Exit Do", "Exit Sub", "Exit Function"});
        default:
            return QStringLiteral("s = s & ") + expression(1);
        }
    }

    void statement(int depth) {
        const QString indent(2 * depth, QLatin1Char(' '));
        if (depth > 3) {
            line(indent + simpleStatement());
            return;
        }
        switch (choose(10)) {
        case 0:
            line(indent + QStringLiteral("If ") + expression(1) + QStringLiteral(" Then"));
            body(depth);
            if (choose(2)) {
                line(indent + QStringLiteral("Else"));
                body(depth);
            }
            line(indent + QStringLiteral("End If"));
            break;
        case 1:
            line(seq({indent, QStringLiteral("For i = "), expression(2), QStringLiteral(" To "),
                      expression(2), choose(2) ? QStringLiteral(" Step -1") : QString()}));
            body(depth);
            line(indent + QStringLiteral("Next"));
            break;
        case 2:
            line(indent + QStringLiteral("For Each e In ") +
                 pick({"arr", "d", "d.Keys", "o.arr", "x", "Array(arr, 1)", "re.Execute(s)"}));
            body(depth);
            line(indent + QStringLiteral("Next"));
            break;
        case 3:
            line(indent + QStringLiteral("Do While ") + expression(1));
            body(depth);
            line(indent + QStringLiteral("Loop"));
            break;
        case 4:
            line(indent + QStringLiteral("With ") + pick({"o", "d", "re", "o.P", "New K"}));
            body(depth);
            line(indent + QStringLiteral("End With"));
            break;
        case 5:
            line(indent + QStringLiteral("Select Case ") + expression(1));
            line(indent + QStringLiteral("Case 1, ") + expression(2));
            body(depth);
            line(indent + QStringLiteral("Case Else"));
            body(depth);
            line(indent + QStringLiteral("End Select"));
            break;
        default:
            line(indent + simpleStatement());
        }
    }

    void body(int depth) {
        const int n = choose(4);
        for (int i = 0; i < n; ++i)
            statement(depth + 1);
    }

    void procedure(int index) {
        const bool function = choose(2);
        const QString kind = function ? QStringLiteral("Function") : QStringLiteral("Sub");
        const QString name =
            (function ? QStringLiteral("F") : QStringLiteral("S")) + QString::number(index);
        line(kind + QLatin1Char(' ') + name + pick({"(x)", "(ByVal x)", "(ByRef x)"}));
        if (choose(2))
            line(QStringLiteral("  On Error Resume Next"));
        line(QStringLiteral("  Dim arr() : ReDim arr(2)"));
        body(0);
        if (function)
            line(QStringLiteral("  ") + name + QStringLiteral(" = ") + expression(1));
        line(QStringLiteral("End ") + kind);
        // The other kind under the same index, so that every name the statements call exists.
        const QString other = function ? QStringLiteral("Sub S") : QStringLiteral("Function F");
        line(other + QString::number(index) + QStringLiteral("(x) : x = x : End ") +
             other.section(QLatin1Char(' '), 0, 0));
    }
};

} // namespace

QString generateProgram(const std::uint8_t* choices, std::size_t size) {
    return Generator(choices, size).program();
}

} // namespace rv::vbs::fuzz
