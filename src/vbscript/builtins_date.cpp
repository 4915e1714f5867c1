// SPDX-License-Identifier: GPL-3.0-or-later
// Date and time functions: Date, Now, Time, Timer, DateAdd, DateDiff, DatePart, DateSerial,
// DateValue, TimeSerial, TimeValue, Day ... Year, Weekday, MonthName, WeekdayName.

#include "vbscript/builtins_library.h"
#include "vbscript/date_math.h"
#include "vbscript/date_serial.h"
#include "vbscript/locale_info.h"

#include <QDateTime>

#include <cmath>

namespace rv::vbs {

namespace {

double today() {
    const QDate d = QDate::currentDate();
    return static_cast<double>(date::daysFromCivil(d.year(), d.month(), d.day()));
}

int secondsNow() {
    return QTime::currentTime().msecsSinceStartOfDay() / 1000;
}

Variant fnDate(Context&, Args) {
    return Variant::date(today());
}
Variant fnTime(Context&, Args) {
    return Variant::date(date::compose(0, secondsNow()));
}
Variant fnNow(Context&, Args) {
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    return Variant::date(date::compose(date::daysFromCivil(d.year(), d.month(), d.day()),
                                       now.time().msecsSinceStartOfDay() / 1000));
}
Variant fnTimer(Context&, Args) {
    return Variant::single(static_cast<float>(QTime::currentTime().msecsSinceStartOfDay() / 10) /
                           100.0f);
}

Variant dateResult(std::optional<double> value) {
    if (!value)
        raise(err::InvalidCall);
    return Variant::date(*value);
}

Variant fnDateSerial(Context&, Args a) {
    return dateResult(date::serial(a[0].toInteger(), a[1].toInteger(), a[2].toInteger()));
}

Variant fnTimeSerial(Context&, Args a) {
    return dateResult(date::timeSerial(a[0].toInteger(), a[1].toInteger(), a[2].toInteger()));
}

// DateValue and TimeValue read a date or its text; Null is error 94, DateValue(44000) 13.
Variant fnDateValue(Context&, Args a) {
    if (a[0].isNull())
        raise(err::InvalidUseOfNull);
    if (a[0].isNumber())
        raise(err::TypeMismatch);
    return Variant::date(std::trunc(a[0].toDate()));
}

Variant fnTimeValue(Context&, Args a) {
    if (a[0].isNull())
        raise(err::InvalidUseOfNull);
    const double d = a[0].toDate();
    return Variant::date(std::fabs(d - std::trunc(d)));
}

// Day, Month, ... of a date argument; Null gives Null.
template <int date::Parts::*field> Variant partOf(Context&, Args a) {
    if (a[0].isNull())
        return Variant::null();
    return lib::integer(date::split(a[0].toDate()).*field);
}

date::WeekRules rulesArg(Args a, int dayIndex, int weekIndex, int defaultDay) {
    const auto rules =
        date::weekRules(lib::longArg(a, dayIndex, defaultDay), lib::longArg(a, weekIndex, 1));
    if (!rules)
        raise(err::InvalidCall);
    return *rules;
}

date::Interval intervalArg(const Variant& v) {
    const auto interval = date::intervalFromText(v.toString());
    if (!interval)
        raise(err::InvalidCall);
    return *interval;
}

Variant fnWeekday(Context&, Args a) {
    const date::WeekRules rules = rulesArg(a, 1, 99, 1);
    if (a[0].isNull())
        return Variant::null();
    return lib::integer(date::weekdayFrom(a[0].toDate(), rules.firstDayOfWeek));
}

Variant fnDateAdd(Context&, Args a) {
    const date::Interval interval = intervalArg(a[0]);
    const double number = a[1].toDouble();
    if (a[2].isNull())
        return Variant::null();
    return dateResult(date::add(interval, number, a[2].toDate()));
}

Variant fnDateDiff(Context&, Args a) {
    const date::Interval interval = intervalArg(a[0]);
    const date::WeekRules rules = rulesArg(a, 3, 4, 1);
    if (a[1].isNull() || a[2].isNull())
        return Variant::null();
    const long long result = *date::diff(interval, a[1].toDate(), a[2].toDate(), rules);
    if (result < std::numeric_limits<std::int32_t>::min() ||
        result > std::numeric_limits<std::int32_t>::max())
        raise(err::Overflow);
    return Variant(static_cast<std::int32_t>(result));
}

Variant fnDatePart(Context&, Args a) {
    const date::Interval interval = intervalArg(a[0]);
    const date::WeekRules rules = rulesArg(a, 2, 3, 1);
    if (a[1].isNull())
        return Variant::null();
    return lib::integer(*date::part(interval, a[1].toDate(), rules));
}

Variant fnMonthName(Context&, Args a) {
    if (a[0].isNull() || (a.has(1) && a[1].isNull()))
        raise(err::InvalidUseOfNull);
    const std::int32_t month = a[0].toLong();
    if (month < 1 || month > 12)
        raise(err::InvalidCall);
    const locale::LocaleInfo& loc = locale::current();
    const bool abbreviate = a.has(1) && a[1].toBool();
    return Variant((abbreviate ? loc.monthAbbrev : loc.monthNames).at(month - 1));
}

Variant fnWeekdayName(Context&, Args a) {
    const std::int32_t day = a[0].toLong();
    const date::WeekRules rules = rulesArg(a, 2, 99, 0);
    if (day < 1 || day > 7)
        raise(err::InvalidCall);
    const locale::LocaleInfo& loc = locale::current();
    const bool abbreviate = a.has(1) && a[1].toBool();
    const int sundayBased = (day - 1 + rules.firstDayOfWeek - 1) % 7;
    return Variant((abbreviate ? loc.dayAbbrev : loc.dayNames).at(sundayBased));
}

} // namespace

void registerDateBuiltins(BuiltinRegistry& r) {
    lib::addFunctions(r, {
                             {"Date", 0, 0, fnDate},
                             {"Time", 0, 0, fnTime},
                             {"Now", 0, 0, fnNow},
                             {"Timer", 0, 0, fnTimer},
                             {"DateSerial", 3, 3, fnDateSerial},
                             {"TimeSerial", 3, 3, fnTimeSerial},
                             {"DateValue", 1, 1, fnDateValue},
                             {"TimeValue", 1, 1, fnTimeValue},
                             {"Year", 1, 1, partOf<&date::Parts::year>},
                             {"Month", 1, 1, partOf<&date::Parts::month>},
                             {"Day", 1, 1, partOf<&date::Parts::day>},
                             {"Hour", 1, 1, partOf<&date::Parts::hour>},
                             {"Minute", 1, 1, partOf<&date::Parts::minute>},
                             {"Second", 1, 1, partOf<&date::Parts::second>},
                             {"Weekday", 1, 2, fnWeekday},
                             {"DateAdd", 3, 3, fnDateAdd},
                             {"DateDiff", 3, 5, fnDateDiff},
                             {"DatePart", 2, 4, fnDatePart},
                             {"MonthName", 1, 2, fnMonthName},
                             {"WeekdayName", 1, 3, fnWeekdayName},
                         });
}

} // namespace rv::vbs
