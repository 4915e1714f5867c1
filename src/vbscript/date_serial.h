// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

namespace rv::vbs::date {

// Dates are OLE Automation dates: whole days since 1899-12-30, the fraction the time of day.
// Before 1899-12-30 the whole part counts back while the fraction still counts forward, so
// -1.25 is 1899-12-29 06:00. "Linear" values count time forward everywhere (-1.25 linear is
// 1899-12-28 18:00); arithmetic works on linear values.
inline constexpr double kMinDate = -657434.0;        // 100-01-01
inline constexpr double kMaxDate = 2958465.99999999; // 9999-12-31 23:59:59
inline constexpr long long kSecondsPerDay = 86400;

// Division rounding towards minus infinity, as calendar arithmetic before the epoch needs.
constexpr long long floorDiv(long long a, long long b) {
    const long long q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

struct Parts {
    int year = 1899;
    int month = 12;
    int day = 30;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

bool isLeapYear(int year);
int daysInMonth(int year, int month);
// Days since 1899-12-30 of a valid proleptic Gregorian date.
long long daysFromCivil(int year, int month, int day);

// The calendar parts of a date, the time rounded to the nearest second.
Parts split(double date);
// 1 (Sunday) to 7 (Saturday).
int weekday(double date);
// Days from a valid calendar date and a time of day in seconds (0 to 86399).
double compose(long long days, int secondsOfDay);

double toLinear(double date);
double fromLinear(double linear);

bool inRange(double date);

// DateSerial: months and days outside their range roll over into the neighbouring ones
// (month 0 is December of the year before, day 0 the last day of the month before); years 0 to
// 29 mean 2000 to 2029, 30 to 99 mean 1930 to 1999. nullopt when the result leaves the range.
std::optional<double> serial(int year, int month, int day);
// TimeSerial: parts outside their range roll over; the result may be negative or over a day
// (as a duration it is added to 1899-12-30). nullopt outside the date range.
std::optional<double> timeSerial(int hour, int minute, int second);
// The year a two-digit year stands for (others are returned as given).
int expandYear(int year);

} // namespace rv::vbs::date
