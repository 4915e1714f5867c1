// SPDX-License-Identifier: GPL-3.0-or-later
// Conversion functions: CBool, CByte, CCur, CDate, CDbl, CInt, CLng, CSng, CStr, Hex, Oct.

#include "vbscript/builtins_library.h"
#include "vbscript/format_number.h"

#include <cmath>

namespace rv::vbs {

namespace {

Variant fnCBool(Context&, Args a) {
    return Variant(a[0].toBool());
}
Variant fnCByte(Context&, Args a) {
    return Variant::byte(a[0].toByte());
}
Variant fnCCur(Context&, Args a) {
    return Variant::currency(a[0].toCurrency());
}
Variant fnCDate(Context&, Args a) {
    return Variant::date(a[0].toDate());
}
Variant fnCInt(Context&, Args a) {
    return Variant::integer(a[0].toInteger());
}
Variant fnCLng(Context&, Args a) {
    return Variant(a[0].toLong());
}
Variant fnCSng(Context&, Args a) {
    return Variant::single(a[0].toSingle());
}
Variant fnCStr(Context&, Args a) {
    return Variant(a[0].toString());
}

Variant fnCDbl(Context&, Args a) {
    const double d = a[0].toDouble();
    if (!std::isfinite(d))
        raise(err::Overflow); // a text beyond the Double range
    return Variant(d);
}

// Hex and Oct: Integer-sized values (Integer, Byte, Boolean, Empty) give 16-bit two's
// complement for negatives, everything else is rounded to a Long first.
Variant radix(Args a, int base) {
    const Variant v = a[0].valueOf();
    if (v.isNull())
        return Variant::null();
    const bool sixteenBit = v.type() == VarType::Integer || v.type() == VarType::Byte ||
                            v.type() == VarType::Boolean || v.isEmpty();
    return Variant(format::radix(v.toLong(), base, sixteenBit));
}

Variant fnHex(Context&, Args a) {
    return radix(a, 16);
}
Variant fnOct(Context&, Args a) {
    return radix(a, 8);
}

} // namespace

void registerConversionBuiltins(BuiltinRegistry& r) {
    lib::addFunctions(r, {
                             {"CBool", 1, 1, fnCBool},
                             {"CByte", 1, 1, fnCByte},
                             {"CCur", 1, 1, fnCCur},
                             {"CDate", 1, 1, fnCDate},
                             {"CDbl", 1, 1, fnCDbl},
                             {"CInt", 1, 1, fnCInt},
                             {"CLng", 1, 1, fnCLng},
                             {"CSng", 1, 1, fnCSng},
                             {"CStr", 1, 1, fnCStr},
                             {"Hex", 1, 1, fnHex},
                             {"Oct", 1, 1, fnOct},
                         });
}

} // namespace rv::vbs
