// SPDX-License-Identifier: GPL-3.0-or-later
// Type checks: IsArray, IsDate, IsEmpty, IsNull, IsNumeric, IsObject, TypeName, VarType.

#include "vbscript/builtins_library.h"
#include "vbscript/convert.h"

namespace rv::vbs {

namespace {

Variant fnIsArray(Context&, Args a) {
    return Variant(a[0].isArray());
}
Variant fnIsEmpty(Context&, Args a) {
    return Variant(a[0].isEmpty());
}
Variant fnIsNull(Context&, Args a) {
    return Variant(a[0].isNull());
}
Variant fnIsObject(Context&, Args a) {
    return Variant(a[0].isObject());
}

// The value behind an object's default member, or nothing when it has none.
std::optional<Variant> plainValue(const Variant& v) {
    if (!v.isObject())
        return v;
    if (v.isNothing())
        return std::nullopt;
    try {
        return v.valueOf();
    } catch (const ScriptError&) {
        return std::nullopt;
    }
}

Variant fnIsDate(Context&, Args a) {
    const auto v = plainValue(a[0]);
    if (!v)
        return Variant(false);
    if (v->type() == VarType::Date)
        return Variant(true);
    return Variant(v->isString() && convert::parseDate(v->stringValue()).has_value());
}

Variant fnIsNumeric(Context&, Args a) {
    const auto v = plainValue(a[0]);
    if (!v)
        return Variant(false);
    if (v->isString())
        return Variant(convert::parseNumber(v->stringValue()).has_value());
    return Variant(v->isNumber() || v->isEmpty() || v->type() == VarType::Boolean);
}

Variant fnTypeName(Context&, Args a) {
    return Variant(lib::typeNameOf(a[0]));
}

// VarType of an object is that of its default value where it has one.
Variant fnVarType(Context&, Args a) {
    const Variant& v = a[0];
    if (v.isObject()) {
        const auto value = plainValue(v);
        return lib::integer(value && !value->isObject() ? value->varType() : v.varType());
    }
    return lib::integer(v.varType());
}

} // namespace

QString lib::typeNameOf(const Variant& v) {
    switch (v.type()) {
    case VarType::Empty:
        return QStringLiteral("Empty");
    case VarType::Null:
        return QStringLiteral("Null");
    case VarType::Integer:
        return QStringLiteral("Integer");
    case VarType::Long:
        return QStringLiteral("Long");
    case VarType::Single:
        return QStringLiteral("Single");
    case VarType::Double:
        return QStringLiteral("Double");
    case VarType::Currency:
        return QStringLiteral("Currency");
    case VarType::Date:
        return QStringLiteral("Date");
    case VarType::String:
        return QStringLiteral("String");
    case VarType::Boolean:
        return QStringLiteral("Boolean");
    case VarType::Byte:
        return QStringLiteral("Byte");
    case VarType::Error:
        return QStringLiteral("Error");
    case VarType::Array:
        return QStringLiteral("Variant()");
    case VarType::Object:
        return v.isNothing() ? QStringLiteral("Nothing") : v.objectValue()->typeName();
    default:
        return QStringLiteral("Unknown");
    }
}

void registerTypeBuiltins(BuiltinRegistry& r) {
    lib::addFunctions(r, {
                             {"IsArray", 1, 1, fnIsArray},
                             {"IsDate", 1, 1, fnIsDate},
                             {"IsEmpty", 1, 1, fnIsEmpty},
                             {"IsNull", 1, 1, fnIsNull},
                             {"IsNumeric", 1, 1, fnIsNumeric},
                             {"IsObject", 1, 1, fnIsObject},
                             {"TypeName", 1, 1, fnTypeName},
                             {"VarType", 1, 1, fnVarType},
                         });
}

} // namespace rv::vbs
