// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers shared by the library's families of built-in functions (string, conversion, math,
// date, format, array, type, locale). Internal to the engine.

#include "vbscript/builtins.h"

#include <QStringList>

#include <algorithm>

namespace rv::vbs::lib {

struct FunctionEntry {
    const char* name;
    int minArgs;
    int maxArgs;
    BuiltinFunction function;
};
void addFunctions(BuiltinRegistry& r, std::initializer_list<FunctionEntry> functions);

// The compare argument (vbBinaryCompare 0, vbTextCompare 1) at `index`, binary when omitted;
// error 5 for any other value, 94 for Null.
Qt::CaseSensitivity compareArg(Args args, int index);

// An optional argument as a Long, `fallback` when omitted; 94 for Null.
std::int32_t longArg(Args args, int index, std::int32_t fallback);

// An optional argument as a Boolean, `fallback` when omitted.
bool boolArg(Args args, int index, bool fallback);

// Variant arrays with lower bound 0, as Array(), Split() and Keys() give them.
Variant arrayOf(std::vector<Variant> values);
// What TypeName gives for a value.
QString typeNameOf(const Variant& v);
Variant stringArray(const QStringList& values);

// The values of a one-dimensional array argument; error 13 for anything else.
const std::vector<Variant>& oneDimensional(const Variant& value);

// For Each over a list of values taken when the loop starts.
class ValuesEnumerator final : public Enumerator {
public:
    explicit ValuesEnumerator(std::vector<Variant> values) : values_(std::move(values)) {}
    bool next(Variant& element) override {
        if (position_ >= values_.size())
            return false;
        element = values_[position_++];
        return true;
    }

private:
    std::vector<Variant> values_;
    size_t position_ = 0;
};

// Error 450 unless the call has exactly `count` arguments (members of the library's objects).
// A member without parameters must refuse arguments this way: the engine then indexes the
// member's value instead (`d.Keys(0)`, `m.SubMatches(1)`).
void requireArgs(Args args, int count);
// Error 450 unless the call has from `min` to `max` arguments.
void requireArgs(Args args, int min, int max);

// Copies `text` to `to` and returns the end of the copy: results sized once are filled
// this way, piece by piece.
inline QChar* copyChars(QStringView text, QChar* to) {
    return std::copy_n(text.data(), text.size(), to);
}

inline Variant integer(int value) {
    return Variant::integer(static_cast<std::int16_t>(value));
}

} // namespace rv::vbs::lib
