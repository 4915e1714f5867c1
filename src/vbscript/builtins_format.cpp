// SPDX-License-Identifier: GPL-3.0-or-later
// Formatting functions: FormatNumber, FormatCurrency, FormatPercent, FormatDateTime.

#include "vbscript/builtins_library.h"
#include "vbscript/format_date.h"
#include "vbscript/format_number.h"

namespace rv::vbs {

namespace {

// A tristate argument: -2 (vbUseDefault) when omitted; 0 False, any other value True.
int tristateArg(Args a, int index) {
    const std::int32_t v = lib::longArg(a, index, -2);
    return v == -2 ? -2 : v == 0 ? 0 : -1;
}

format::NumberStyle styleArgs(Args a) {
    format::NumberStyle style;
    style.digits = lib::longArg(a, 1, -1);
    if (style.digits < -1 || style.digits > 99)
        raise(err::InvalidCall);
    style.leadingDigit = tristateArg(a, 2);
    style.parensForNegative = tristateArg(a, 3);
    style.groupDigits = tristateArg(a, 4);
    return style;
}

using NumberFormatter = QString (*)(double, const format::NumberStyle&, const locale::LocaleInfo&);

// The formatting functions take no Null (error 13, not 94).
const Variant& formattable(const Variant& v) {
    if (v.isNull())
        raise(err::TypeMismatch);
    return v;
}

template <NumberFormatter formatter> Variant formatted(Context&, Args a) {
    formattable(a[0]);
    const format::NumberStyle style = styleArgs(a);
    return Variant(formatter(a[0].toDouble(), style, locale::current()));
}

Variant fnFormatDateTime(Context&, Args a) {
    using DateFormatter = QString (*)(double, const locale::LocaleInfo&);
    static constexpr DateFormatter kFormats[] = {format::generalDate, format::longDate,
                                                 format::shortDate, format::longTime,
                                                 format::shortTime};
    const std::int32_t named = lib::longArg(a, 1, 0);
    if (named < 0 || named > 4)
        raise(err::InvalidCall);
    return Variant(kFormats[named](formattable(a[0]).toDate(), locale::current()));
}

} // namespace

void registerFormatBuiltins(BuiltinRegistry& r) {
    lib::addFunctions(r, {
                             {"FormatNumber", 1, 5, formatted<format::formatNumber>},
                             {"FormatCurrency", 1, 5, formatted<format::formatCurrency>},
                             {"FormatPercent", 1, 5, formatted<format::formatPercent>},
                             {"FormatDateTime", 1, 2, fnFormatDateTime},
                         });
}

} // namespace rv::vbs
