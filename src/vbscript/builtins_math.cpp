// SPDX-License-Identifier: GPL-3.0-or-later
// Math functions: Abs, Atn, Cos, Exp, Fix, Int, Log, Rnd, Round, Sgn, Sin, Sqr, Tan, RGB, and
// the generator behind Rnd and Randomize.

#include "vbscript/builtins_math.h"

#include "vbscript/builtins_library.h"
#include "vbscript/convert.h"

#include <QDateTime>

#include <cmath>
#include <cstring>
#include <limits>

namespace rv::vbs {

namespace {

constexpr quint32 kMask = 0xFFFFFF;

float scaled(quint32 state) {
    return static_cast<float>(state) / static_cast<float>(1 << 24);
}

} // namespace

float RandomGenerator::next() {
    state_ = (state_ * 0x43FD43FDu + 0xC39EC3u) & kMask;
    return scaled(state_);
}

float RandomGenerator::last() const {
    return scaled(state_);
}

float RandomGenerator::seedFromNumber(float value) {
    quint32 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    state_ = ((bits & kMask) + (bits >> 24)) & kMask;
    return next();
}

void RandomGenerator::randomize(double seed) {
    quint64 bits = 0;
    std::memcpy(&bits, &seed, sizeof bits);
    const auto high = static_cast<quint32>(bits >> 32);
    const quint32 mixed = ((high & 0xFFFF) ^ (high >> 16)) << 8;
    state_ = ((state_ & 0xFF) | mixed) & kMask;
}

void RandomGenerator::randomize() {
    const QTime now = QTime::currentTime();
    randomize(static_cast<float>(now.msecsSinceStartOfDay() / 1000.0));
}

namespace {

// Abs, Fix, Int and Round keep the subtype of their argument where the result fits; Boolean
// and Empty become Integer, text becomes Double; Null gives Null.
template <class Op, class CurrencyOp>
Variant numericResult(const Variant& v, Op op, CurrencyOp currencyOp) {
    switch (v.type()) {
    case VarType::Null:
        return Variant::null();
    case VarType::Empty:
        return lib::integer(0);
    case VarType::Integer:
    case VarType::Boolean: {
        const double r = op(v.toDouble());
        if (r < -32768 || r > 32767)
            return Variant(static_cast<std::int32_t>(r));
        return lib::integer(static_cast<int>(r));
    }
    case VarType::Long: {
        const double r = op(v.toDouble());
        if (r < -2147483648.0 || r > 2147483647.0)
            return Variant(r);
        return Variant(static_cast<std::int32_t>(r));
    }
    case VarType::Byte:
        return Variant::byte(static_cast<std::uint8_t>(op(v.byteValue())));
    case VarType::Single:
        return Variant::single(static_cast<float>(op(v.singleValue())));
    case VarType::Currency:
        return Variant::currency(currencyOp(v.currencyValue()));
    case VarType::Date:
        return Variant::date(op(v.doubleValue()));
    default:
        return Variant(op(v.toDouble()));
    }
}

std::int64_t currencyAbs(std::int64_t c) {
    if (c == std::numeric_limits<std::int64_t>::min())
        raise(err::Overflow);
    return c < 0 ? -c : c;
}
std::int64_t currencyFix(std::int64_t c) {
    return c / 10000 * 10000;
}
std::int64_t currencyInt(std::int64_t c) {
    const std::int64_t whole = c / 10000 * 10000;
    return whole > c ? whole - 10000 : whole;
}

double plainAbs(double d) {
    return std::fabs(d);
}
double plainFix(double d) {
    return std::trunc(d);
}
double plainInt(double d) {
    return std::floor(d);
}

Variant fnAbs(Context&, Args a) {
    return numericResult(a[0].valueOf(), plainAbs, currencyAbs);
}
Variant fnFix(Context&, Args a) {
    return numericResult(a[0].valueOf(), plainFix, currencyFix);
}
Variant fnInt(Context&, Args a) {
    return numericResult(a[0].valueOf(), plainInt, currencyInt);
}

// Currency rounded half to even to `digits` decimals (of its four).
std::int64_t roundCurrency(std::int64_t c, int digits) {
    if (digits >= 4)
        return c;
    std::int64_t unit = 10000;
    for (int i = 0; i < digits; ++i)
        unit /= 10;
    std::int64_t whole = c / unit;
    const std::int64_t rest = c % unit;
    const std::int64_t twice = 2 * (rest < 0 ? -rest : rest);
    if (twice > unit || (twice == unit && whole % 2 != 0))
        whole += c < 0 ? -1 : 1;
    return whole * unit;
}

Variant fnRound(Context&, Args a) {
    const std::int32_t digits = lib::longArg(a, 1, 0);
    if (digits < 0)
        raise(err::InvalidCall);
    const Variant value = a[0].valueOf();
    if (value.type() == VarType::Boolean) // already whole: Round keeps its subtype
        return value;
    return numericResult(
        value, [digits](double d) { return convert::roundHalfEven(d, digits); },
        [digits](std::int64_t c) { return roundCurrency(c, digits); });
}

Variant fnSgn(Context&, Args a) {
    const double d = a[0].toDouble();
    return lib::integer(d > 0 ? 1 : d < 0 ? -1 : 0);
}

Variant fnAtn(Context&, Args a) {
    return Variant(std::atan(a[0].toDouble()));
}
Variant fnCos(Context&, Args a) {
    return Variant(std::cos(a[0].toDouble()));
}
Variant fnSin(Context&, Args a) {
    return Variant(std::sin(a[0].toDouble()));
}
Variant fnTan(Context&, Args a) {
    return Variant(std::tan(a[0].toDouble()));
}

Variant fnExp(Context&, Args a) {
    const double r = std::exp(a[0].toDouble());
    if (!std::isfinite(r))
        raise(err::Overflow);
    return Variant(r);
}

Variant fnLog(Context&, Args a) {
    const double d = a[0].toDouble();
    if (!(d > 0))
        raise(err::InvalidCall);
    return Variant(std::log(d));
}

Variant fnSqr(Context&, Args a) {
    const double d = a[0].toDouble();
    if (d < 0)
        raise(err::InvalidCall);
    return Variant(std::sqrt(d));
}

Variant fnRnd(Context& ctx, Args a) {
    auto& generator = ctx.state<RandomGenerator>();
    if (!a.has(0))
        return Variant::single(generator.next());
    const float n = a[0].toSingle();
    if (n < 0)
        return Variant::single(generator.seedFromNumber(n));
    if (n == 0)
        return Variant::single(generator.last());
    return Variant::single(generator.next());
}

// The Randomize statement: `Randomize` seeds from the timer, `Randomize n` mixes n into the
// generator's state.
Variant fnRandomize(Context& ctx, Args a) {
    auto& generator = ctx.state<RandomGenerator>();
    if (a.has(0))
        generator.randomize(a[0].toDouble());
    else
        generator.randomize();
    return Variant();
}

Variant fnRGB(Context&, Args a) {
    std::int32_t colour = 0;
    for (int i = 2; i >= 0; --i) {
        const std::int32_t part = a[i].toLong();
        if (part < 0)
            raise(err::InvalidCall);
        colour = colour * 256 + std::min<std::int32_t>(part, 255);
    }
    return Variant(colour);
}

} // namespace

void registerMathBuiltins(BuiltinRegistry& r) {
    lib::addFunctions(r, {
                             {"Abs", 1, 1, fnAbs},
                             {"Atn", 1, 1, fnAtn},
                             {"Cos", 1, 1, fnCos},
                             {"Exp", 1, 1, fnExp},
                             {"Fix", 1, 1, fnFix},
                             {"Int", 1, 1, fnInt},
                             {"Log", 1, 1, fnLog},
                             {"Rnd", 0, 1, fnRnd},
                             {"Randomize", 0, 1, fnRandomize},
                             {"Round", 1, 2, fnRound},
                             {"Sgn", 1, 1, fnSgn},
                             {"Sin", 1, 1, fnSin},
                             {"Sqr", 1, 1, fnSqr},
                             {"Tan", 1, 1, fnTan},
                             {"RGB", 3, 3, fnRGB},
                         });
}

} // namespace rv::vbs
