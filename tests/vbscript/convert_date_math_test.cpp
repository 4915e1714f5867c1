// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbscript/date_math.h"
#include "vbscript/date_serial.h"

#include <QString>

#include <gtest/gtest.h>

namespace rv::vbs {
namespace {

using date::Interval;

double at(int y, int m, int d, int h = 0, int n = 0, int s = 0) {
    return date::compose(date::daysFromCivil(y, m, d), h * 3600 + n * 60 + s);
}

Interval interval(const char* name) {
    return *date::intervalFromText(QString::fromLatin1(name));
}

TEST(DateMath, IntervalNames) {
    EXPECT_EQ(date::intervalFromText(u"YYYY"), Interval::Year);
    EXPECT_EQ(date::intervalFromText(u"ww"), Interval::Week);
    EXPECT_FALSE(date::intervalFromText(u"x"));
    EXPECT_FALSE(date::intervalFromText(u"yy"));
    EXPECT_FALSE(date::weekRules(8, 1));
    EXPECT_FALSE(date::weekRules(1, 4));
}

TEST(DateMath, AddClampsTheDayAndKeepsTheTime) {
    const std::tuple<const char*, double, double, double> cases[] = {
        {"yyyy", 1, at(2020, 2, 29, 10), at(2021, 2, 28, 10)},
        {"q", 1, at(2020, 11, 30), at(2021, 2, 28)},
        {"m", 1, at(2020, 1, 31), at(2020, 2, 29)},
        {"m", -13, at(2020, 1, 15), at(2018, 12, 15)},
        {"d", 1, at(2020, 12, 31, 23, 59), at(2021, 1, 1, 23, 59)},
        {"y", -1, at(2020, 3, 1), at(2020, 2, 29)},
        {"w", 3, at(2020, 1, 1), at(2020, 1, 4)},
        {"ww", 2, at(2020, 1, 1), at(2020, 1, 15)},
        {"h", 25, at(2020, 1, 1), at(2020, 1, 2, 1)},
        {"n", -1, at(2020, 1, 1), at(2019, 12, 31, 23, 59)},
        {"s", 61, at(1899, 12, 29, 6), at(1899, 12, 29, 6, 1, 1)},
        {"h", -7, at(1899, 12, 30, 6), at(1899, 12, 29, 23)},
        {"d", 2.5, at(2020, 1, 1), at(2020, 1, 3)},
    };
    for (const auto& [name, number, start, expected] : cases) {
        const auto result = date::add(interval(name), number, start);
        ASSERT_TRUE(result) << name << " " << number;
        EXPECT_NEAR(*result, expected, 1e-9) << name << " " << number;
    }
    EXPECT_FALSE(date::add(Interval::Year, 1, at(9999, 6, 1)));
    EXPECT_FALSE(date::add(Interval::Day, -1, at(100, 1, 1)));
}

TEST(DateMath, DiffCountsBoundariesCrossed) {
    const date::WeekRules sunday = *date::weekRules(1, 1);
    const std::tuple<const char*, double, double, long long> cases[] = {
        {"yyyy", at(2020, 12, 31), at(2021, 1, 1), 1},
        {"q", at(2020, 3, 31), at(2020, 4, 1), 1},
        {"m", at(2020, 1, 31), at(2020, 2, 1), 1},
        {"m", at(2020, 2, 1), at(2020, 1, 31), -1},
        {"d", at(2020, 1, 1, 23), at(2020, 1, 2, 1), 1},
        {"y", at(2020, 1, 1), at(2021, 1, 1), 366},
        {"w", at(2020, 1, 1), at(2020, 1, 14), 1},
        {"w", at(2020, 1, 14), at(2020, 1, 1), -1},
        {"ww", at(2020, 1, 4), at(2020, 1, 5), 1}, // Saturday to Sunday
        {"ww", at(2020, 1, 5), at(2020, 1, 11), 0},
        {"h", at(2020, 1, 1, 10, 59), at(2020, 1, 1, 11, 0), 1},
        {"n", at(2020, 1, 1), at(2020, 1, 2), 1440},
        {"s", at(1899, 12, 29, 23, 59, 59), at(1899, 12, 30), 1},
    };
    for (const auto& [name, a, b, expected] : cases)
        EXPECT_EQ(date::diff(interval(name), a, b, sunday), expected) << name;
    const date::WeekRules monday = *date::weekRules(2, 1);
    EXPECT_EQ(date::diff(Interval::Week, at(2020, 1, 5), at(2020, 1, 6), monday), 1);
}

TEST(DateMath, PartWithFirstDayAndFirstWeekRules) {
    const double d = at(2020, 5, 17, 13, 45, 30); // a Sunday
    const date::WeekRules sunday = *date::weekRules(1, 1);
    EXPECT_EQ(date::part(Interval::Quarter, d, sunday), 2);
    EXPECT_EQ(date::part(Interval::DayOfYear, d, sunday), 138);
    EXPECT_EQ(date::part(Interval::Weekday, d, sunday), 1);
    EXPECT_EQ(date::part(Interval::Weekday, d, *date::weekRules(2, 1)), 7);
    EXPECT_EQ(date::part(Interval::Hour, d, sunday), 13);
    EXPECT_EQ(date::part(Interval::Second, d, sunday), 30);
    // 2021-01-01 is a Friday.
    const double jan1 = at(2021, 1, 1);
    EXPECT_EQ(date::part(Interval::Week, jan1, *date::weekRules(2, 1)), 1);
    EXPECT_EQ(date::part(Interval::Week, jan1, *date::weekRules(2, 2)), 53);
    EXPECT_EQ(date::part(Interval::Week, at(2021, 1, 4), *date::weekRules(2, 2)), 1);
    EXPECT_EQ(date::part(Interval::Week, jan1, *date::weekRules(2, 3)), 52);
    EXPECT_EQ(date::part(Interval::Week, at(2021, 1, 10), *date::weekRules(1, 3)), 2);
    EXPECT_EQ(date::part(Interval::Week, at(2020, 12, 31), sunday), 53);
}

} // namespace
} // namespace rv::vbs
