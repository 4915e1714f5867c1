// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vbscript/locale_info.h"

#include <QString>

namespace rv::vbs::format {

// A number as CStr writes it: the shortest form with at most `significant` digits (15 for a
// Double, 7 for a Single), plain from 0.0001 up to 1E+15 (1E+07 for a Single) and in
// exponent form ("1.5E+20", "1E-07") beyond, with the locale's decimal separator.
QString number(double value, int significant, const locale::LocaleInfo& loc);
// A Currency value (scaled by 10000) as CStr writes it: up to four decimals, no trailing zeros.
QString currency(qint64 scaledBy10000, const locale::LocaleInfo& loc);

// The optional arguments of FormatNumber, FormatCurrency and FormatPercent. A tristate is
// -1 (vbTrue), 0 (vbFalse) or -2 (vbUseDefault: the locale's setting).
struct NumberStyle {
    int digits = -1; // after the decimal separator; -1 the locale's default
    int leadingDigit = -2;
    int parensForNegative = -2;
    int groupDigits = -2;
};

QString formatNumber(double value, const NumberStyle& style, const locale::LocaleInfo& loc);
QString formatCurrency(double value, const NumberStyle& style, const locale::LocaleInfo& loc);
QString formatPercent(double value, const NumberStyle& style, const locale::LocaleInfo& loc);

// Hex and Oct of an integer: negative values in two's complement of 16 bits (`sixteenBit`,
// an Integer or Byte argument) or 32 bits.
QString radix(qint64 value, int base, bool sixteenBit);

} // namespace rv::vbs::format
