// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Calling the library's built-in functions directly, as the engine does, and describing the
// result as "<TypeName> <text>" ("Integer 5", "String abc", "Null", "Variant(a|b)") or
// "error <number>", so that tests can be tables of calls.

#include "vbscript/builtins.h"
#include "vbscript/script_ui.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace rv::vbs::test {

class TestContext final : public Context {
public:
    ScriptUi& ui() override { return ui_; }
    quintptr ownerWindow() const override { return 0; }
    Ref<Dispatch> createObject(const QString& progId) override {
        const ObjectFactory* factory = BuiltinRegistry::standard().progIdFactory(progId);
        if (factory == nullptr)
            raise(err::CantCreateObject);
        return (*factory)(*this);
    }
    bool canCreateObject(const QString& progId) const override {
        return BuiltinRegistry::standard().progIdFactory(progId) != nullptr;
    }

private:
    SilentScriptUi ui_;
};

inline Variant S(const char* text) {
    return Variant(QString::fromUtf8(text));
}
inline Variant I(int v) {
    return Variant::integer(static_cast<std::int16_t>(v));
}
inline Variant L(std::int32_t v) {
    return Variant(v);
}
inline Variant D(double v) {
    return Variant(v);
}
inline Variant B(bool v) {
    return Variant(v);
}
inline Variant Cur(double v) {
    return Variant::currency(static_cast<std::int64_t>(v * 10000));
}
inline Variant Dt(double v) {
    return Variant::date(v);
}
inline const Variant kNull = Variant::null();
inline const Variant kEmpty = Variant();
inline Variant Arr(std::vector<Variant> values) {
    return Variant(ArrayData::fromValues(std::move(values)));
}

inline QString describeValue(const Variant& v) {
    if (v.isArray()) {
        QStringList parts;
        for (const Variant& e : v.arrayValue()->values())
            parts << (e.isNull() ? QStringLiteral("Null") : e.toString());
        return QStringLiteral("Variant(") + parts.join(QLatin1Char('|')) + QLatin1Char(')');
    }
    static const char* const kNames[] = {"Empty",  "Null",   "Integer",  "Long",
                                         "Single", "Double", "Currency", "Date",
                                         "String", "Object", "Error",    "Boolean"};
    const int type = v.varType();
    const QString name =
        type == 17 ? QStringLiteral("Byte") : QString::fromLatin1(type < 12 ? kNames[type] : "?");
    if (v.isNull() || v.isEmpty())
        return name;
    if (v.isObject())
        return v.isNothing() ? QStringLiteral("Nothing") : v.objectValue()->typeName();
    return name + QLatin1Char(' ') + v.toString();
}

// Calls a built-in with the engine's argument-count check (error 450).
inline QString call(Context& ctx, const char* name, std::vector<Variant> args) {
    const Builtin* builtin = BuiltinRegistry::standard().function(QString::fromLatin1(name));
    if (builtin == nullptr)
        return QStringLiteral("no such function");
    const int count = static_cast<int>(args.size());
    try {
        if (count < builtin->minArgs ||
            (builtin->maxArgs != kAnyArgCount && count > builtin->maxArgs))
            raise(err::WrongArgumentCount);
        std::vector<Variant*> refs;
        for (Variant& a : args)
            refs.push_back(&a);
        const Variant result = builtin->function(ctx, Args(refs.data(), count));
        QString subject;
        if (const std::int32_t failure = ctx.takeFailure(subject))
            return QStringLiteral("error %1").arg(failure);
        return describeValue(result);
    } catch (const ScriptError& e) {
        return QStringLiteral("error %1").arg(e.number());
    }
}

struct CallCase {
    const char* name;
    std::vector<Variant> args;
    const char* expected;
};

// Runs a table of calls; each failure names the case by its position.
inline void expectCalls(const std::vector<CallCase>& cases) {
    TestContext ctx;
    for (size_t i = 0; i < cases.size(); ++i) {
        const CallCase& c = cases[i];
        EXPECT_EQ(call(ctx, c.name, c.args).toStdString(), c.expected)
            << c.name << " (case " << i << ")";
    }
}

} // namespace rv::vbs::test
