// SPDX-License-Identifier: GPL-3.0-or-later
// GetLocale and SetLocale.

#include "vbscript/builtins_library.h"
#include "vbscript/convert.h"
#include "vbscript/locale_info.h"

namespace rv::vbs {

namespace {

Variant fnGetLocale(Context&, Args) {
    return Variant(static_cast<std::int32_t>(convert::localeId()));
}

// SetLocale([lcid]): an LCID, a locale name ("en-us") or 0 / nothing for the system locale;
// gives the previous LCID.
Variant fnSetLocale(Context&, Args a) {
    const int previous = convert::localeId();
    int lcid = locale::systemLcid();
    if (a.has(0)) {
        const Variant v = a[0].valueOf();
        if (v.isString() && !convert::parseNumber(v.stringValue())) {
            const auto named = locale::lcidFromName(v.stringValue());
            if (!named)
                raise(err::InvalidCall);
            lcid = *named;
        } else if (const std::int32_t number = v.toLong(); number != 0) {
            lcid = number;
        }
    }
    if (!convert::setLocaleId(lcid))
        raise(err::LocaleNotSupported);
    return Variant(static_cast<std::int32_t>(previous));
}

} // namespace

void registerLocaleBuiltins(BuiltinRegistry& r) {
    lib::addFunctions(r, {
                             {"GetLocale", 0, 0, fnGetLocale},
                             {"SetLocale", 0, 1, fnSetLocale},
                         });
}

} // namespace rv::vbs
