// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbscript/date_math.h"

#include "vbscript/convert.h"
#include "vbscript/date_serial.h"
#include "vbscript/locale_info.h"

#include <cmath>

namespace rv::vbs::date {

namespace {

long long totalSeconds(double date) {
    return std::llround(toLinear(date) * kSecondsPerDay);
}

long long dayNumber(double date) {
    return floorDiv(totalSeconds(date), kSecondsPerDay);
}

std::optional<double> checked(double value) {
    if (!inRange(value))
        return std::nullopt;
    return value;
}

std::optional<double> addMonths(double date, long long months) {
    const Parts p = split(date);
    const long long index = p.year * 12LL + (p.month - 1) + months;
    const long long year = floorDiv(index, 12);
    const int month = static_cast<int>(index - year * 12) + 1;
    if (year < 100 || year > 9999)
        return std::nullopt;
    const int y = static_cast<int>(year);
    const int day = std::min(p.day, daysInMonth(y, month));
    return checked(compose(daysFromCivil(y, month, day), p.hour * 3600 + p.minute * 60 + p.second));
}

std::optional<double> addSeconds(double date, double seconds) {
    const double linear = toLinear(date) + seconds / kSecondsPerDay;
    return checked(fromLinear(linear));
}

// First day of the week holding this day.
long long weekStart(long long day, int firstDayOfWeek) {
    const int wd = static_cast<int>(((day % 7 + 7) % 7 + 6) % 7 + 1);
    return day - (wd - firstDayOfWeek + 7) % 7;
}

// The day that week 1 of this year starts on.
long long firstWeekStart(int year, WeekRules rules) {
    const long long jan1 = daysFromCivil(year, 1, 1);
    const long long start = weekStart(jan1, rules.firstDayOfWeek);
    const long long daysInYear = 7 - (jan1 - start); // days of that week inside the year
    switch (rules.firstWeekOfYear) {
    case 2:
        return daysInYear >= 4 ? start : start + 7;
    case 3:
        return start == jan1 ? start : start + 7;
    default:
        return start;
    }
}

int weekOfYear(double date, WeekRules rules) {
    const long long day = dayNumber(date);
    int year = split(date).year;
    long long start = firstWeekStart(year, rules);
    if (day < start)
        start = firstWeekStart(--year, rules);
    return static_cast<int>((day - start) / 7 + 1);
}

} // namespace

std::optional<Interval> intervalFromText(QStringView text) {
    static const std::pair<const char*, Interval> kNames[] = {
        {"yyyy", Interval::Year},   {"q", Interval::Quarter}, {"m", Interval::Month},
        {"y", Interval::DayOfYear}, {"d", Interval::Day},     {"w", Interval::Weekday},
        {"ww", Interval::Week},     {"h", Interval::Hour},    {"n", Interval::Minute},
        {"s", Interval::Second},
    };
    for (const auto& [name, interval] : kNames)
        if (text.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return interval;
    return std::nullopt;
}

std::optional<WeekRules> weekRules(int firstDayOfWeek, int firstWeekOfYear) {
    if (firstDayOfWeek < 0 || firstDayOfWeek > 7 || firstWeekOfYear < 0 || firstWeekOfYear > 3)
        return std::nullopt;
    WeekRules rules;
    rules.firstDayOfWeek = firstDayOfWeek == 0 ? locale::current().firstDayOfWeek : firstDayOfWeek;
    rules.firstWeekOfYear = firstWeekOfYear == 0 ? 1 : firstWeekOfYear;
    return rules;
}

int weekdayFrom(double date, int firstDayOfWeek) {
    return (weekday(date) - firstDayOfWeek + 7) % 7 + 1;
}

std::optional<double> add(Interval interval, double number, double date) {
    const double n = convert::roundHalfEven(number);
    if (!std::isfinite(n) || std::fabs(n) > 1e10)
        return std::nullopt;
    const auto count = static_cast<long long>(n);
    switch (interval) {
    case Interval::Year:
        return addMonths(date, count * 12);
    case Interval::Quarter:
        return addMonths(date, count * 3);
    case Interval::Month:
        return addMonths(date, count);
    case Interval::DayOfYear:
    case Interval::Day:
    case Interval::Weekday:
        return addSeconds(date, n * kSecondsPerDay);
    case Interval::Week:
        return addSeconds(date, n * 7 * kSecondsPerDay);
    case Interval::Hour:
        return addSeconds(date, n * 3600);
    case Interval::Minute:
        return addSeconds(date, n * 60);
    case Interval::Second:
        return addSeconds(date, n);
    }
    return std::nullopt;
}

std::optional<long long> diff(Interval interval, double date1, double date2, WeekRules rules) {
    const Parts a = split(date1);
    const Parts b = split(date2);
    switch (interval) {
    case Interval::Year:
        return b.year - a.year;
    case Interval::Quarter:
        return (b.year * 4LL + (b.month - 1) / 3) - (a.year * 4LL + (a.month - 1) / 3);
    case Interval::Month:
        return (b.year * 12LL + b.month) - (a.year * 12LL + a.month);
    case Interval::DayOfYear:
    case Interval::Day:
        return dayNumber(date2) - dayNumber(date1);
    case Interval::Weekday:
        return (dayNumber(date2) - dayNumber(date1)) / 7;
    case Interval::Week:
        return (weekStart(dayNumber(date2), rules.firstDayOfWeek) -
                weekStart(dayNumber(date1), rules.firstDayOfWeek)) /
               7;
    case Interval::Hour:
        return floorDiv(totalSeconds(date2), 3600) - floorDiv(totalSeconds(date1), 3600);
    case Interval::Minute:
        return floorDiv(totalSeconds(date2), 60) - floorDiv(totalSeconds(date1), 60);
    case Interval::Second:
        return totalSeconds(date2) - totalSeconds(date1);
    }
    return std::nullopt;
}

std::optional<int> part(Interval interval, double date, WeekRules rules) {
    const Parts p = split(date);
    switch (interval) {
    case Interval::Year:
        return p.year;
    case Interval::Quarter:
        return (p.month - 1) / 3 + 1;
    case Interval::Month:
        return p.month;
    case Interval::DayOfYear:
        return static_cast<int>(dayNumber(date) - daysFromCivil(p.year, 1, 1) + 1);
    case Interval::Day:
        return p.day;
    case Interval::Weekday:
        return weekdayFrom(date, rules.firstDayOfWeek);
    case Interval::Week:
        return weekOfYear(date, rules);
    case Interval::Hour:
        return p.hour;
    case Interval::Minute:
        return p.minute;
    case Interval::Second:
        return p.second;
    }
    return std::nullopt;
}

} // namespace rv::vbs::date
