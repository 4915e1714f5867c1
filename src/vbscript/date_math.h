// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

#include <optional>

namespace rv::vbs::date {

// The interval argument of DateAdd, DateDiff and DatePart.
enum class Interval { Year, Quarter, Month, DayOfYear, Day, Weekday, Week, Hour, Minute, Second };

// "yyyy", "q", "m", "y", "d", "w", "ww", "h", "n", "s" in any case; nullopt otherwise.
std::optional<Interval> intervalFromText(QStringView text);

// firstdayofweek 0 (vbUseSystemDayOfWeek) is the locale's first day; 1-7 Sunday to Saturday.
// firstweekofyear 0 (vbUseSystem) and 1 vbFirstJan1, 2 vbFirstFourDays, 3 vbFirstFullWeek.
// The functions return nullopt where the script gets error 5: an argument out of range or a
// result outside 100-01-01 to 9999-12-31.
struct WeekRules {
    int firstDayOfWeek = 1;
    int firstWeekOfYear = 1;
};
std::optional<WeekRules> weekRules(int firstDayOfWeek, int firstWeekOfYear);

// DateAdd: year, quarter and month steps keep the time and clamp the day to the month's end;
// "y", "d" and "w" add days, "ww" weeks.
std::optional<double> add(Interval interval, double number, double date);
// DateDiff: the number of interval boundaries crossed from date1 to date2 ("w" whole weeks,
// "ww" first days of the week).
std::optional<long long> diff(Interval interval, double date1, double date2, WeekRules rules);
// DatePart; "w" counts from the first day of the week, "ww" by the first-week rule.
std::optional<int> part(Interval interval, double date, WeekRules rules);

// Weekday relative to a first day of the week (1-7).
int weekdayFrom(double date, int firstDayOfWeek);

} // namespace rv::vbs::date
