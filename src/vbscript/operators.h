// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// VBScript's operators on Variants: subtype promotion (Byte < Integer < Long < Single <
// Double, Currency, Date), overflow into the next wider subtype, Null propagation, string
// concatenation and comparison rules. Objects take part through their default value.

#include "vbscript/variant.h"

namespace rv::vbs::ops {

// The arithmetic operators report a failure of the operation itself (type mismatch, overflow,
// division by zero) by its error number, 0 when `result` holds the value: the interpreter
// takes it to the script's On Error without unwinding. What fails elsewhere (an object's
// default value, a string too long) still raises.
using Failure = std::int32_t;
[[nodiscard]] Failure add(const Variant& a, const Variant& b, Variant& result);
[[nodiscard]] Failure subtract(const Variant& a, const Variant& b, Variant& result);
[[nodiscard]] Failure multiply(const Variant& a, const Variant& b, Variant& result);
[[nodiscard]] Failure divide(const Variant& a, const Variant& b, Variant& result);
[[nodiscard]] Failure intDivide(const Variant& a, const Variant& b, Variant& result);
[[nodiscard]] Failure modulo(const Variant& a, const Variant& b, Variant& result);

Variant power(const Variant& a, const Variant& b);
Variant concat(const Variant& a, const Variant& b);
Variant negate(const Variant& a);
Variant plus(const Variant& a);
Variant bitNot(const Variant& a);
Variant bitAnd(const Variant& a, const Variant& b);
Variant bitOr(const Variant& a, const Variant& b);
Variant bitXor(const Variant& a, const Variant& b);
Variant bitEqv(const Variant& a, const Variant& b);
Variant bitImp(const Variant& a, const Variant& b);

// -1, 0, 1, or nullopt when either side is Null.
std::optional<int> compare(const Variant& a, const Variant& b);
// The same with a literal of the script text on the right: beside a number or date literal a
// string is compared as a number (s <= 255 with s = "127" is True; "abc" = 5 is error 13);
// beside a text literal a number or Boolean is compared as its text ("5" = CByte(5) is True),
// and so is a string beside a Boolean literal ("True" = True is True).
std::optional<int> compareWithLiteral(const Variant& a, const Variant& literal);
enum class Cmp { Eq, Ne, Lt, Le, Gt, Ge };
Variant compareOp(Cmp op, const Variant& a, const Variant& b);
// `a Is b`: both objects (or Nothing), error 424 otherwise.
bool is(const Variant& a, const Variant& b);

// The condition of If, While, ...: Null counts as False.
bool truth(const Variant& v);

} // namespace rv::vbs::ops
