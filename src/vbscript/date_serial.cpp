// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbscript/date_serial.h"

#include <cmath>

namespace rv::vbs::date {

namespace {

// daysFromCivil counts from 1970-01-01 internally; 1899-12-30 lies this many days before.
constexpr long long kEpochShift = 25569;

// Proleptic Gregorian calendar in 400-year eras (the usual days-from-civil method).
long long unixDays(int y, int m, int d) {
    y -= m <= 2 ? 1 : 0;
    const long long era = floorDiv(y, 400);
    const long long yoe = y - era * 400;
    const long long mp = (m + 9) % 12;
    const long long doy = (153 * mp + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void civilFromUnixDays(long long z, Parts& p) {
    z += 719468;
    const long long era = floorDiv(z, 146097);
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    p.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    p.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    p.year = static_cast<int>(yoe + era * 400 + (p.month <= 2 ? 1 : 0));
}

} // namespace

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

long long daysFromCivil(int year, int month, int day) {
    return unixDays(year, month, day) + kEpochShift;
}

double toLinear(double date) {
    if (date >= 0)
        return date;
    const double whole = std::trunc(date);
    return whole + (whole - date);
}

double fromLinear(double linear) {
    const double whole = std::floor(linear);
    if (whole >= 0)
        return linear;
    return whole - (linear - whole);
}

Parts split(double date) {
    const auto total = static_cast<long long>(std::llround(toLinear(date) * kSecondsPerDay));
    const long long days = floorDiv(total, kSecondsPerDay);
    const long long seconds = total - days * kSecondsPerDay;
    Parts p;
    civilFromUnixDays(days - kEpochShift, p);
    p.hour = static_cast<int>(seconds / 3600);
    p.minute = static_cast<int>(seconds / 60 % 60);
    p.second = static_cast<int>(seconds % 60);
    return p;
}

int weekday(double date) {
    const auto total = static_cast<long long>(std::llround(toLinear(date) * kSecondsPerDay));
    const long long days = floorDiv(total, kSecondsPerDay);
    return static_cast<int>(((days % 7 + 7) % 7 + 6) % 7 + 1);
}

double compose(long long days, int secondsOfDay) {
    return fromLinear(static_cast<double>(days) +
                      static_cast<double>(secondsOfDay) / static_cast<double>(kSecondsPerDay));
}

bool inRange(double date) {
    return std::isfinite(date) && date >= kMinDate && date < kMaxDate + 1e-8;
}

int expandYear(int year) {
    if (year >= 0 && year < 30)
        return year + 2000;
    if (year >= 30 && year < 100)
        return year + 1900;
    return year;
}

std::optional<double> serial(int year, int month, int day) {
    long long y = expandYear(year);
    long long m = month - 1LL;
    y += floorDiv(m, 12);
    m -= floorDiv(m, 12) * 12;
    if (y < 0 || y > 10000) // far outside; the range check below decides the edges
        return std::nullopt;
    const long long days =
        daysFromCivil(static_cast<int>(y), static_cast<int>(m + 1), 1) + (day - 1LL);
    const double result = compose(days, 0);
    if (!inRange(result))
        return std::nullopt;
    return result;
}

std::optional<double> timeSerial(int hour, int minute, int second) {
    const long long total = hour * 3600LL + minute * 60LL + second;
    const double result = fromLinear(static_cast<double>(total) / kSecondsPerDay);
    if (!inRange(result))
        return std::nullopt;
    return result;
}

} // namespace rv::vbs::date
