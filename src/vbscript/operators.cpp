// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbscript/operators.h"

#include "vbscript/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>

namespace rv::vbs::ops {

namespace {

// Numeric kinds in order of width; Currency and Date are handled apart.
enum Kind { KByte, KInteger, KLong, KSingle, KDouble, KCurrency, KDate };

// A plain operand: objects give their default value, ByRef slots their target.
const Variant& plain(const Variant& v, Variant& holder) {
    if (v.type() == VarType::Object) {
        holder = v.valueOf();
        return holder;
    }
    return *v.deref();
}

// Both operands of a binary operator made plain; a Null among them makes most results Null.
struct PlainPair {
    PlainPair(const Variant& a0, const Variant& b0) : a(plain(a0, ha)), b(plain(b0, hb)) {}
    bool anyNull() const { return a.isNull() || b.isNull(); }

    Variant ha, hb; // what objects gave as their default values
    const Variant& a;
    const Variant& b;
};

// An operand as text, as CStr gives it: a string where it is, an integer written into a
// buffer of its own (`"k" & i` builds no string for the number), anything else converted.
class TextOf {
public:
    explicit TextOf(const Variant& v) {
        switch (v.type()) {
        case VarType::String:
            view_ = v.stringValue();
            return;
        case VarType::Integer:
            writeInteger(v.integerValue());
            return;
        case VarType::Long:
            writeInteger(v.longValue());
            return;
        case VarType::Byte:
            writeInteger(v.byteValue());
            return;
        default:
            converted_ = v.toString();
            view_ = converted_;
        }
    }
    TextOf(const TextOf&) = delete;
    TextOf& operator=(const TextOf&) = delete;
    QStringView view() const noexcept { return view_; }

private:
    void writeInteger(std::int32_t n) noexcept {
        char16_t* const end = std::end(digits_);
        char16_t* p = end;
        std::uint32_t u = n < 0 ? 0u - std::uint32_t(n) : std::uint32_t(n);
        do {
            *--p = char16_t(u'0' + u % 10);
            u /= 10;
        } while (u != 0);
        if (n < 0)
            *--p = u'-';
        view_ = QStringView(p, end);
    }

    QString converted_;
    char16_t digits_[11]; // "-2147483648"
    QStringView view_;
};

// The kind of a plain operand; other subtypes (Null, arrays, errors) are a type mismatch.
Failure kindOf(const Variant& v, Kind& kind) {
    switch (v.type()) {
    case VarType::Byte:
        kind = KByte;
        return 0;
    case VarType::Empty:
    case VarType::Integer:
    case VarType::Boolean:
        kind = KInteger;
        return 0;
    case VarType::Long:
        kind = KLong;
        return 0;
    case VarType::Single:
        kind = KSingle;
        return 0;
    case VarType::Double:
    case VarType::String:
        kind = KDouble;
        return 0;
    case VarType::Currency:
        kind = KCurrency;
        return 0;
    case VarType::Date:
        kind = KDate;
        return 0;
    default:
        return err::TypeMismatch;
    }
}

// A plain operand as CDbl gives it: text that is no number fails.
Failure doubleOf(const Variant& v, double& out) {
    Kind kind;
    if (const Failure f = kindOf(v, kind))
        return f;
    if (v.isString()) {
        const auto n = textToNumber(v.stringValue());
        if (!n)
            return err::TypeMismatch;
        out = *n;
        return 0;
    }
    out = v.toDouble();
    return 0;
}

Kind widerKind(Kind a, Kind b) {
    if (a == KDate || b == KDate)
        return KDate;
    if (a == KCurrency || b == KCurrency)
        return (a == KSingle || a == KDouble || b == KSingle || b == KDouble) ? KDouble : KCurrency;
    if ((a == KSingle && b == KLong) || (a == KLong && b == KSingle))
        return KDouble;
    return a > b ? a : b;
}

// An integer result in the narrowest of kind, Long or Double that holds it.
Variant integerResult(std::int64_t r, Kind kind) {
    if (kind == KByte && r >= 0 && r <= 255)
        return Variant::byte(std::uint8_t(r));
    if (kind <= KInteger && r >= -32768 && r <= 32767)
        return Variant::integer(std::int16_t(r));
    if (r >= std::numeric_limits<std::int32_t>::min() &&
        r <= std::numeric_limits<std::int32_t>::max())
        return Variant(std::int32_t(r));
    return Variant(double(r));
}

Failure kindsOf(const Variant& a, const Variant& b, Kind& ka, Kind& kb) {
    const Failure f = kindOf(a, ka);
    return f ? f : kindOf(b, kb);
}

Failure doublesOf(const Variant& a, const Variant& b, double& x, double& y) {
    const Failure f = doubleOf(a, x);
    return f ? f : doubleOf(b, y);
}

Failure floatResult(double r, Kind kind, Variant& result) {
    if (std::isinf(r) || std::isnan(r))
        return err::Overflow;
    if (kind == KSingle && std::fabs(r) <= double(std::numeric_limits<float>::max()))
        result = Variant::single(float(r));
    else
        result = Variant(r);
    return 0;
}

Failure dateResult(double d, Variant& result) {
    if (!(d >= -657434.0 && d < 2958466.0))
        return err::Overflow;
    result = Variant::date(d);
    return 0;
}

std::int64_t intValue(const Variant& v) {
    switch (v.type()) {
    case VarType::Byte:
        return v.byteValue();
    case VarType::Integer:
        return v.integerValue();
    case VarType::Boolean:
        return v.boolValue() ? -1 : 0;
    case VarType::Long:
        return v.longValue();
    default:
        return 0;
    }
}

enum class Arith { Add, Sub, Mul };

// Currency is exact 64-bit fixed point: sums and products are taken in integers (the
// product's fifth place rounded half to even), never through a Double.
__extension__ typedef __int128 Int128;

Failure currencyArith(std::int64_t x, std::int64_t y, Arith op, Variant& result) {
    std::int64_t r = 0;
    if (op == Arith::Mul) {
        const Int128 p = Int128(x) * y;
        Int128 q = p / 10000;
        const Int128 rest = p % 10000;
        const Int128 twice = (rest < 0 ? -rest : rest) * 2;
        if (twice > 10000 || (twice == 10000 && (q % 2) != 0))
            q += p < 0 ? -1 : 1;
        if (q > std::numeric_limits<std::int64_t>::max() ||
            q < std::numeric_limits<std::int64_t>::min())
            return err::Overflow;
        result = Variant::currency(std::int64_t(q));
        return 0;
    }
    if (op == Arith::Add ? __builtin_add_overflow(x, y, &r) : __builtin_sub_overflow(x, y, &r))
        return err::Overflow;
    result = Variant::currency(r);
    return 0;
}

Failure arithmetic(Arith op, const Variant& a0, const Variant& b0, Variant& result) {
    const PlainPair operands(a0, b0);
    const Variant &a = operands.a, &b = operands.b;
    if (operands.anyNull()) {
        result = Variant::null();
        return 0;
    }
    Kind ka, kb;
    if (const Failure f = kindsOf(a, b, ka, kb))
        return f;
    const Kind kind = widerKind(ka, kb);
    if (kind <= KLong) {
        const std::int64_t x = intValue(a), y = intValue(b);
        result = integerResult(op == Arith::Add ? x + y : op == Arith::Sub ? x - y : x * y, kind);
        return 0;
    }
    double x, y;
    if (const Failure f = doublesOf(a, b, x, y))
        return f;
    switch (kind) {
    case KCurrency:
        return currencyArith(a.toCurrency(), b.toCurrency(), op, result);
    case KDate:
        if (op == Arith::Sub && ka == KDate && kb == KDate) {
            result = Variant(x - y);
            return 0;
        }
        if (op == Arith::Mul)
            return floatResult(x * y, KDouble, result);
        return dateResult(op == Arith::Add ? x + y : x - y, result);
    default:
        return floatResult(op == Arith::Add   ? x + y
                           : op == Arith::Sub ? x - y
                                              : x * y,
                           kind, result);
    }
}

// Operands of \, Mod and the logical operators: whole numbers in a Byte, Integer or Long.
struct IntOperand {
    std::int32_t value;
    Kind kind;
};

Failure integerOperand(const Variant& v, IntOperand& out) {
    switch (v.type()) {
    case VarType::Byte:
        out = {v.byteValue(), KByte};
        return 0;
    case VarType::Empty:
    case VarType::Integer:
    case VarType::Boolean:
        out = {std::int32_t(intValue(v)), KInteger};
        return 0;
    case VarType::Long:
        out = {v.longValue(), KLong};
        return 0;
    default: {
        // CLng: rounded half to even, within the Long range
        double d;
        if (const Failure f = doubleOf(v, d))
            return f;
        const double r = std::nearbyint(d);
        if (!(r >= double(std::numeric_limits<std::int32_t>::min()) &&
              r <= double(std::numeric_limits<std::int32_t>::max())))
            return err::Overflow;
        out = {std::int32_t(r), KLong};
        return 0;
    }
    }
}

Failure integerOperands(const Variant& a, const Variant& b, IntOperand& x, IntOperand& y) {
    const Failure f = integerOperand(a, x);
    return f ? f : integerOperand(b, y);
}

Variant integerOfKind(std::int64_t r, Kind kind) {
    if (kind == KByte)
        return Variant::byte(std::uint8_t(r));
    if (kind == KInteger)
        return Variant::integer(std::int16_t(r));
    return Variant(std::int32_t(r));
}

enum class Logic { And, Or, Xor, Eqv, Imp };

// And, Or, Xor, Eqv, Imp and Not read Empty as a Long 0.
IntOperand logicalOperand(const Variant& v) {
    IntOperand o{0, KLong};
    if (v.type() != VarType::Empty)
        raiseOn(integerOperand(v, o));
    return o;
}

// The operand itself as a logical result, Empty read as the Long it stands for.
Variant ofOperand(const Variant& v, const IntOperand& o) {
    return v.type() == VarType::Empty ? integerOfKind(o.value, o.kind) : v;
}

std::int64_t logic(Logic op, std::int64_t x, std::int64_t y) {
    switch (op) {
    case Logic::And:
        return x & y;
    case Logic::Or:
        return x | y;
    case Logic::Xor:
        return x ^ y;
    case Logic::Eqv:
        return ~(x ^ y);
    case Logic::Imp:
        return ~x | y;
    }
    return 0;
}

Variant logical(Logic op, const Variant& a0, const Variant& b0) {
    const PlainPair operands(a0, b0);
    const Variant &a = operands.a, &b = operands.b;
    const bool an = a.isNull(), bn = b.isNull();
    if (an || bn) {
        if (an && bn)
            return Variant::null();
        const Variant& other = an ? b : a;
        const IntOperand o = logicalOperand(other);
        switch (op) {
        case Logic::And:
            return o.value == 0 ? ofOperand(other, o) : Variant::null();
        case Logic::Or:
            return o.value == -1 ? ofOperand(other, o) : Variant::null();
        case Logic::Imp:
            // Null Imp y is y when y is all ones; x Imp Null is True when x is 0, but a
            // Byte x gives its bitwise complement as a Byte (Windows keeps the width).
            if (an && o.value == -1)
                return other;
            if (bn && other.type() == VarType::Byte)
                return Variant::byte(std::uint8_t(~o.value));
            if (bn && o.value == 0)
                return other.type() == VarType::Boolean ? Variant(true) : integerOfKind(-1, o.kind);
            return Variant::null();
        default:
            return Variant::null();
        }
    }
    if (a.type() == VarType::Boolean && b.type() == VarType::Boolean)
        return Variant(logic(op, a.boolValue() ? -1 : 0, b.boolValue() ? -1 : 0) != 0);
    const IntOperand x = logicalOperand(a), y = logicalOperand(b);
    const Kind kind = x.kind > y.kind ? x.kind : y.kind;
    return integerOfKind(logic(op, x.value, y.value), kind);
}

bool isNumericLike(const Variant& v) {
    switch (v.type()) {
    case VarType::Byte:
    case VarType::Integer:
    case VarType::Long:
    case VarType::Single:
    case VarType::Double:
    case VarType::Currency:
    case VarType::Date:
    case VarType::Boolean:
        return true;
    default:
        return false;
    }
}

int compareStrings(const QString& x, const QString& y) {
    const int c = QString::compare(x, y, Qt::CaseSensitive);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

} // namespace

Failure add(const Variant& a0, const Variant& b0, Variant& result) {
    const Variant& a = *a0.deref();
    const Variant& b = *b0.deref();
    if (a.isString() && (b.isString() || b.isEmpty())) {
        const QString& tail = b.isString() ? b.stringValue() : QString();
        checkStringLength(a.stringValue().size() + tail.size());
        result = Variant(a.stringValue() + tail);
        return 0;
    }
    if (b.isString() && a.isEmpty()) {
        result = b;
        return 0;
    }
    return arithmetic(Arith::Add, a, b, result);
}

Failure subtract(const Variant& a, const Variant& b, Variant& result) {
    return arithmetic(Arith::Sub, a, b, result);
}

Failure multiply(const Variant& a, const Variant& b, Variant& result) {
    return arithmetic(Arith::Mul, a, b, result);
}

Failure divide(const Variant& a0, const Variant& b0, Variant& result) {
    const PlainPair operands(a0, b0);
    const Variant &a = operands.a, &b = operands.b;
    if (operands.anyNull()) {
        result = Variant::null();
        return 0;
    }
    Kind ka, kb;
    if (const Failure f = kindsOf(a, b, ka, kb))
        return f;
    double x, y;
    if (const Failure f = doublesOf(a, b, x, y))
        return f;
    if (y == 0)
        return x == 0 ? err::Overflow : err::DivisionByZero;
    return floatResult(x / y, widerKind(ka, kb) == KSingle ? KSingle : KDouble, result);
}

// \ and Mod: whole operands, the result in the wider of their kinds.
template <bool remainder>
Failure integerDivision(const Variant& a0, const Variant& b0, Variant& result) {
    const PlainPair operands(a0, b0);
    const Variant &a = operands.a, &b = operands.b;
    if (operands.anyNull()) {
        result = Variant::null();
        return 0;
    }
    IntOperand x, y;
    if (const Failure f = integerOperands(a, b, x, y))
        return f;
    if (y.value == 0)
        return err::DivisionByZero;
    const std::int64_t r =
        remainder ? std::int64_t(x.value) % y.value : std::int64_t(x.value) / y.value;
    result = integerResult(r, x.kind > y.kind ? x.kind : y.kind);
    return 0;
}

Failure intDivide(const Variant& a, const Variant& b, Variant& result) {
    return integerDivision<false>(a, b, result);
}

Failure modulo(const Variant& a, const Variant& b, Variant& result) {
    return integerDivision<true>(a, b, result);
}

Variant power(const Variant& a0, const Variant& b0) {
    const PlainPair operands(a0, b0);
    const Variant &a = operands.a, &b = operands.b;
    if (operands.anyNull())
        return Variant::null();
    const double x = a.toDouble(), y = b.toDouble();
    if (x == 0 && y < 0)
        raise(err::InvalidCall);
    const double r = std::pow(x, y);
    if (std::isnan(r))
        raise(err::InvalidCall);
    if (std::isinf(r))
        raise(err::Overflow);
    return Variant(r);
}

Variant concat(const Variant& a0, const Variant& b0) {
    Variant ha, hb;
    const Variant& a = plain(a0, ha);
    const Variant& b = plain(b0, hb);
    if (a.isNull() && b.isNull())
        return Variant::null();
    if (b.isNull())
        return Variant(a.toString());
    if (a.isNull())
        return Variant(b.toString());
    const TextOf head(a);
    const TextOf tail(b);
    checkStringLength(head.view().size() + tail.view().size());
    QString r(head.view().size() + tail.view().size(), Qt::Uninitialized);
    QChar* out = r.data();
    out = std::copy(head.view().begin(), head.view().end(), out);
    std::copy(tail.view().begin(), tail.view().end(), out);
    return Variant(std::move(r));
}

Variant negate(const Variant& a0) {
    Variant ha;
    const Variant& a = plain(a0, ha);
    switch (a.type()) {
    case VarType::Null:
        return Variant::null();
    case VarType::Empty:
        return Variant::integer(0);
    case VarType::Byte:
    case VarType::Integer:
    case VarType::Boolean:
    case VarType::Long:
        return integerResult(-intValue(a), a.type() == VarType::Long ? KLong : KInteger);
    case VarType::Single:
        return Variant::single(-a.singleValue());
    case VarType::Currency:
        if (a.currencyValue() == std::numeric_limits<std::int64_t>::min())
            raise(err::Overflow);
        return Variant::currency(-a.currencyValue());
    case VarType::Date: {
        Variant r;
        raiseOn(dateResult(-a.doubleValue(), r));
        return r;
    }
    default:
        return Variant(-a.toDouble());
    }
}

Variant plus(const Variant& a0) {
    // Unary plus changes nothing, not even an object into its default value: +obj Is obj.
    const Variant& a = *a0.deref();
    if (a.isArray())
        raise(err::TypeMismatch);
    return a;
}

Variant bitNot(const Variant& a0) {
    Variant ha;
    const Variant& a = plain(a0, ha);
    switch (a.type()) {
    case VarType::Null:
        return Variant::null();
    case VarType::Boolean:
        return Variant(!a.boolValue());
    case VarType::Byte:
        return Variant::byte(std::uint8_t(~a.byteValue()));
    case VarType::Empty:
        return Variant(std::int32_t(-1));
    case VarType::Integer:
        return Variant::integer(std::int16_t(~a.integerValue()));
    case VarType::String:
        // Text that is no number but reads as a Boolean ("True", "#FALSE#") negates as one.
        if (!textToNumber(a.stringValue()))
            return Variant(!a.toBool());
        return Variant(std::int32_t(~a.toLong()));
    default:
        return Variant(std::int32_t(~a.toLong()));
    }
}

Variant bitAnd(const Variant& a, const Variant& b) {
    return logical(Logic::And, a, b);
}
Variant bitOr(const Variant& a, const Variant& b) {
    return logical(Logic::Or, a, b);
}
Variant bitXor(const Variant& a, const Variant& b) {
    return logical(Logic::Xor, a, b);
}
Variant bitEqv(const Variant& a, const Variant& b) {
    return logical(Logic::Eqv, a, b);
}
Variant bitImp(const Variant& a, const Variant& b) {
    return logical(Logic::Imp, a, b);
}

std::optional<int> compare(const Variant& a0, const Variant& b0) {
    Variant ha, hb;
    const Variant& a = plain(a0, ha);
    const Variant& b = plain(b0, hb);
    if (a.isArray() || b.isArray() || a.type() == VarType::Error || b.type() == VarType::Error)
        raise(err::TypeMismatch);
    if (a.isNull() || b.isNull())
        return std::nullopt;
    const bool as = a.isString(), bs = b.isString();
    if (as && bs)
        return compareStrings(a.stringValue(), b.stringValue());
    if (as || bs) {
        const Variant& other = as ? b : a;
        if (other.isEmpty()) // Empty compares as ""
            return as ? compareStrings(a.stringValue(), QString())
                      : compareStrings(QString(), b.stringValue());
        return as ? 1 : -1; // a number is less than a string
    }
    if (isNumericLike(a) || a.isEmpty()) {
        if (a.type() == VarType::Currency && b.type() == VarType::Currency)
            return a.currencyValue() < b.currencyValue()   ? -1
                   : a.currencyValue() > b.currencyValue() ? 1
                                                           : 0;
        const double x = a.toDouble(), y = b.toDouble();
        if (a.type() == VarType::Single || b.type() == VarType::Single) {
            // Beside a Single both compare as Singles: CSng(0.001 * 0.001) = 0.000001.
            const float fx = float(x), fy = float(y);
            return fx < fy ? -1 : fx > fy ? 1 : 0;
        }
        return x < y ? -1 : x > y ? 1 : 0;
    }
    raise(err::TypeMismatch);
}

std::optional<int> compareWithLiteral(const Variant& a0, const Variant& literal) {
    Variant held;
    const Variant& a = plain(a0, held);
    const bool numericLiteral = literal.isNumber() || literal.type() == VarType::Date;
    if (numericLiteral && a.isString())
        return compare(Variant(a.toDouble()), literal);
    if (literal.isString() &&
        (a.isNumber() || a.type() == VarType::Boolean || a.type() == VarType::Date))
        return compareStrings(a.toString(), literal.stringValue());
    if (literal.type() == VarType::Boolean && a.isString())
        return compareStrings(a.stringValue(), literal.toString());
    return compare(a, literal);
}

Variant compareOp(Cmp op, const Variant& a, const Variant& b) {
    const auto c = compare(a, b);
    if (!c)
        return Variant::null();
    switch (op) {
    case Cmp::Eq:
        return Variant(*c == 0);
    case Cmp::Ne:
        return Variant(*c != 0);
    case Cmp::Lt:
        return Variant(*c < 0);
    case Cmp::Le:
        return Variant(*c <= 0);
    case Cmp::Gt:
        return Variant(*c > 0);
    case Cmp::Ge:
        return Variant(*c >= 0);
    }
    return Variant();
}

bool is(const Variant& a0, const Variant& b0) {
    const Variant& a = *a0.deref();
    const Variant& b = *b0.deref();
    if (!a.isObject() || !b.isObject())
        raise(err::ObjectRequired);
    return a.objectValue() == b.objectValue();
}

bool truth(const Variant& v0) {
    const Variant& v = *v0.deref();
    switch (v.type()) {
    case VarType::Boolean:
        return v.boolValue();
    case VarType::Null:
        return false;
    case VarType::Integer:
        return v.integerValue() != 0;
    case VarType::Long:
        return v.longValue() != 0;
    default:
        return v.toBool();
    }
}

} // namespace rv::vbs::ops
