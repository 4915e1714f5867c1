// SPDX-License-Identifier: GPL-3.0-or-later
// Array functions: Array, Filter, Join, Split, LBound, UBound.

#include "vbscript/builtins_library.h"
#include "vbscript/part_blocks.h"
#include "vbscript/text_search.h"

#include <algorithm>

namespace rv::vbs {

namespace {

Variant fnArray(Context&, Args a) {
    std::vector<Variant> values;
    values.reserve(static_cast<size_t>(a.size()));
    for (int i = 0; i < a.size(); ++i)
        values.push_back(a[i].isMissing() ? Variant() : a[i]);
    return lib::arrayOf(std::move(values));
}

const ArrayData& arrayArg(const Variant& v) {
    if (!v.isArray())
        raise(err::TypeMismatch);
    return *v.arrayValue();
}

// An object stands for its default value (a property that returns an array).
Variant fnLBound(Context&, Args a) {
    const Variant value = a[0].isObject() ? a[0].valueOf() : a[0];
    return Variant(arrayArg(value).lbound(lib::longArg(a, 1, 1)));
}

Variant fnUBound(Context&, Args a) {
    const Variant value = a[0].isObject() ? a[0].valueOf() : a[0];
    return Variant(arrayArg(value).ubound(lib::longArg(a, 1, 1)));
}

Variant fnJoin(Context&, Args a) {
    if (a[0].isNull())
        raise(err::InvalidUseOfNull);
    const Variant list = a[0].valueOf(); // an object's default value (438 without one)
    const std::vector<Variant>& values = lib::oneDimensional(list);
    const QString delimiter = a.has(1) ? a[1].toString() : QStringLiteral(" ");
    // The length first, so that the result is sized once; values that are not Strings are
    // converted on the way and their texts kept in order.
    std::vector<QString> converted;
    qsizetype length = values.empty() ? 0 : delimiter.size() * qsizetype(values.size() - 1);
    for (const Variant& v : values) {
        if (v.isNull() || v.isArray()) // Join takes only plain values
            raise(err::TypeMismatch);
        if (!v.isString())
            converted.push_back(v.toString());
        length += v.isString() ? v.stringValue().size() : converted.back().size();
    }
    checkStringLength(length);
    QString out(length, Qt::Uninitialized);
    QChar* at = out.data();
    auto next = converted.cbegin();
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            at = lib::copyChars(delimiter, at);
        at = lib::copyChars(values[i].isString() ? values[i].stringValue() : *next++, at);
    }
    return Variant(std::move(out));
}

// Split(expression[, delimiter[, count[, compare]]])
Variant fnSplit(Context&, Args a) {
    const QString s = a[0].toString();
    const QString delimiter = a.has(1) ? a[1].toString() : QStringLiteral(" ");
    const std::int32_t count = lib::longArg(a, 2, -1);
    if (count < -1)
        raise(err::InvalidCall);
    const Qt::CaseSensitivity cs = lib::compareArg(a, 3);
    std::vector<Variant> parts;
    if (s.isEmpty() || count == 0)
        return lib::arrayOf(std::move(parts));
    const QStringView text(s);
    const std::vector<qsizetype> found = delimiter.isEmpty()
                                             ? std::vector<qsizetype>()
                                             : TextFinder(delimiter, cs).findAll(text, count - 1);
    parts.reserve(found.size() + 1);
    PartBlocks blocks;
    qsizetype from = 0;
    for (const qsizetype at : found) {
        parts.emplace_back(blocks.copy(text.sliced(from, at - from)));
        from = at + delimiter.size();
    }
    parts.emplace_back(blocks.copy(text.sliced(from)));
    return lib::arrayOf(std::move(parts));
}

// Filter(InputStrings, Value[, Include[, Compare]])
Variant fnFilter(Context&, Args a) {
    if (a[0].isNull())
        raise(err::InvalidUseOfNull);
    const std::vector<Variant>& values = lib::oneDimensional(a[0]);
    const QString wanted = a[1].toString();
    const bool include = !a.has(2) || a[2].toBool();
    const Qt::CaseSensitivity cs = lib::compareArg(a, 3);
    QStringList kept;
    for (const Variant& v : values) {
        const QString s = v.toString();
        if (s.contains(wanted, cs) == include)
            kept << s;
    }
    return lib::stringArray(kept);
}

} // namespace

void registerArrayBuiltins(BuiltinRegistry& r) {
    lib::addFunctions(r, {
                             {"Array", 0, kAnyArgCount, fnArray},
                             {"LBound", 1, 2, fnLBound},
                             {"UBound", 1, 2, fnUBound},
                             {"Join", 1, 2, fnJoin},
                             {"Split", 1, 4, fnSplit},
                             {"Filter", 2, 4, fnFilter},
                         });
}

} // namespace rv::vbs
