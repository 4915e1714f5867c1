// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbscript/convert.h"
#include "vbscript/date_serial.h"

#include "test_support.h"

#include <QDate>

#include <gtest/gtest.h>

namespace rv::vbs {
namespace {

using test::LocaleGuard;

double day(int y, int m, int d) {
    return static_cast<double>(date::daysFromCivil(y, m, d));
}

TEST(DateSerial, NormalisesOutOfRangePartsAndTwoDigitYears) {
    EXPECT_EQ(day(1899, 12, 30), 0);
    EXPECT_EQ(day(2020, 1, 1), 43831);
    const std::tuple<int, int, int, double> cases[] = {
        {2020, 13, 1, day(2021, 1, 1)},   {2020, 0, 1, day(2019, 12, 1)},
        {2020, 3, 0, day(2020, 2, 29)},   {2021, 3, 0, day(2021, 2, 28)},
        {2020, -13, 1, day(2018, 11, 1)}, {2020, 1, 366, day(2020, 12, 31)},
        {2020, 1, -1, day(2019, 12, 30)}, {20, 1, 1, day(2020, 1, 1)},
        {29, 12, 31, day(2029, 12, 31)},  {30, 1, 1, day(1930, 1, 1)},
        {99, 13, 1, day(2000, 1, 1)},     {100, 1, 1, -657434},
        {9999, 12, 31, 2958465},
    };
    for (const auto& [y, m, d, expected] : cases) {
        const auto value = date::serial(y, m, d);
        ASSERT_TRUE(value) << y << "-" << m << "-" << d;
        EXPECT_EQ(*value, expected) << y << "-" << m << "-" << d;
    }
    EXPECT_FALSE(date::serial(9999, 12, 32));
    EXPECT_FALSE(date::serial(100, 1, 0));
    EXPECT_FALSE(date::serial(10000, 1, 1));
}

TEST(DateSerial, DatesBeforeTheEpochKeepTheirTimeForward) {
    const date::Parts p = date::split(-1.25);
    EXPECT_EQ(std::tie(p.year, p.month, p.day, p.hour), std::make_tuple(1899, 12, 29, 6));
    EXPECT_EQ(date::toLinear(-1.25), -0.75);
    EXPECT_EQ(date::fromLinear(-0.75), -1.25);
    EXPECT_EQ(date::weekday(43831), 4); // 2020-01-01 was a Wednesday
    EXPECT_EQ(date::weekday(-1), 6);
    const date::Parts rounded = date::split(43831.0 + 86399.6 / 86400);
    EXPECT_EQ(std::tie(rounded.day, rounded.hour, rounded.second), std::make_tuple(2, 0, 0));
}

TEST(DateSerial, TimeSerialRollsOver) {
    EXPECT_DOUBLE_EQ(*date::timeSerial(25, 0, 0), 1 + 1.0 / 24);
    EXPECT_DOUBLE_EQ(*date::timeSerial(12, -30, 0), 11.5 / 24);
    EXPECT_DOUBLE_EQ(*date::timeSerial(0, 0, 90), 90.0 / 86400);
    const date::Parts p = date::split(*date::timeSerial(-1, 0, 0));
    EXPECT_EQ(std::tie(p.day, p.hour), std::make_tuple(29, 23));
}

TEST(ConvertDate, ParsesTheFormsCDateAccepts) {
    const LocaleGuard us(1033);
    const double jan2 = day(2020, 1, 2);
    const std::pair<const char16_t*, double> cases[] = {
        {u"1/2/2020", jan2},
        {u" 01-02-2020 ", jan2},
        {u"2020-01-02", jan2},
        {u"2020/1/2", jan2},
        {u"13/1/2020", day(2020, 1, 13)},
        {u"January 2, 2020", jan2},
        {u"Thursday, January 2, 2020", jan2},
        {u"2 jan 2020", jan2},
        {u"Jan 2020", day(2020, 1, 1)},
        {u"1/2/29", day(2029, 1, 2)},
        {u"1/2/30", day(1930, 1, 2)},
        {u"3:04:05 PM", (15 * 3600 + 4 * 60 + 5) / 86400.0},
        {u"12:00 AM", 0},
        {u"12:30 am", 0.5 / 24},
        {u"3 PM", 15.0 / 24},
        {u"1/2/2020 18:00", jan2 + 0.75},
        {u"18:00 1/2/2020", jan2 + 0.75},
        {u"12/31/1899 6:00", 1.25},
        {u"12/29/1899 6:00", -1.25},
    };
    for (const auto& [text, expected] : cases) {
        const auto parsed = convert::parseDate(text);
        ASSERT_TRUE(parsed) << QString::fromUtf16(text).toStdString();
        EXPECT_DOUBLE_EQ(*parsed, expected) << QString::fromUtf16(text).toStdString();
    }
    const int year = QDate::currentDate().year();
    EXPECT_EQ(convert::parseDate(u"3/4"), day(year, 3, 4));
    for (const char16_t* text : {u"", u"abc", u"2/30/2020", u"2020", u"25:00", u"13 PM", u"1/2/3/4",
                                 u"12:60", u"1/2/10000", u"Jan Feb 2020", u"12:"})
        EXPECT_FALSE(convert::parseDate(text)) << QString::fromUtf16(text).toStdString();
}

TEST(ConvertDate, OrderFollowsTheLocale) {
    const LocaleGuard gb(2057);
    EXPECT_EQ(convert::parseDate(u"1/2/2020"), day(2020, 2, 1));
    EXPECT_EQ(convert::parseDate(u"1/13/2020"), day(2020, 1, 13));
    const LocaleGuard de(1031);
    EXPECT_EQ(convert::parseDate(u"2.1.2020"), day(2020, 1, 2));
    EXPECT_EQ(convert::parseDateLiteral(u"1/2/2020"), day(2020, 1, 2));
    EXPECT_EQ(convert::parseDate(u"2. Januar 2020"), day(2020, 1, 2));
}

TEST(ConvertDate, DateToStringLeavesOutAZeroDateOrTime) {
    const LocaleGuard us(1033);
    const double jan2 = day(2020, 1, 2);
    EXPECT_EQ(convert::dateToString(jan2), "1/2/2020");
    EXPECT_EQ(convert::dateToString(jan2 + 0.5), "1/2/2020 12:00:00 PM");
    EXPECT_EQ(convert::dateToString(0), "12:00:00 AM");
    EXPECT_EQ(convert::dateToString(0.75 + 5.0 / 86400), "6:00:05 PM");
    EXPECT_EQ(convert::dateToString(-1.25), "12/29/1899 6:00:00 AM");
    EXPECT_EQ(convert::dateToString(-657434), "1/1/100");
    const LocaleGuard de(1031);
    EXPECT_EQ(convert::dateToString(jan2 + 0.5), "02.01.2020 12:00:00");
}

} // namespace
} // namespace rv::vbs
