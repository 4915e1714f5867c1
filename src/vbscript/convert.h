// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The conversion and locale layer of the engine: pure functions on plain types that the
// Variant, the operators and the built-in functions share.

#include <QString>
#include <QStringView>

#include <optional>

namespace rv::vbs::convert {

// The script locale: an LCID (1033 en-US by default; the process locale where it maps to a
// known LCID; "C"/"POSIX" counts as en-US). Per thread, as GetLocale/SetLocale see it.
int localeId();
bool setLocaleId(int lcid); // false: unknown LCID (the caller raises error 5)

// Number -> text, as CStr and implicit string conversion give it in the script locale.
QString doubleToString(double v);
QString singleToString(float v);
QString currencyToString(qint64 scaledBy10000);

// 0-9 for '0'-'9', 10-15 for 'a'-'f' and 'A'-'F', 99 for any other character: so
// `digitValue(c) < base` tests for a digit of any base up to 16.
int digitValue(QChar c);

// Text -> number as implicit conversion, CDbl and IsNumeric accept it: blanks around, a sign
// before or after, parentheses for a negative value, the locale's currency symbol, decimal
// and thousands separators, an exponent (E or D), and &H / &O literals (up to four digits an
// Integer, up to eight a Long, both in two's complement: "&HFFFF" is -1). A value beyond the
// Double range gives an infinity (the caller raises Overflow); nullopt when it is no number.
std::optional<double> parseNumber(QStringView text);

// Dates are OLE Automation dates: days since 1899-12-30, the fraction the time of day.
std::optional<double> parseDate(QStringView text); // as CDate/IsDate/DateValue accept it
QString dateToString(double date);                 // as CStr(date) gives it
// A #date# literal of the source text: always read as en-US (month before day), whatever the
// script locale.
std::optional<double> parseDateLiteral(QStringView text);

// Round half to even: Round, and CInt/CLng/CByte rounding. Digits beyond a Double's
// precision leave the value as it is.
double roundHalfEven(double v, int digits = 0);

// Escape/Unescape: %XX for characters below 256 other than letters, digits and @*_+-./,
// %uXXXX above; Unescape decodes both forms and leaves malformed ones as they stand.
QString escape(QStringView text);
QString unescape(QStringView text);

} // namespace rv::vbs::convert
