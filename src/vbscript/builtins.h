// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Built-in functions, constants and creatable objects, and how they are registered.
//
// A built-in function is a plain C++ function taking the run-time Context and its arguments:
//
//     Variant fnLen(Context& ctx, Args args) {
//         if (args[0].isNull()) return Variant::null();
//         return Variant(std::int32_t(args[0].toString().size()));
//     }
//     ...
//     void registerStringBuiltins(BuiltinRegistry& r) {
//         r.addFunction("Len", 1, 1, fnLen);
//     }
//
// The engine checks the argument count (error 450 outside minArgs..maxArgs) before the call,
// so a function may index args up to minArgs - 1 freely and test args.has(i) for the optional
// ones. Arguments arrive as the script passed them: an object stays an object (IsObject,
// TypeName need that); use Variant::valueOf() or the to...() conversions for a plain value.
// A built-in raises a run-time error by throwing ScriptError (raise(err::InvalidCall), or
// ScriptError(number, description) for an own text); it must not write through Args::ref.
//
// Families: each family of built-ins lives in builtins_<family>.cpp with one registration
// function, listed once in builtin_families.h; BuiltinRegistry::standard() calls them all
// the first time it is used.

#include "vbscript/dispatch.h"
#include "vbscript/name_key.h"
#include "vbscript/variant.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace rv::vbs {

class ScriptUi;

// What a built-in may use of the engine that runs it.
class Context {
public:
    virtual ~Context() = default;

    // The host's user interface and owner window (MsgBox, InputBox).
    virtual ScriptUi& ui() = 0;
    virtual quintptr ownerWindow() const = 0;
    // An object created by ProgID (CreateObject): the host's own registrations first, then
    // the standard ones; error 429 when unknown.
    virtual Ref<Dispatch> createObject(const QString& progId) = 0;
    // Whether createObject knows the ProgID.
    virtual bool canCreateObject(const QString& progId) const = 0;

    // Reports an error of the running built-in instead of raising it, for errors that scripts
    // probe for in loops (CreateObject of a missing class): whoever called the built-in takes
    // it once the built-in returns, so that On Error Resume Next takes it without an exception.
    // Returns the built-in's result, which is not used. `name` names the error's subject.
    Variant fail(std::int32_t number, const QString& name = QString()) {
        failure_ = number;
        failureName_ = name;
        return Variant();
    }
    // The error the last built-in reported (0 for none), and forgets it; `name` gets its
    // subject.
    std::int32_t takeFailure(QString& name) {
        const std::int32_t number = failure_;
        failure_ = 0;
        name = std::move(failureName_);
        return number;
    }

    // State a family keeps per script engine (Rnd's seed, ...): one T per engine, made by
    // T's default constructor on first use and destroyed with the engine.
    // Found by an index of T's own, not a hash of its name: Err is such state, read at every
    // use of Err.
    template <class T> T& state() {
        static const std::size_t index = newStateIndex();
        if (index >= states_.size())
            states_.resize(index + 1);
        auto& slot = states_[index];
        if (!slot)
            slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

private:
    static std::size_t newStateIndex();
    std::vector<std::shared_ptr<void>> states_;
    std::int32_t failure_ = 0;
    QString failureName_;
};

using BuiltinFunction = Variant (*)(Context& ctx, Args args);
using ObjectFactory = std::function<Ref<Dispatch>(Context& ctx)>;

inline constexpr int kAnyArgCount = -1; // maxArgs for functions with no upper limit

struct Builtin {
    QString name;
    int minArgs = 0;
    int maxArgs = 0;
    BuiltinFunction function = nullptr;
};

class BuiltinRegistry {
public:
    // Every family's built-ins, registered on first use (thread-safe).
    static const BuiltinRegistry& standard();

    // Registering a name again replaces the earlier entry. Names are matched without regard
    // to case.
    void addFunction(const QString& name, int minArgs, int maxArgs, BuiltinFunction function);
    void addConstant(const QString& name, const Variant& value);
    // A class a script can create with `New name` (RegExp).
    void addClass(const QString& name, ObjectFactory factory);
    // An object CreateObject(progId) creates ("Scripting.Dictionary", "VBScript.RegExp").
    void addProgId(const QString& progId, ObjectFactory factory);

    const Builtin* function(const QString& name) const;
    const Variant* constant(const QString& name) const;
    const ObjectFactory* classFactory(const QString& name) const;
    const ObjectFactory* progIdFactory(const QString& progId) const;

private:
    // Values are held by pointer so that compiled code may keep them.
    QHash<NameKey, std::shared_ptr<Builtin>> functions_;
    QHash<NameKey, std::shared_ptr<Variant>> constants_;
    QHash<QString, ObjectFactory> classes_;
    QHash<QString, ObjectFactory> progIds_;
};

} // namespace rv::vbs
