// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbscript/format_number.h"

#include <cmath>
#include <cstdio>

namespace rv::vbs::format {

namespace {

// A finite number as decimal digits: value = 0.d1d2d3... * 10^exponent (no leading zeros;
// digits empty for zero).
struct Decimal {
    bool negative = false;
    QString digits;
    int exponent = 0;
};

Decimal toDecimal(double value, int significant) {
    Decimal d;
    d.negative = std::signbit(value) && value != 0;
    if (value == 0)
        return d;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", significant - 1, std::fabs(value));
    const QString text = QString::fromLatin1(buf);
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    d.digits = text.left(e).remove(QLatin1Char('.'));
    d.exponent = text.mid(e + 1).toInt() + 1;
    while (d.digits.endsWith(QLatin1Char('0')))
        d.digits.chop(1);
    return d;
}

// Rounds half away from zero to `fraction` digits after the decimal point.
void roundTo(Decimal& d, int fraction) {
    const qsizetype keep = d.exponent + fraction;
    if (d.digits.isEmpty() || keep >= d.digits.size())
        return;
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    const bool up = d.digits[keep] >= QLatin1Char('5');
    d.digits.truncate(keep);
    if (up) {
        qsizetype i = d.digits.size() - 1;
        while (i >= 0 && d.digits[i] == QLatin1Char('9')) {
            d.digits[i] = QLatin1Char('0');
            --i;
        }
        if (i < 0) {
            d.digits.prepend(QLatin1Char('1'));
            ++d.exponent;
        } else {
            d.digits[i] = QChar(d.digits[i].unicode() + 1);
        }
    }
    while (d.digits.endsWith(QLatin1Char('0')))
        d.digits.chop(1);
}

QString integerDigits(const Decimal& d) {
    if (d.exponent <= 0 || d.digits.isEmpty())
        return QString();
    return d.digits.left(d.exponent).leftJustified(d.exponent, QLatin1Char('0'));
}

QString fractionDigits(const Decimal& d, int count) {
    QString out;
    for (int i = 0; i < count; ++i) {
        const qsizetype index = d.exponent + i;
        out += index >= 0 && index < d.digits.size() ? d.digits[index] : QLatin1Char('0');
    }
    return out;
}

QString grouped(const QString& digits, const QString& separator) {
    QString out;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += separator;
        out += digits[i];
    }
    return out;
}

bool resolve(int tristate, bool fallback) {
    return tristate == -2 ? fallback : tristate != 0;
}

// The unsigned body of a formatted number and whether it is negative.
QString body(double value, int digits, const NumberStyle& style, const locale::LocaleInfo& loc,
             bool& negative) {
    Decimal d = toDecimal(value, 15);
    roundTo(d, digits);
    negative = d.negative;
    QString whole = integerDigits(d);
    if (resolve(style.groupDigits, true))
        whole = grouped(whole, loc.group);
    if (whole.isEmpty() && resolve(style.leadingDigit, loc.leadingZero))
        whole = QStringLiteral("0");
    if (digits > 0)
        whole += loc.decimal + fractionDigits(d, digits);
    return whole;
}

QString signedNumber(const QString& text, bool negative, const NumberStyle& style,
                     const locale::LocaleInfo& loc) {
    if (!negative)
        return text;
    if (resolve(style.parensForNegative, loc.negativeNumber == 0))
        return QLatin1Char('(') + text + QLatin1Char(')');
    switch (loc.negativeNumber) {
    case 2:
        return QStringLiteral("- ") + text;
    case 3:
        return text + QLatin1Char('-');
    case 4:
        return text + QStringLiteral(" -");
    default:
        return QLatin1Char('-') + text;
    }
}

QString negativeCurrency(const QString& n, const QString& s, int form) {
    static const char* const kForms[] = {"(sn)", "-sn",  "s-n",   "sn-",  "(ns)", "-ns",
                                         "n-s",  "ns-",  "-n s",  "-s n", "n s-", "s n-",
                                         "s -n", "n- s", "(s n)", "(n s)"};
    QString out;
    for (const char* c = kForms[form < 0 || form > 15 ? 0 : form]; *c != 0; ++c) {
        if (*c == 'n')
            out += n;
        else if (*c == 's')
            out += s;
        else
            out += QLatin1Char(*c);
    }
    return out;
}

} // namespace

QString number(double value, int significant, const locale::LocaleInfo& loc) {
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-1.#INF") : QStringLiteral("1.#INF");
    const Decimal d = toDecimal(value, significant);
    if (d.digits.isEmpty())
        return QStringLiteral("0");
    QString out = d.negative ? QStringLiteral("-") : QString();
    const int power = d.exponent - 1; // value = d1.d2d3... * 10^power
    // Fixed notation also needs no more places after the point than significant digits:
    // 1/36 is 2.77777777777778E-02, 0.0277 stays as it is.
    const qsizetype places = d.digits.size() - d.exponent;
    if (power >= significant || power < -4 || places > significant) {
        out += d.digits.left(1);
        if (d.digits.size() > 1)
            out += loc.decimal + d.digits.mid(1);
        out += QStringLiteral("E%1%2")
                   .arg(power < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                   .arg(std::abs(power), 2, 10, QLatin1Char('0'));
        return out;
    }
    const QString whole = integerDigits(d);
    out += whole.isEmpty() ? QStringLiteral("0") : whole;
    const qsizetype fraction = d.digits.size() - d.exponent;
    if (fraction > 0)
        out += loc.decimal + fractionDigits(d, static_cast<int>(fraction));
    return out;
}

QString currency(qint64 scaledBy10000, const locale::LocaleInfo& loc) {
    const bool negative = scaledBy10000 < 0;
    // Work on the unsigned magnitude: the most negative value has no positive twin.
    const quint64 magnitude =
        negative ? 0 - static_cast<quint64>(scaledBy10000) : static_cast<quint64>(scaledBy10000);
    QString out = negative ? QStringLiteral("-") : QString();
    out += QString::number(magnitude / 10000);
    QString fraction = QStringLiteral("%1").arg(magnitude % 10000, 4, 10, QLatin1Char('0'));
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    if (!fraction.isEmpty())
        out += loc.decimal + fraction;
    return out;
}

QString formatNumber(double value, const NumberStyle& style, const locale::LocaleInfo& loc) {
    bool negative = false;
    const int digits = style.digits < 0 ? loc.digits : style.digits;
    const QString text = body(value, digits, style, loc, negative);
    return signedNumber(text, negative, style, loc);
}

QString formatPercent(double value, const NumberStyle& style, const locale::LocaleInfo& loc) {
    bool negative = false;
    const int digits = style.digits < 0 ? loc.digits : style.digits;
    const QString text = body(value * 100, digits, style, loc, negative);
    return signedNumber(text + QLatin1Char('%'), negative, style, loc);
}

QString formatCurrency(double value, const NumberStyle& style, const locale::LocaleInfo& loc) {
    bool negative = false;
    const int digits = style.digits < 0 ? loc.currencyDigits : style.digits;
    const QString n = body(value, digits, style, loc, negative);
    const QString& s = loc.currencySymbol;
    QString positive;
    switch (loc.positiveCurrency) {
    case 1:
        positive = n + s;
        break;
    case 2:
        positive = s + QLatin1Char(' ') + n;
        break;
    case 3:
        positive = n + QLatin1Char(' ') + s;
        break;
    default:
        positive = s + n;
        break;
    }
    if (!negative)
        return positive;
    if (style.parensForNegative == -1)
        return QLatin1Char('(') + positive + QLatin1Char(')');
    int form = loc.negativeCurrency;
    if (style.parensForNegative == 0) {
        // The parenthesised forms give way to their minus-sign twins.
        static constexpr int kWithoutParens[] = {1, 1, 2,  3,  5,  5,  6, 7,
                                                 8, 9, 10, 11, 12, 13, 9, 8};
        form = kWithoutParens[form < 0 || form > 15 ? 0 : form];
    }
    return negativeCurrency(n, s, form);
}

QString radix(qint64 value, int base, bool sixteenBit) {
    quint64 bits = static_cast<quint64>(value);
    if (value < 0)
        bits &= sixteenBit ? 0xFFFFu : 0xFFFFFFFFu;
    return QString::number(bits, base).toUpper();
}

} // namespace rv::vbs::format
