// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbscript/convert.h"

#include "vbscript/date_parse.h"
#include "vbscript/format_date.h"
#include "vbscript/format_number.h"
#include "vbscript/locale_info.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace rv::vbs::convert {

namespace {

bool isBlank(QChar c) {
    return c.isSpace();
}

// &H / &O literals: up to 16 bits an Integer, up to 32 bits a Long, two's complement.
std::optional<double> parseRadix(QStringView digits, int base) {
    if (digits.isEmpty())
        return std::nullopt;
    quint64 value = 0;
    for (const QChar c : digits) {
        const int d =
            c.isDigit() ? c.digitValue()
            : (base == 16 && c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f'))
                ? c.toLower().unicode() - 'a' + 10
                : 99;
        if (d >= base)
            return std::nullopt;
        value = value * static_cast<quint64>(base) + static_cast<quint64>(d);
        if (value > 0xFFFFFFFFu)
            return std::numeric_limits<double>::infinity();
    }
    if (value <= 0xFFFF)
        return static_cast<double>(static_cast<qint16>(static_cast<quint16>(value)));
    return static_cast<double>(static_cast<qint32>(static_cast<quint32>(value)));
}

bool matchesAt(QStringView text, qsizetype pos, const QString& what) {
    return !what.isEmpty() && text.mid(pos).startsWith(what);
}

bool isGroupSeparator(QStringView text, qsizetype pos, const locale::LocaleInfo& loc) {
    if (matchesAt(text, pos, loc.group))
        return true;
    // A no-break space as separator also accepts the ordinary and the narrow one.
    const QChar c = text[pos];
    return loc.group == QStringLiteral("\u00a0") && (c == QLatin1Char(' ') || c == QChar(0x202F));
}

} // namespace

int localeId() {
    return locale::current().lcid;
}

bool setLocaleId(int lcid) {
    const locale::LocaleInfo* info = locale::find(lcid);
    if (info == nullptr)
        return false;
    locale::setCurrent(*info);
    return true;
}

QString doubleToString(double v) {
    return format::number(v, 15, locale::current());
}

QString singleToString(float v) {
    return format::number(v, 7, locale::current());
}

QString currencyToString(qint64 scaledBy10000) {
    return format::currency(scaledBy10000, locale::current());
}

std::optional<double> parseNumber(QStringView text) {
    const locale::LocaleInfo& loc = locale::current();
    qsizetype i = 0;
    qsizetype end = text.size();
    while (i < end && isBlank(text[i]))
        ++i;
    while (end > i && isBlank(text[end - 1]))
        --end;
    const QStringView t = text.mid(i, end - i);
    if (t.size() > 2 && t[0] == QLatin1Char('&')) {
        const QChar kind = t[1].toUpper();
        if (kind == QLatin1Char('H'))
            return parseRadix(t.mid(2), 16);
        if (kind == QLatin1Char('O'))
            return parseRadix(t.mid(2), 8);
    }
    bool negative = false;
    bool sign = false;
    bool parens = false;
    bool symbol = false;
    qsizetype p = 0;
    // Leading sign, parenthesis and currency symbol, in any order, blanks between.
    for (;;) {
        if (p < t.size() && isBlank(t[p])) {
            ++p;
        } else if (p < t.size() && (t[p] == QLatin1Char('-') || t[p] == QLatin1Char('+')) &&
                   !sign) {
            sign = true;
            negative = t[p] == QLatin1Char('-');
            ++p;
        } else if (p < t.size() && t[p] == QLatin1Char('(') && !parens) {
            parens = true;
            ++p;
        } else if (!symbol && matchesAt(t, p, loc.currencySymbol)) {
            symbol = true;
            p += loc.currencySymbol.size();
        } else {
            break;
        }
    }
    QByteArray plain;
    bool digits = false;
    while (p < t.size()) {
        if (t[p].isDigit() && t[p].unicode() < 128) {
            plain += static_cast<char>(t[p].unicode());
            digits = true;
            ++p;
        } else if (digits && isGroupSeparator(t, p, loc)) {
            p += std::max<qsizetype>(1, matchesAt(t, p, loc.group) ? loc.group.size() : 1);
        } else {
            break;
        }
    }
    if (matchesAt(t, p, loc.decimal)) {
        plain += '.';
        p += loc.decimal.size();
        while (p < t.size() && t[p].isDigit() && t[p].unicode() < 128) {
            plain += static_cast<char>(t[p].unicode());
            digits = true;
            ++p;
        }
    }
    if (!digits)
        return std::nullopt;
    if (p < t.size() && QStringLiteral("eEdD").contains(t[p])) {
        qsizetype q = p + 1;
        QByteArray exponent = "e";
        if (q < t.size() && (t[q] == QLatin1Char('+') || t[q] == QLatin1Char('-')))
            exponent += static_cast<char>(t[q++].unicode());
        const qsizetype first = q;
        while (q < t.size() && t[q].isDigit() && t[q].unicode() < 128)
            exponent += static_cast<char>(t[q++].unicode());
        if (q == first)
            return std::nullopt;
        plain += exponent;
        p = q;
    }
    // Trailing currency symbol, sign and closing parenthesis.
    for (;;) {
        if (p < t.size() && isBlank(t[p])) {
            ++p;
        } else if (p < t.size() && (t[p] == QLatin1Char('-') || t[p] == QLatin1Char('+')) &&
                   !sign) {
            sign = true;
            negative = t[p] == QLatin1Char('-');
            ++p;
        } else if (p < t.size() && t[p] == QLatin1Char(')') && parens) {
            if (sign)
                return std::nullopt; // a sign inside parentheses is no number
            parens = false;
            negative = true;
            sign = true;
            ++p;
        } else if (!symbol && matchesAt(t, p, loc.currencySymbol)) {
            symbol = true;
            p += loc.currencySymbol.size();
        } else {
            break;
        }
    }
    if (p != t.size() || parens)
        return std::nullopt;
    const double value = std::strtod(plain.constData(), nullptr);
    return negative ? -value : value;
}

std::optional<double> parseDate(QStringView text) {
    return date::parse(text, locale::current());
}

std::optional<double> parseDateLiteral(QStringView text) {
    return date::parse(text, *locale::find(1033));
}

QString dateToString(double date) {
    return format::generalDate(date, locale::current());
}

double roundHalfEven(double v, int digits) {
    if (!std::isfinite(v))
        return v;
    if (digits <= 0)
        return std::nearbyint(v);
    if (digits > 22)
        return v;
    const double scale = std::pow(10.0, digits);
    const double scaled = v * scale;
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 4503599627370496.0) // 2^52: no fraction
        return v;
    return std::nearbyint(scaled) / scale;
}

QString escape(QStringView text) {
    static const QString kPlain = QStringLiteral("@*_+-./");
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u < 128 && (c.isLetterOrNumber() || kPlain.contains(c))))
            out += c;
        else if (u < 256)
            out += QLatin1Char('%') + QString::number(u, 16).toUpper().rightJustified(2, u'0');
        else
            out += QStringLiteral("%u") + QString::number(u, 16).toUpper().rightJustified(4, u'0');
    }
    return out;
}

int digitValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return 99;
}

QString unescape(QStringView text) {
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    auto hexAt = [&](qsizetype from, qsizetype count) -> int {
        if (from + count > text.size())
            return -1;
        int value = 0;
        for (qsizetype k = from; k < from + count; ++k) {
            const int d = digitValue(text[k]);
            if (d >= 16)
                return -1;
            value = value * 16 + d;
        }
        return value;
    };
    while (i < text.size()) {
        if (text[i] == QLatin1Char('%')) {
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('u')) {
                if (const int v = hexAt(i + 2, 4); v >= 0) {
                    out += QChar(static_cast<char16_t>(v));
                    i += 6;
                    continue;
                }
            } else if (const int v = hexAt(i + 1, 2); v >= 0) {
                out += QChar(static_cast<char16_t>(v));
                i += 3;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

} // namespace rv::vbs::convert
