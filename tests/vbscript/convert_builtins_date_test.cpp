// SPDX-License-Identifier: GPL-3.0-or-later
#include "builtin_call.h"
#include "test_support.h"

#include "vbscript/date_serial.h"

namespace rv::vbs {
namespace {

using namespace test;

Variant at(int y, int m, int d, int h = 0, int n = 0, int s = 0) {
    return Dt(date::compose(date::daysFromCivil(y, m, d), h * 3600 + n * 60 + s));
}

TEST(DateBuiltins, SerialsValuesAndParts) {
    const LocaleGuard us(1033);
    expectCalls({
        {"DateSerial", {I(2020), I(14), I(0)}, "Date 1/31/2021"},
        {"DateSerial", {I(99), I(1), I(1)}, "Date 1/1/1999"},
        {"DateSerial", {I(10000), I(1), I(1)}, "error 5"},
        {"DateSerial", {kNull, I(1), I(1)}, "error 94"},
        {"DateSerial", {D(2020.5), I(1), I(1)}, "Date 1/1/2020"},
        {"TimeSerial", {I(25), I(-30), I(0)}, "Date 12/31/1899 12:30:00 AM"},
        {"TimeSerial", {I(14), I(5), I(9)}, "Date 2:05:09 PM"},
        {"DateValue", {S("1/2/2020 3:00 PM")}, "Date 1/2/2020"},
        {"DateValue", {kNull}, "error 94"},
        {"DateValue", {L(44000)}, "error 13"},
        {"TimeValue", {kNull}, "error 94"},
        {"DateValue", {S("x")}, "error 13"},
        {"TimeValue", {S("1/2/2020 3:00 PM")}, "Date 3:00:00 PM"},
        {"TimeValue", {at(1899, 12, 29, 6)}, "Date 6:00:00 AM"},
        {"Year", {at(2020, 5, 17, 13, 45, 30)}, "Integer 2020"},
        {"Month", {S("May 17, 2020")}, "Integer 5"},
        {"Day", {at(2020, 5, 17)}, "Integer 17"},
        {"Hour", {at(2020, 5, 17, 13, 45, 30)}, "Integer 13"},
        {"Minute", {at(2020, 5, 17, 13, 45, 30)}, "Integer 45"},
        {"Second", {at(2020, 5, 17, 13, 45, 30)}, "Integer 30"},
        {"Year", {kNull}, "Null"},
        {"Year", {kEmpty}, "Integer 1899"},
        {"Weekday", {at(2020, 5, 17)}, "Integer 1"},
        {"Weekday", {at(2020, 5, 17), I(2)}, "Integer 7"},
        {"Weekday", {at(2020, 5, 17), I(8)}, "error 5"},
    });
}

TEST(DateBuiltins, ArithmeticWithIntervals) {
    const LocaleGuard us(1033);
    expectCalls({
        {"DateAdd", {S("m"), I(1), S("1/31/2020")}, "Date 2/29/2020"},
        {"DateAdd", {S("yyyy"), I(-1), at(2020, 2, 29, 12)}, "Date 2/28/2019 12:00:00 PM"},
        {"DateAdd", {S("h"), I(36), at(2020, 1, 1)}, "Date 1/2/2020 12:00:00 PM"},
        {"DateAdd", {S("x"), I(1), at(2020, 1, 1)}, "error 5"},
        {"DateAdd", {S("d"), I(1), kNull}, "Null"},
        {"DateAdd", {S("yyyy"), I(1), at(9999, 1, 1)}, "error 5"},
        {"DateDiff", {S("d"), S("1/1/2020"), S("3/1/2020")}, "Long 60"},
        {"DateDiff", {S("yyyy"), S("12/31/2019"), S("1/1/2020")}, "Long 1"},
        {"DateDiff", {S("ww"), at(2020, 1, 4), at(2020, 1, 5), I(1)}, "Long 1"},
        {"DateDiff", {S("ww"), at(2020, 1, 4), at(2020, 1, 5), I(2)}, "Long 0"},
        {"DateDiff", {S("s"), at(100, 1, 1), at(9999, 1, 1)}, "error 6"},
        {"DateDiff", {S("d"), kNull, at(2020, 1, 1)}, "Null"},
        {"DateDiff", {S("d"), at(2020, 1, 1), at(2020, 1, 1), I(9)}, "error 5"},
        {"DatePart", {S("q"), at(2020, 8, 1)}, "Integer 3"},
        {"DatePart", {S("y"), at(2020, 12, 31)}, "Integer 366"},
        {"DatePart", {S("ww"), at(2021, 1, 1), I(2), I(2)}, "Integer 53"},
        {"DatePart", {S("w"), at(2020, 5, 17), I(2)}, "Integer 7"},
        {"DatePart", {S("ww"), at(2021, 1, 1), I(2), I(4)}, "error 5"},
    });
}

TEST(DateBuiltins, NamesFollowTheLocale) {
    const LocaleGuard us(1033);
    expectCalls({
        {"MonthName", {I(2)}, "String February"},
        {"MonthName", {I(2), B(true)}, "String Feb"},
        {"MonthName", {I(13)}, "error 5"},
        {"WeekdayName", {I(1)}, "String Sunday"},
        {"WeekdayName", {I(1), B(true), I(2)}, "String Mon"},
        {"WeekdayName", {I(7), B(false), I(3)}, "String Monday"},
        {"WeekdayName", {I(0)}, "error 5"},
    });
    const LocaleGuard de(1031);
    expectCalls({
        {"MonthName", {I(3)}, "String M\u00e4rz"},
        {"WeekdayName", {I(1)}, "String Montag"}, // the locale's week starts on Monday
    });
}

TEST(DateBuiltins, ClockFunctionsGiveTheirSubtypes) {
    TestContext ctx;
    EXPECT_TRUE(call(ctx, "Now", {}).startsWith("Date "));
    EXPECT_TRUE(call(ctx, "Timer", {}).startsWith("Single "));
    const QString today = call(ctx, "Date", {});
    EXPECT_TRUE(today.startsWith("Date ") && !today.contains(':')) << today.toStdString();
}

TEST(FormatBuiltins, OptionalArgumentsAndNamedFormats) {
    const LocaleGuard us(1033);
    expectCalls({
        {"FormatNumber", {D(-1234.567)}, "String -1,234.57"},
        {"FormatNumber", {D(-1234.567), I(1), I(-2), I(-1), I(0)}, "String (1234.6)"},
        {"FormatNumber", {D(0.5), I(0)}, "String 1"},
        {"FormatNumber", {S("abc")}, "error 13"},
        {"FormatNumber", {D(1), I(-3)}, "error 5"},
        {"FormatCurrency", {D(-5)}, "String ($5.00)"},
        {"FormatPercent", {D(0.1234), I(1)}, "String 12.3%"},
        {"FormatDateTime", {at(2020, 1, 2, 18, 5, 0)}, "String 1/2/2020 6:05:00 PM"},
        {"FormatDateTime", {at(2020, 1, 2, 18, 5, 0), I(1)}, "String Thursday, January 2, 2020"},
        {"FormatDateTime", {at(2020, 1, 2, 18, 5, 0), I(4)}, "String 18:05"},
        {"FormatDateTime", {at(2020, 1, 2), I(5)}, "error 5"},
    });
}

TEST(LocaleBuiltins, SetLocaleTakesNumbersAndNames) {
    const LocaleGuard us(1033);
    expectCalls({
        {"GetLocale", {}, "Long 1033"},
        {"SetLocale", {L(1031)}, "Long 1033"},
        {"CStr", {D(1.5)}, "String 1,5"},
        {"SetLocale", {S("en-gb")}, "Long 1031"},
        {"GetLocale", {}, "Long 2057"},
        {"SetLocale", {L(99999)}, "error 447"},
        {"SetLocale", {S("xx-yy")}, "error 5"},
        {"GetLocale", {}, "Long 2057"},
    });
}

} // namespace
} // namespace rv::vbs
