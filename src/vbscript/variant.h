// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The VBScript Variant: every value a script handles.
//
// Subtypes as VarType reports them: Empty, Null, Integer (16 bit), Long (32 bit), Single,
// Double, Currency (64-bit integer scaled by 10000), Date (OLE Automation date: days since
// 1899-12-30, the fraction is the time of day), String, Object (a Dispatch, or Nothing), Error
// (an SCODE, used for omitted arguments), Boolean (True is -1 when taken as a number), Byte and
// arrays of Variants (VarType 8204).
//
// A Variant is 16 bytes; numbers are held inline (no allocation), strings and arrays are
// shared and copied on write, objects are reference counted. Arrays are values in VBScript:
// copying a Variant that holds an array gives an independent array (copy on write).
//
// The to...() conversions follow VBScript's implicit conversion rules and throw ScriptError:
// 13 Type mismatch, 6 Overflow, 94 Invalid use of Null.

#include "vbscript/ref.h"

#include <QString>

#include <bit>
#include <cassert>
#include <cstdint>

// Inlined even into the interpreter's large loop, where the compiler's size limits would
// otherwise keep small hot helpers out of line.
#define RV_VBS_HOT [[gnu::always_inline]] inline

namespace rv::vbs {

class Dispatch;
class ArrayData;

enum class VarType : std::uint16_t {
    Empty = 0,
    Null = 1,
    Integer = 2,
    Long = 3,
    Single = 4,
    Double = 5,
    Currency = 6,
    Date = 7,
    String = 8,
    Object = 9,
    Error = 10,
    Boolean = 11,
    Variant = 12,
    Byte = 17,
    Array = 8192,
    // Engine-internal: a procedure's ByRef parameter slot that aliases the caller's storage.
    // Never visible to built-ins or host objects (Args dereferences it).
    ByRef = 0x4000,
    // A host's value of an automation type scripts cannot hold (8-byte and unsigned integers):
    // the engine refuses it with error 458 where it arrives.
    Unsupported = 0x4001,
};

namespace detail {
struct StringBox {
    QString text;
    int refs = 1;
    bool oddByte = false; // the last character stands for one byte only (ChrB, LeftB)

    // Boxes are reused within a thread (string_box.cpp).
    static void* operator new(std::size_t size);
    static void operator delete(void* box) noexcept;
};
} // namespace detail

class Variant {
public:
    Variant() noexcept { u_.i64 = 0; }
    explicit Variant(const QString& s);
    explicit Variant(QString&& s);
    explicit Variant(const char* utf8) : Variant(QString::fromUtf8(utf8)) {}
    explicit Variant(bool b) noexcept : type_(VarType::Boolean) { u_.i64 = b; }
    explicit Variant(std::int32_t v) noexcept : type_(VarType::Long) { u_.i64 = std::uint32_t(v); }
    explicit Variant(double v) noexcept : type_(VarType::Double) { u_.d = v; }
    explicit Variant(Ref<Dispatch> object) noexcept; // Object; a null Ref is Nothing
    explicit Variant(Ref<ArrayData> array) noexcept; // an array; a null Ref is Empty

    static Variant null() noexcept { return Variant(VarType::Null); }
    static Variant nothing() noexcept { return Variant(VarType::Object); }
    static Variant integer(std::int16_t v) noexcept;
    static Variant fromLong(std::int32_t v) noexcept { return Variant(v); }
    static Variant single(float v) noexcept;
    static Variant fromDouble(double v) noexcept { return Variant(v); }
    static Variant currency(std::int64_t scaledBy10000) noexcept;
    static Variant date(double oleDate) noexcept;
    static Variant byte(std::uint8_t v) noexcept;
    static Variant error(std::int32_t scode) noexcept;
    // For a host: a value of a type scripts cannot hold (see VarType::Unsupported).
    static Variant unsupported() noexcept { return Variant(VarType::Unsupported); }
    // The marker for an omitted argument: Error DISP_E_PARAMNOTFOUND.
    static Variant missing() noexcept { return error(std::int32_t(0x80020004u)); }

    RV_VBS_HOT Variant(const Variant& o) : type_(o.type_), u_(o.u_) {
        if (isManaged(type_))
            copyManaged(o);
    }
    RV_VBS_HOT Variant(Variant&& o) noexcept : type_(o.type_), u_(o.u_) {
        o.type_ = VarType::Empty;
    }
    RV_VBS_HOT ~Variant() {
        if (isManaged(type_))
            releaseManaged();
    }
    RV_VBS_HOT Variant& operator=(const Variant& o) {
        if (!isManaged(type_) && !isManaged(o.type_)) {
            type_ = o.type_;
            u_ = o.u_;
            return *this;
        }
        return assignCopy(o);
    }
    // Copies o into this slot, which holds nothing to release (Empty or a number): the
    // interpreter's pushes onto its stack, whose free slots are Empty.
    RV_VBS_HOT void initFrom(const Variant& o) {
        assert(!isManaged(type_));
        type_ = o.type_;
        u_ = o.u_;
        if (isManaged(type_))
            copyManaged(o);
    }
    RV_VBS_HOT Variant& operator=(Variant&& o) noexcept {
        if (!isManaged(type_) && this != &o) {
            type_ = o.type_;
            u_ = o.u_;
            o.type_ = VarType::Empty;
            return *this;
        }
        return assignMove(std::move(o));
    }
    void swap(Variant& o) noexcept {
        std::swap(type_, o.type_);
        std::swap(u_, o.u_);
    }
    RV_VBS_HOT void clear() noexcept {
        if (isManaged(type_))
            releaseManaged();
        type_ = VarType::Empty;
    }
    // Replace the value with a number in place (the interpreter's arithmetic fast paths).
    RV_VBS_HOT void setInteger(std::int16_t v) noexcept {
        setScalar(VarType::Integer, std::uint32_t(std::int32_t(v)));
    }
    RV_VBS_HOT void setLong(std::int32_t v) noexcept { setScalar(VarType::Long, std::uint32_t(v)); }
    RV_VBS_HOT void setDouble(double v) noexcept {
        setScalar(VarType::Double, std::bit_cast<std::int64_t>(v));
    }
    RV_VBS_HOT void setBool(bool v) noexcept { setScalar(VarType::Boolean, v); }

    // --- type queries -------------------------------------------------------------------
    VarType type() const noexcept { return type_; }
    // VBScript's VarType: the subtype number; arrays give 8204 (Array + Variant), an object
    // that answers no calls 13.
    int varType() const noexcept;
    bool isEmpty() const noexcept { return type_ == VarType::Empty; }
    bool isNull() const noexcept { return type_ == VarType::Null; }
    bool isString() const noexcept { return type_ == VarType::String; }
    bool isObject() const noexcept { return type_ == VarType::Object; } // Nothing included
    bool isNothing() const noexcept { return type_ == VarType::Object && !u_.o; }
    bool isArray() const noexcept { return type_ == VarType::Array; }
    bool isMissing() const noexcept;
    // Integer, Long, Single, Double, Currency, Byte (not Date, Boolean or String).
    bool isNumber() const noexcept;

    // --- raw access (the subtype must match) ---------------------------------------------
    std::int16_t integerValue() const noexcept { return u_.i16; }
    std::int32_t longValue() const noexcept { return u_.i32; }
    // Integer or Long: an Integer is held as the Long of the same value.
    std::int32_t integerOrLongValue() const noexcept { return u_.i32; }
    float singleValue() const noexcept { return u_.f; }
    double doubleValue() const noexcept { return u_.d; } // Double and Date
    std::int64_t currencyValue() const noexcept { return u_.i64; }
    bool boolValue() const noexcept { return u_.b; }
    std::uint8_t byteValue() const noexcept { return u_.u8; }
    std::int32_t errorValue() const noexcept { return u_.i32; }
    const QString& stringValue() const noexcept { return u_.s->text; }
    // Strings of an odd number of bytes come only from the byte functions (ChrB, LeftB,
    // RightB, MidB); any other string operation reads them as whole characters.
    static Variant oddByteString(QString text);
    bool stringHasOddByte() const noexcept { return u_.s->oddByte; }
    Dispatch* objectValue() const noexcept { return u_.o; } // null for Nothing
    ArrayData* arrayValue() const noexcept { return u_.a; }
    // The array for changing it in place: unshares it first (copy on write).
    ArrayData* arrayForWrite();
    // A String whose text may be changed in place (unshared first); for appending.
    QString& stringForWrite();

    // --- conversions (VBScript rules; throw ScriptError) --------------------------------
    QString toString() const;        // CStr; Empty gives ""; Null gives error 94
    double toDouble() const;         // CDbl
    float toSingle() const;          // CSng
    std::int32_t toLong() const;     // CLng, banker's rounding
    std::int16_t toInteger() const;  // CInt
    std::uint8_t toByte() const;     // CByte
    std::int64_t toCurrency() const; // CCur, scaled by 10000
    double toDate() const;           // CDate
    bool toBool() const;             // CBool
    Ref<Dispatch> toObject() const;  // the object; error 424 when not an object or Nothing
    // A plain value: an object's default member (value) is fetched, arrays stay arrays.
    Variant valueOf() const;
    // For what a host's member gave: error 458 when scripts cannot hold its type.
    void checkHostValue() const {
        if (type_ == VarType::Unsupported) [[unlikely]]
            refuseUnsupported();
    }

    // A variable that Dim declared an array (`Dim a(3)`, `Dim a()`): a host given it by
    // reference sees an array held by reference, as automation shows such variables. The mark
    // names this variable's address in its array, so copies of the value do not carry it and
    // the variable's slot loses it when cleared. Kept out of the Variant itself, whose copies
    // are the interpreter's hottest path.
    void markDeclaredArray() noexcept;
    bool isDeclaredArray() const noexcept;

    // Engine-internal: alias slots of ByRef parameters.
    static Variant byRef(Variant* target) noexcept;
    Variant* byRefTarget() const noexcept { return u_.ref; }
    bool isByRef() const noexcept { return type_ == VarType::ByRef; }
    // This slot, or the storage it aliases.
    Variant* deref() noexcept { return type_ == VarType::ByRef ? u_.ref : this; }
    const Variant* deref() const noexcept { return type_ == VarType::ByRef ? u_.ref : this; }

private:
    explicit Variant(VarType t) noexcept : type_(t) { u_.i64 = 0; }
    RV_VBS_HOT static bool isManaged(VarType t) noexcept {
        return t == VarType::String || t == VarType::Object || t == VarType::Array;
    }
    // isManaged where numbers and dates, which arithmetic meets most, are told apart by one
    // comparison.
    RV_VBS_HOT static bool isManagedNotNumber(VarType t) noexcept {
        return t > VarType::Date && (t <= VarType::Object || t == VarType::Array);
    }
    static_assert(VarType::String == VarType(8) && VarType::Object == VarType(9));

    [[noreturn]] static void refuseUnsupported();
    void copyManaged(const Variant& o);
    void releaseManaged() noexcept;
    Variant& assignCopy(const Variant& o);
    Variant& assignMove(Variant&& o) noexcept;

    VarType type_ = VarType::Empty;
    union Payload {
        std::int64_t i64;
        double d;
        float f;
        std::int32_t i32;
        std::int16_t i16;
        std::uint8_t u8;
        bool b;
        detail::StringBox* s;
        Dispatch* o;
        ArrayData* a;
        Variant* ref;
    } u_;

    // The payload is written in one store: a narrow store over a zeroed word would leave the
    // next whole-word copy of the Variant waiting for both (no store forwarding).
    RV_VBS_HOT void setScalar(VarType t, std::int64_t payload) noexcept {
        if (isManagedNotNumber(type_))
            releaseManaged();
        type_ = t;
        u_.i64 = payload;
    }
};

static_assert(sizeof(Variant) == 16);

// The longest string a script may build: longer ones fail with error 14 (Out of string space).
inline constexpr qsizetype kMaxStringLength = qsizetype(1) << 26;
// Raises error 14 when a string of this length would be too long.
void checkStringLength(qsizetype length);

} // namespace rv::vbs

// A Variant's object and array types, complete for every user of Variant.
#include "vbscript/array_data.h" // IWYU pragma: export
#include "vbscript/dispatch.h"   // IWYU pragma: export
