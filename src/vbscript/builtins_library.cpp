// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbscript/builtins_library.h"

namespace rv::vbs::lib {

void addFunctions(BuiltinRegistry& r, std::initializer_list<FunctionEntry> functions) {
    for (const FunctionEntry& f : functions)
        r.addFunction(QString::fromLatin1(f.name), f.minArgs, f.maxArgs, f.function);
}

Qt::CaseSensitivity compareArg(Args args, int index) {
    if (!args.has(index))
        return Qt::CaseSensitive;
    switch (args[index].toLong()) {
    case 0:
        return Qt::CaseSensitive;
    case 1:
        return Qt::CaseInsensitive;
    default:
        raise(err::InvalidCall);
    }
}

std::int32_t longArg(Args args, int index, std::int32_t fallback) {
    return args.has(index) ? args[index].toLong() : fallback;
}

bool boolArg(Args args, int index, bool fallback) {
    return args.has(index) ? args[index].toBool() : fallback;
}

void requireArgs(Args args, int count) {
    if (args.size() != count)
        raise(err::WrongArgumentCount);
}

void requireArgs(Args args, int min, int max) {
    if (args.size() < min || args.size() > max)
        raise(err::WrongArgumentCount);
}

Variant arrayOf(std::vector<Variant> values) {
    return Variant(ArrayData::fromValues(std::move(values)));
}

Variant stringArray(const QStringList& values) {
    std::vector<Variant> list;
    list.reserve(static_cast<size_t>(values.size()));
    for (const QString& s : values)
        list.emplace_back(s);
    return arrayOf(std::move(list));
}

const std::vector<Variant>& oneDimensional(const Variant& value) {
    if (!value.isArray() || value.arrayValue()->dimensions() != 1)
        raise(err::TypeMismatch);
    return value.arrayValue()->values();
}

} // namespace rv::vbs::lib
