// SPDX-License-Identifier: GPL-3.0-or-later
#include "builtin_call.h"
#include "test_support.h"

#include "vbscript/builtins_math.h"

namespace rv::vbs {
namespace {

using namespace test;

TEST(ConversionBuiltins, RangesRoundingAndNull) {
    const LocaleGuard us(1033);
    expectCalls({
        {"CInt", {D(2.5)}, "Integer 2"},
        {"CInt", {D(3.5)}, "Integer 4"},
        {"CInt", {S(" -1.5 ")}, "Integer -2"},
        {"CInt", {D(32767.5)}, "error 6"},
        {"CInt", {kEmpty}, "Integer 0"},
        {"CInt", {kNull}, "error 94"},
        {"CInt", {S("abc")}, "error 13"},
        {"CLng", {B(true)}, "Long -1"},
        {"CLng", {D(2147483647.5)}, "error 6"},
        {"CByte", {D(255.4)}, "Byte 255"},
        {"CByte", {I(-1)}, "error 6"},
        {"CBool", {S("true")}, "Boolean True"},
        {"CBool", {S("0")}, "Boolean False"},
        {"CBool", {S("yes")}, "error 13"},
        {"CCur", {S("1,234.56789")}, "Currency 1234.5679"},
        {"CDbl", {S("1e400")}, "error 6"},
        {"CDbl", {S("&HFF")}, "Double 255"},
        {"CSng", {D(1e39)}, "error 6"},
        {"CStr", {D(0.1)}, "String 0.1"},
        {"CStr", {kNull}, "error 94"},
        {"CDate", {S("1/2/2020")}, "Date 1/2/2020"},
        {"CDate", {D(1.5)}, "Date 12/31/1899 12:00:00 PM"},
        {"CDate", {S("nonsense")}, "error 13"},
        {"CDate", {D(3e6)}, "error 6"},
        {"Hex", {I(-1)}, "String FFFF"},
        {"Hex", {L(-1)}, "String FFFFFFFF"},
        {"Hex", {D(-1)}, "String FFFFFFFF"},
        {"Hex", {D(255.5)}, "String 100"},
        {"Hex", {kEmpty}, "String 0"},
        {"Hex", {kNull}, "Null"},
        {"Hex", {D(4294967296.0)}, "error 6"},
        {"Oct", {I(-1)}, "String 177777"},
        {"Oct", {I(8)}, "String 10"},
    });
}

TEST(MathBuiltins, SubtypesOverflowAndDomain) {
    expectCalls({
        {"Abs", {I(-5)}, "Integer 5"},
        {"Abs", {I(-32768)}, "Long 32768"},
        {"Abs", {S("-2.5")}, "Double 2.5"},
        {"Abs", {kNull}, "Null"},
        {"Abs", {kEmpty}, "Integer 0"},
        {"Abs", {B(true)}, "Integer 1"},
        {"Abs", {Cur(-1.5)}, "Currency 1.5"},
        {"Fix", {D(-2.5)}, "Double -2"},
        {"Int", {D(-2.5)}, "Double -3"},
        {"Int", {Cur(-2.5)}, "Currency -3"},
        {"Int", {Variant::single(2.7f)}, "Single 2"},
        {"Fix", {kNull}, "Null"},
        {"Round", {D(2.5)}, "Double 2"},
        {"Round", {D(-3.5)}, "Double -4"},
        {"Round", {D(1.2345), I(3)}, "Double 1.234"},
        {"Round", {Cur(2.345), I(2)}, "Currency 2.34"},
        {"Round", {Cur(2.355), I(2)}, "Currency 2.36"},
        {"Round", {I(7)}, "Integer 7"},
        {"Round", {S("2.5")}, "Double 2"},
        {"Round", {D(1.5), I(-1)}, "error 5"},
        {"Round", {kNull}, "Null"},
        {"Sgn", {D(-0.1)}, "Integer -1"},
        {"Sgn", {kEmpty}, "Integer 0"},
        {"Sgn", {kNull}, "error 94"},
        {"Sqr", {I(16)}, "Double 4"},
        {"Sqr", {I(-1)}, "error 5"},
        {"Log", {I(0)}, "error 5"},
        {"Exp", {I(1000)}, "error 6"},
        {"Atn", {I(0)}, "Double 0"},
        {"RGB", {I(1), I(2), I(3)}, "Long 197121"},
        {"RGB", {I(300), I(0), I(0)}, "Long 255"},
        {"RGB", {I(-1), I(0), I(0)}, "error 5"},
    });
}

TEST(MathBuiltins, RndFollowsItsArgumentRules) {
    TestContext ctx;
    EXPECT_EQ(call(ctx, "Rnd", {}), "Single 0.7055475");
    EXPECT_EQ(call(ctx, "Rnd", {I(1)}), "Single 0.533424");
    EXPECT_EQ(call(ctx, "Rnd", {I(0)}), "Single 0.533424");
    const QString first = call(ctx, "Rnd", {I(-3)});
    call(ctx, "Rnd", {});
    EXPECT_EQ(call(ctx, "Rnd", {I(-3)}), first);
    // Randomize (the statement) seeds the engine's generator.
    ctx.state<RandomGenerator>().seedFromNumber(-1);
    ctx.state<RandomGenerator>().randomize(7);
    const QString seeded = call(ctx, "Rnd", {});
    TestContext other;
    other.state<RandomGenerator>().seedFromNumber(-1);
    other.state<RandomGenerator>().randomize(7);
    EXPECT_EQ(call(other, "Rnd", {}), seeded);
}

} // namespace
} // namespace rv::vbs
