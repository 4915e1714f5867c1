// SPDX-License-Identifier: GPL-3.0-or-later
#include "builtin_call.h"
#include "test_support.h"

namespace rv::vbs {
namespace {

using namespace test;

TEST(ArrayBuiltins, ArraySplitJoinFilterBounds) {
    expectCalls({
        {"Array", {I(1), S("a"), kNull}, "Variant(1|a|Null)"},
        {"Array", {}, "Variant()"},
        {"UBound", {Arr({})}, "Long -1"},
        {"UBound", {Arr({I(1), I(2)})}, "Long 1"},
        {"LBound", {Arr({I(1)})}, "Long 0"},
        {"UBound", {Arr({I(1)}), I(2)}, "error 9"},
        {"UBound", {S("abc")}, "error 13"},
        {"UBound", {kNull}, "error 13"},
        {"Split", {S("a b  c")}, "Variant(a|b||c)"},
        {"Split", {S("a,b,c"), S(","), I(2)}, "Variant(a|b,c)"},
        {"Split", {S("aXbxc"), S("x"), I(-1), I(1)}, "Variant(a|b|c)"},
        {"Split", {S("aXbxc"), S("x")}, "Variant(aXb|c)"},
        {"Split", {S("")}, "Variant()"},
        {"Split", {S("abc"), S("")}, "Variant(abc)"},
        {"Split", {S("a b"), S(" "), I(0)}, "Variant()"},
        {"Split", {kNull}, "error 94"},
        {"Join", {Arr({I(1), S("b"), D(2.5)})}, "String 1 b 2.5"},
        {"Join", {Arr({S("a"), S("b")}), S("")}, "String ab"},
        {"Join", {Arr({})}, "String "},
        {"Join", {S("abc")}, "error 13"},
        {"Join", {Arr({S("a"), kEmpty, I(3)}), S("--")}, "String a----3"},
        {"Join", {Arr({S("a"), kNull})}, "error 13"},
        {"Filter", {Arr({S("apple"), S("Banana"), S("cherry")}), S("an")}, "Variant(Banana)"},
        {"Filter",
         {Arr({S("apple"), S("Banana")}), S("A"), B(true), I(1)},
         "Variant(apple|Banana)"},
        {"Filter", {Arr({S("apple"), S("Banana")}), S("a"), B(false)}, "Variant()"},
        {"Filter", {Arr({S("apple"), S("pear")}), S("x"), B(false)}, "Variant(apple|pear)"},
        {"Filter", {S("abc"), S("a")}, "error 13"},
        {"Filter", {kNull, S("a")}, "error 94"},
    });
}

TEST(TypeBuiltins, ChecksAndNames) {
    const LocaleGuard us(1033);
    expectCalls({
        {"IsNumeric", {S(" 1e3 ")}, "Boolean True"},
        {"IsNumeric", {S("abc")}, "Boolean False"},
        {"IsNumeric", {kEmpty}, "Boolean True"},
        {"IsNumeric", {kNull}, "Boolean False"},
        {"IsNumeric", {B(true)}, "Boolean True"},
        {"IsNumeric", {Dt(1)}, "Boolean False"},
        {"IsNumeric", {Arr({})}, "Boolean False"},
        {"IsDate", {S("1/2/2020")}, "Boolean True"},
        {"IsDate", {S("2/30/2020")}, "Boolean False"},
        {"IsDate", {D(1)}, "Boolean False"},
        {"IsDate", {Dt(1)}, "Boolean True"},
        {"IsEmpty", {kEmpty}, "Boolean True"},
        {"IsEmpty", {S("")}, "Boolean False"},
        {"IsNull", {kNull}, "Boolean True"},
        {"IsArray", {Arr({})}, "Boolean True"},
        {"IsObject", {Variant::nothing()}, "Boolean True"},
        {"IsObject", {I(1)}, "Boolean False"},
        {"TypeName", {I(1)}, "String Integer"},
        {"TypeName", {Cur(1)}, "String Currency"},
        {"TypeName", {Variant::byte(1)}, "String Byte"},
        {"TypeName", {Arr({})}, "String Variant()"},
        {"TypeName", {Variant::nothing()}, "String Nothing"},
        {"TypeName", {kNull}, "String Null"},
        {"TypeName", {Variant::missing()}, "String Error"},
        {"VarType", {Arr({})}, "Integer 8204"},
        {"VarType", {S("")}, "Integer 8"},
        {"VarType", {Variant::nothing()}, "Integer 9"},
        {"VarType", {Variant::single(1)}, "Integer 4"},
    });
}

TEST(TypeBuiltins, ObjectsAnswerThroughTheirDefaultValue) {
    TestContext ctx;
    const Variant dictionary(ctx.createObject(QStringLiteral("Scripting.Dictionary")));
    const Variant regExp(ctx.createObject(QStringLiteral("VBScript.RegExp")));
    EXPECT_EQ(call(ctx, "TypeName", {dictionary}), "String Dictionary");
    EXPECT_EQ(call(ctx, "TypeName", {regExp}), "String IRegExp2");
    EXPECT_EQ(call(ctx, "VarType", {regExp}), "Integer 9");
    EXPECT_EQ(call(ctx, "IsObject", {dictionary}), "Boolean True");
    EXPECT_EQ(call(ctx, "IsNumeric", {regExp}), "Boolean False");
}

TEST(Constants, HaveTheirDocumentedValues) {
    const BuiltinRegistry& r = BuiltinRegistry::standard();
    const std::pair<const char*, const char*> cases[] = {
        {"vbCrLf", "String \r\n"},           {"VBNEWLINE", "String \r\n"},
        {"vbTextCompare", "Integer 1"},      {"vbSaturday", "Integer 7"},
        {"vbFirstFullWeek", "Integer 3"},    {"vbShortTime", "Integer 4"},
        {"vbUseDefault", "Integer -2"},      {"vbObjectError", "Long -2147221504"},
        {"vbYesNoCancel", "Integer 3"},      {"vbExclamation", "Integer 48"},
        {"vbDefaultButton3", "Integer 512"}, {"vbNo", "Integer 7"},
        {"vbArray", "Integer 8192"},         {"vbByte", "Integer 17"},
        {"vbMagenta", "Long 16711935"},      {"vbNullString", "String "},
    };
    for (const auto& [name, expected] : cases) {
        const Variant* value = r.constant(QString::fromLatin1(name));
        ASSERT_NE(value, nullptr) << name;
        EXPECT_EQ(describeValue(*value).toStdString(), expected) << name;
    }
    EXPECT_EQ(r.constant(QStringLiteral("vbNullChar"))->toString(), QString(QChar(0)));
}

} // namespace
} // namespace rv::vbs
