// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbscript/format_date.h"

#include "vbscript/date_serial.h"

#include <cmath>

namespace rv::vbs::format {

namespace {

QString number(int value, int width) {
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

QString dayPart(int run, const date::Parts& p, double value, const locale::LocaleInfo& loc) {
    switch (run) {
    case 1:
        return QString::number(p.day);
    case 2:
        return number(p.day, 2);
    case 3:
        return loc.dayAbbrev.at(date::weekday(value) - 1);
    default:
        return loc.dayNames.at(date::weekday(value) - 1);
    }
}

QString monthPart(int run, const date::Parts& p, const locale::LocaleInfo& loc) {
    switch (run) {
    case 1:
        return QString::number(p.month);
    case 2:
        return number(p.month, 2);
    case 3:
        return loc.monthAbbrev.at(p.month - 1);
    default:
        return loc.monthNames.at(p.month - 1);
    }
}

QString yearPart(int run, const date::Parts& p) {
    if (run == 1)
        return QString::number(p.year % 100);
    if (run == 2)
        return number(p.year % 100, 2);
    return QString::number(p.year);
}

QString hour12(int hour) {
    return QString::number(hour % 12 == 0 ? 12 : hour % 12);
}

} // namespace

QString datePattern(QStringView pattern, double value, const locale::LocaleInfo& loc) {
    const date::Parts p = date::split(value);
    QString out;
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('\'')) {
            // Quoted literal; '' inside or outside quotes is one quote.
            ++i;
            while (i < pattern.size()) {
                if (pattern[i] == QLatin1Char('\'')) {
                    if (i + 1 < pattern.size() && pattern[i + 1] == QLatin1Char('\'')) {
                        out += QLatin1Char('\'');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                out += pattern[i++];
            }
            continue;
        }
        int run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c)
            ++run;
        const bool pm = p.hour >= 12;
        switch (c.unicode()) {
        case 'd':
            out += dayPart(run, p, value, loc);
            break;
        case 'M':
            out += monthPart(run, p, loc);
            break;
        case 'y':
            out += yearPart(run, p);
            break;
        case 'h':
            out += run == 1 ? hour12(p.hour) : hour12(p.hour).rightJustified(2, QLatin1Char('0'));
            break;
        case 'H':
            out += run == 1 ? QString::number(p.hour) : number(p.hour, 2);
            break;
        case 'm':
            out += run == 1 ? QString::number(p.minute) : number(p.minute, 2);
            break;
        case 's':
            out += run == 1 ? QString::number(p.second) : number(p.second, 2);
            break;
        case 't': {
            const QString& marker = pm ? loc.pm : loc.am;
            out += run == 1 ? marker.left(1) : marker;
            break;
        }
        default:
            out += QString(run, c);
            break;
        }
        i += run;
    }
    return out.trimmed();
}

QString longDate(double value, const locale::LocaleInfo& loc) {
    return datePattern(loc.longDate, value, loc);
}

QString shortDate(double value, const locale::LocaleInfo& loc) {
    return datePattern(loc.shortDate, value, loc);
}

QString longTime(double value, const locale::LocaleInfo& loc) {
    return datePattern(loc.longTime, value, loc);
}

QString shortTime(double value, const locale::LocaleInfo& loc) {
    return datePattern(u"HH:mm", value, loc);
}

QString generalDate(double value, const locale::LocaleInfo& loc) {
    const date::Parts p = date::split(value);
    const bool hasTime = p.hour != 0 || p.minute != 0 || p.second != 0;
    if (std::trunc(value) == 0)
        return longTime(value, loc);
    if (!hasTime)
        return shortDate(value, loc);
    return shortDate(value, loc) + QLatin1Char(' ') + longTime(value, loc);
}

} // namespace rv::vbs::format
