// SPDX-License-Identifier: GPL-3.0-or-later
// The built-ins of the core: the Err and Debug objects, Eval/Execute/ExecuteGlobal, GetRef,
// CreateObject/GetObject, MsgBox/InputBox and the ScriptEngine functions.

#include "vbscript/builtins.h"
#include "vbscript/debugger.h"
#include "vbscript/engine.h"
#include "vbscript/script_ui.h"

namespace rv::vbs {

namespace {

Engine& engineOf(Context& ctx) {
    return static_cast<Engine&>(ctx);
}

class ErrObject final : public DispatchObject {
public:
    explicit ErrObject(Engine& engine) : DispatchObject(members()), engine_(engine) {}

private:
    static ErrState& state(DispatchObject& self) {
        return static_cast<ErrObject&>(self).engine_.err;
    }

    static const MemberTable& members() {
        static const MemberTable table = [] {
            MemberTable t(QStringLiteral("ErrObject"));
            t.property(
                QStringLiteral("Number"),
                [](DispatchObject& self, Args) { return Variant(state(self).number); },
                [](DispatchObject& self, Args, const Variant& v) {
                    state(self).number = v.toLong();
                },
                true);
            t.property(
                QStringLiteral("Description"),
                [](DispatchObject& self, Args) { return Variant(state(self).description); },
                [](DispatchObject& self, Args, const Variant& v) {
                    state(self).description = v.toString();
                });
            t.property(
                QStringLiteral("Source"),
                [](DispatchObject& self, Args) { return Variant(state(self).source); },
                [](DispatchObject& self, Args, const Variant& v) {
                    state(self).source = v.toString();
                });
            t.property(
                QStringLiteral("HelpFile"),
                [](DispatchObject& self, Args) { return Variant(state(self).helpFile); },
                [](DispatchObject& self, Args, const Variant& v) {
                    state(self).helpFile = v.toString();
                });
            t.property(
                QStringLiteral("HelpContext"),
                [](DispatchObject& self, Args) { return Variant(state(self).helpContext); },
                [](DispatchObject& self, Args, const Variant& v) {
                    state(self).helpContext = v.toLong();
                });
            t.method(QStringLiteral("Clear"), [](DispatchObject& self, Args) {
                state(self).clear();
                return Variant();
            });
            t.method(QStringLiteral("Raise"), [](DispatchObject& self, Args a) -> Variant {
                if (a.size() < 1 || a.size() > 5)
                    raise(err::WrongArgumentCount);
                const std::int32_t number = a[0].toLong();
                if (number == 0 || number > 0xFFFF) // positive numbers are 16-bit
                    raise(err::InvalidCall);
                ErrState& s = state(self);
                const std::int32_t shown = errNumberOf(number);
                // What Raise leaves out stays as the last error set it, until Err.Clear.
                const QString source = a.has(1)             ? a[1].toString()
                                       : s.source.isEmpty() ? kRuntimeErrorSource
                                                            : s.source;
                const QString description = a.has(2)                  ? a[2].toString()
                                            : s.description.isEmpty() ? errorDescription(shown)
                                                                      : s.description;
                if (a.has(3))
                    s.helpFile = a[3].toString();
                if (a.has(4))
                    s.helpContext = a[4].toLong();
                throw ScriptError(number, description, source);
            });
            return t;
        }();
        return table;
    }

    Engine& engine_;
};

struct ErrHolder {
    Ref<Dispatch> object;
};

// Debug.Write and Debug.Print (also WriteLine) hand their arguments' text to the attached
// debugger; without one they do nothing, as in the hosts that offer the object.
class DebugObject final : public DispatchObject {
public:
    explicit DebugObject(Engine& engine) : DispatchObject(members()), engine_(engine) {}

private:
    static Variant write(DispatchObject& self, Args args, bool line) {
        Debugger* debugger = static_cast<DebugObject&>(self).engine_.debugger();
        if (!debugger)
            return Variant();
        QString text;
        for (int i = 0; i < args.size(); ++i) {
            if (args.has(i))
                text += args[i].isNull() ? QStringLiteral("Null") : args[i].toString();
        }
        debugger->output(line ? text + QLatin1Char('\n') : text);
        return Variant();
    }

    static const MemberTable& members() {
        static const MemberTable table = [] {
            MemberTable t(QStringLiteral("Debug"));
            t.method(QStringLiteral("Write"),
                     [](DispatchObject& self, Args a) { return write(self, a, false); });
            for (const QString& name : {QStringLiteral("WriteLine"), QStringLiteral("Print")})
                t.method(name, [](DispatchObject& self, Args a) { return write(self, a, true); });
            return t;
        }();
        return table;
    }

    Engine& engine_;
};

struct DebugHolder {
    Ref<Dispatch> object;
};

Variant fnDebug(Context& ctx, Args) {
    DebugHolder& h = ctx.state<DebugHolder>();
    if (!h.object)
        h.object = makeRef<DebugObject>(engineOf(ctx));
    return Variant(h.object);
}

Variant fnErr(Context& ctx, Args) {
    ErrHolder& h = ctx.state<ErrHolder>();
    if (!h.object)
        h.object = makeRef<ErrObject>(engineOf(ctx));
    return Variant(h.object);
}

// Execute, ExecuteGlobal and GetRef take code or a name only as text (an object's default
// value included).
QString textArgument(const Variant& v) {
    const Variant value = v.valueOf();
    if (!value.isString())
        raise(err::TypeMismatch);
    return value.stringValue();
}

// Eval of anything but text gives that value as it is.
Variant fnEval(Context& ctx, Args a) {
    Variant value = a[0].valueOf();
    if (!value.isString())
        return value;
    return engineOf(ctx).evalText(value.stringValue());
}

Variant fnExecute(Context& ctx, Args a) {
    engineOf(ctx).executeText(textArgument(a[0]), false);
    return Variant();
}

Variant fnExecuteGlobal(Context& ctx, Args a) {
    engineOf(ctx).executeText(textArgument(a[0]), true);
    return Variant();
}

Variant fnGetRef(Context& ctx, Args a) {
    return Variant(engineOf(ctx).getRef(textArgument(a[0])));
}

// Scripts probe for classes that may be missing, so an unknown one is reported, not raised.
Variant createObject(Context& ctx, const QString& progId) {
    if (!ctx.canCreateObject(progId))
        return ctx.fail(err::CantCreateObject, progId);
    return Variant(ctx.createObject(progId));
}

Variant fnCreateObject(Context& ctx, Args a) {
    return createObject(ctx, a[0].toString());
}

Variant fnGetObject(Context& ctx, Args a) {
    // No running objects to find: only GetObject("", progId) creates one.
    if (a.has(1) && (!a.has(0) || a[0].toString().isEmpty()))
        return createObject(ctx, a[1].toString());
    return ctx.fail(err::CantCreateObject);
}

QString titleOf(Args a, int index) {
    return a.has(index) && !a[index].isNull() ? a[index].toString() : QStringLiteral("VBScript");
}

Variant fnMsgBox(Context& ctx, Args a) {
    const QString prompt = a[0].toString();
    const int buttons = a.has(1) ? a[1].toLong() : 0;
    return Variant::integer(
        std::int16_t(ctx.ui().msgBox(prompt, buttons, titleOf(a, 2), ctx.ownerWindow())));
}

Variant fnInputBox(Context& ctx, Args a) {
    const QString prompt = a[0].toString();
    const QString def = a.has(2) ? a[2].toString() : QString();
    const auto text = ctx.ui().inputBox(prompt, titleOf(a, 1), def, ctx.ownerWindow());
    return text ? Variant(*text) : Variant();
}

Variant fnScriptEngine(Context&, Args) {
    return Variant(QStringLiteral("VBScript"));
}

Variant fnScriptEngineMajorVersion(Context&, Args) {
    return Variant(std::int32_t(5));
}

Variant fnScriptEngineMinorVersion(Context&, Args) {
    return Variant(std::int32_t(8));
}

Variant fnScriptEngineBuildVersion(Context&, Args) {
    return Variant(std::int32_t(16384));
}

} // namespace

void registerCoreBuiltins(BuiltinRegistry& r) {
    r.addFunction(QStringLiteral("Err"), 0, 0, fnErr);
    r.addFunction(QStringLiteral("Debug"), 0, 0, fnDebug);
    r.addFunction(QStringLiteral("Eval"), 1, 1, fnEval);
    r.addFunction(QStringLiteral("Execute"), 1, 1, fnExecute);
    r.addFunction(QStringLiteral("ExecuteGlobal"), 1, 1, fnExecuteGlobal);
    r.addFunction(QStringLiteral("GetRef"), 1, 1, fnGetRef);
    r.addFunction(QStringLiteral("CreateObject"), 1, 2, fnCreateObject);
    r.addFunction(QStringLiteral("GetObject"), 0, 2, fnGetObject);
    r.addFunction(QStringLiteral("MsgBox"), 1, 5, fnMsgBox);
    r.addFunction(QStringLiteral("InputBox"), 1, 7, fnInputBox);
    r.addFunction(QStringLiteral("ScriptEngine"), 0, 0, fnScriptEngine);
    r.addFunction(QStringLiteral("ScriptEngineMajorVersion"), 0, 0, fnScriptEngineMajorVersion);
    r.addFunction(QStringLiteral("ScriptEngineMinorVersion"), 0, 0, fnScriptEngineMinorVersion);
    r.addFunction(QStringLiteral("ScriptEngineBuildVersion"), 0, 0, fnScriptEngineBuildVersion);
}

} // namespace rv::vbs
