// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbscript/variant.h"

#include "vbscript/array_data.h"
#include "vbscript/dispatch.h"
#include "vbscript/number_text.h"

#include <cmath>
#include <limits>

namespace rv::vbs {

namespace {

constexpr double kCurrencyScale = 10000.0;

template <class T> T roundedInRange(double v) {
    const double r = std::nearbyint(v); // the default rounding mode rounds half to even
    if (!(r >= double(std::numeric_limits<T>::min()) && r <= double(std::numeric_limits<T>::max())))
        raise(err::Overflow);
    return T(r);
}

} // namespace

void checkStringLength(qsizetype length) {
    if (length > kMaxStringLength)
        raise(err::OutOfStringSpace);
}

Variant::Variant(const QString& s) : type_(VarType::String) {
    u_.s = new detail::StringBox{s};
}

Variant::Variant(QString&& s) : type_(VarType::String) {
    u_.s = new detail::StringBox{std::move(s)};
}

Variant::Variant(Ref<Dispatch> object) noexcept : type_(VarType::Object) {
    u_.o = object.release();
}

Variant::Variant(Ref<ArrayData> array) noexcept {
    u_.a = array.release();
    type_ = u_.a ? VarType::Array : VarType::Empty;
}

Variant Variant::integer(std::int16_t v) noexcept {
    Variant r(VarType::Integer);
    r.u_.i64 = std::uint32_t(std::int32_t(v));
    return r;
}

Variant Variant::single(float v) noexcept {
    Variant r(VarType::Single);
    r.u_.f = v;
    return r;
}

Variant Variant::currency(std::int64_t scaled) noexcept {
    Variant r(VarType::Currency);
    r.u_.i64 = scaled;
    return r;
}

Variant Variant::date(double oleDate) noexcept {
    Variant r(VarType::Date);
    r.u_.d = oleDate;
    return r;
}

Variant Variant::byte(std::uint8_t v) noexcept {
    Variant r(VarType::Byte);
    r.u_.u8 = v;
    return r;
}

Variant Variant::error(std::int32_t scode) noexcept {
    Variant r(VarType::Error);
    r.u_.i32 = scode;
    return r;
}

Variant Variant::byRef(Variant* target) noexcept {
    Variant r(VarType::ByRef);
    r.u_.ref = target;
    return r;
}

void Variant::copyManaged(const Variant& o) {
    switch (type_) {
    case VarType::String:
        ++u_.s->refs;
        break;
    case VarType::Object:
        if (u_.o)
            u_.o->addRef();
        break;
    case VarType::Array:
        if (o.u_.a->isLocked())
            u_.a = o.u_.a->clone().release(); // an element is aliased: copy now
        else
            u_.a->addRef();
        break;
    default:
        break;
    }
}

void Variant::releaseManaged() noexcept {
    switch (type_) {
    case VarType::String:
        if (--u_.s->refs == 0)
            delete u_.s;
        break;
    case VarType::Object:
        if (u_.o)
            u_.o->release();
        break;
    case VarType::Array:
        if (u_.a->declaredIn() == this) // the slot may next serve another variable
            u_.a->setDeclaredIn(nullptr);
        u_.a->release();
        break;
    default:
        break;
    }
}

Variant& Variant::assignCopy(const Variant& o) {
    if (this != &o) {
        Variant t(o);
        swap(t);
    }
    return *this;
}

Variant& Variant::assignMove(Variant&& o) noexcept {
    if (this != &o) {
        Variant t(std::move(o)); // the old value goes last: releasing it may run script code
        swap(t);
    }
    return *this;
}

void Variant::markDeclaredArray() noexcept {
    if (type_ == VarType::Array)
        u_.a->setDeclaredIn(this);
}

bool Variant::isDeclaredArray() const noexcept {
    return type_ == VarType::Array && u_.a->declaredIn() == this;
}

ArrayData* Variant::arrayForWrite() {
    if (u_.a->refCount() > 1) {
        ArrayData* copy = u_.a->clone().release();
        if (u_.a->declaredIn() == this) // the declared variable's own copy
            copy->setDeclaredIn(this);
        u_.a->release();
        u_.a = copy;
    }
    return u_.a;
}

QString& Variant::stringForWrite() {
    if (u_.s->refs > 1) {
        auto* copy = new detail::StringBox{u_.s->text};
        --u_.s->refs;
        u_.s = copy;
    }
    u_.s->oddByte = false;
    return u_.s->text;
}

Variant Variant::oddByteString(QString text) {
    Variant v(std::move(text));
    v.u_.s->oddByte = true;
    return v;
}

int Variant::varType() const noexcept {
    constexpr int kDataObject = 13;
    if (type_ == VarType::Object && u_.o && !u_.o->answersCalls())
        return kDataObject;
    return type_ == VarType::Array ? int(VarType::Array) + int(VarType::Variant) : int(type_);
}

void Variant::refuseUnsupported() {
    raise(err::UnsupportedAutomationType);
}

bool Variant::isMissing() const noexcept {
    return type_ == VarType::Error && u_.i32 == std::int32_t(0x80020004u);
}

bool Variant::isNumber() const noexcept {
    switch (type_) {
    case VarType::Integer:
    case VarType::Long:
    case VarType::Single:
    case VarType::Double:
    case VarType::Currency:
    case VarType::Byte:
        return true;
    default:
        return false;
    }
}

Variant Variant::valueOf() const {
    if (type_ == VarType::ByRef)
        return u_.ref->valueOf();
    if (type_ != VarType::Object)
        return *this;
    Variant v = *this;
    for (int depth = 0; v.type_ == VarType::Object; ++depth) {
        if (!v.u_.o)
            raise(err::ObjectNotSet);
        if (depth == 8)
            raise(err::NoSuchMember);
        Ref<Dispatch> keep(v.u_.o);
        v = keep->invoke(kDispIdValue, invoke::Get, Args());
        v.checkHostValue();
    }
    return v;
}

double Variant::toDouble() const {
    switch (type_) {
    case VarType::Empty:
        return 0;
    case VarType::Null:
        raise(err::InvalidUseOfNull);
    case VarType::Integer:
        return u_.i16;
    case VarType::Long:
        return u_.i32;
    case VarType::Single:
        return u_.f;
    case VarType::Double:
    case VarType::Date:
        return u_.d;
    case VarType::Currency:
        return double(u_.i64) / kCurrencyScale;
    case VarType::Boolean:
        return u_.b ? -1 : 0;
    case VarType::Byte:
        return u_.u8;
    case VarType::String:
        if (auto n = textToNumber(u_.s->text))
            return *n;
        raise(err::TypeMismatch);
    case VarType::Object:
        return valueOf().toDouble();
    case VarType::ByRef:
        return u_.ref->toDouble();
    default:
        raise(err::TypeMismatch);
    }
}

float Variant::toSingle() const {
    if (type_ == VarType::Single)
        return u_.f;
    const double d = toDouble();
    if (std::isfinite(d) && std::fabs(d) > double(std::numeric_limits<float>::max()))
        raise(err::Overflow);
    return float(d);
}

std::int32_t Variant::toLong() const {
    switch (type_) {
    case VarType::Integer:
        return u_.i16;
    case VarType::Long:
        return u_.i32;
    case VarType::Byte:
        return u_.u8;
    case VarType::Boolean:
        return u_.b ? -1 : 0;
    case VarType::Empty:
        return 0;
    default:
        return roundedInRange<std::int32_t>(toDouble());
    }
}

std::int16_t Variant::toInteger() const {
    if (type_ == VarType::Integer)
        return u_.i16;
    return roundedInRange<std::int16_t>(toDouble());
}

std::uint8_t Variant::toByte() const {
    if (type_ == VarType::Byte)
        return u_.u8;
    if (type_ == VarType::Boolean) // True is all bits set: 255
        return u_.b ? 255 : 0;
    return roundedInRange<std::uint8_t>(toDouble());
}

std::int64_t Variant::toCurrency() const {
    switch (type_) {
    case VarType::Currency:
        return u_.i64;
    case VarType::Integer:
    case VarType::Long:
    case VarType::Byte:
    case VarType::Boolean:
    case VarType::Empty:
        return std::int64_t(toLong()) * 10000;
    default: {
        // The whole part apart from the fraction: a Double holds every whole number of the
        // range exactly, its product with 10000 not.
        const double v = toDouble();
        if (!(std::fabs(v) < 922337203685477.5))
            raise(err::Overflow);
        const double whole = std::trunc(v);
        return std::int64_t(whole) * 10000 +
               std::int64_t(std::nearbyint((v - whole) * kCurrencyScale));
    }
    }
}

double Variant::toDate() const {
    switch (type_) {
    case VarType::Date:
        return u_.d;
    case VarType::String: {
        if (auto d = textToDate(u_.s->text))
            return *d;
        if (textToNumber(u_.s->text)) // a number in a string is a date serial: "1"
            return Variant(toDouble()).toDate();
        raise(err::TypeMismatch);
    }
    case VarType::Object:
        return valueOf().toDate();
    case VarType::ByRef:
        return u_.ref->toDate();
    default: {
        const double d = toDouble();
        // The range of dates: 1 January 100 to 31 December 9999.
        if (!(d >= -657434.0 && d < 2958466.0))
            raise(err::Overflow);
        return d;
    }
    }
}

bool Variant::toBool() const {
    switch (type_) {
    case VarType::Boolean:
        return u_.b;
    case VarType::Empty:
        return false;
    case VarType::Null:
        raise(err::InvalidUseOfNull);
    case VarType::Integer:
        return u_.i16 != 0;
    case VarType::Long:
        return u_.i32 != 0;
    case VarType::Byte:
        return u_.u8 != 0;
    case VarType::Currency:
        return u_.i64 != 0;
    case VarType::Single:
        return u_.f != 0;
    case VarType::Double:
    case VarType::Date:
        return u_.d != 0;
    case VarType::String: {
        const QString t = u_.s->text.trimmed();
        if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 ||
            t.compare(QLatin1String("#TRUE#"), Qt::CaseInsensitive) == 0)
            return true;
        if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0 ||
            t.compare(QLatin1String("#FALSE#"), Qt::CaseInsensitive) == 0)
            return false;
        if (auto n = textToNumber(u_.s->text))
            return *n != 0;
        raise(err::TypeMismatch);
    }
    case VarType::Object:
        return valueOf().toBool();
    case VarType::ByRef:
        return u_.ref->toBool();
    default:
        raise(err::TypeMismatch);
    }
}

QString Variant::toString() const {
    switch (type_) {
    case VarType::String:
        return u_.s->text;
    case VarType::Empty:
        return QString();
    case VarType::Null:
        raise(err::InvalidUseOfNull);
    case VarType::Integer:
        return QString::number(u_.i16);
    case VarType::Long:
        return QString::number(u_.i32);
    case VarType::Byte:
        return QString::number(u_.u8);
    case VarType::Boolean:
        return u_.b ? QStringLiteral("True") : QStringLiteral("False");
    case VarType::Single:
        return singleToText(u_.f);
    case VarType::Double:
        return doubleToText(u_.d);
    case VarType::Currency:
        return currencyToText(u_.i64);
    case VarType::Date:
        return dateToText(u_.d);
    case VarType::Object:
        return valueOf().toString();
    case VarType::ByRef:
        return u_.ref->toString();
    default:
        raise(err::TypeMismatch);
    }
}

Ref<Dispatch> Variant::toObject() const {
    const Variant* v = deref();
    if (v->type_ != VarType::Object || !v->u_.o)
        raise(err::ObjectRequired);
    return Ref<Dispatch>(v->u_.o);
}

} // namespace rv::vbs
