// SPDX-License-Identifier: GPL-3.0-or-later
// The expressions of a body: what each gives, and the members, calls and names in them.

#include "check/body_checker.h"
#include "check/host_profile.h"
#include "check/module_names.h"
#include "vbscript/builtins.h"
#include "vbscript/builtins_library.h"

#include <algorithm>

namespace rv::check {

using namespace rv::vbs;

namespace {

const BuiltinRegistry& Builtins() {
    return BuiltinRegistry::standard();
}

bool Is(const QString& name, const char16_t* word) {
    return name.compare(QStringView(word), Qt::CaseInsensitive) == 0;
}

QString ArgumentCount(int min, int max) {
    if (max == 0)
        return QStringLiteral("no arguments");
    if (min == max)
        return max == 1 ? QStringLiteral("1 argument") : QStringLiteral("%1 arguments").arg(max);
    if (max == kAnyArgCount)
        return QStringLiteral("at least %1 argument%2").arg(min).arg(min == 1 ? "" : "s");
    return QStringLiteral("%1 to %2 arguments").arg(min).arg(max);
}

QString ArgumentsMessage(const QString& what, int min, int max, int given) {
    return QStringLiteral("%1 takes %2, not %3: correct the call")
        .arg(what, ArgumentCount(min, max))
        .arg(given);
}

ValueType LiteralType(const Variant& value) {
    if (value.isObject())
        return ValueType::ObjectOf(nullptr);
    if (value.isEmpty() || value.isNull())
        return {};
    return ValueType::PlainOf(lib::typeNameOf(value));
}

} // namespace

// --- expressions ------------------------------------------------------------------------------

ValueType BodyChecker::Expression(const ast::Expr& e) {
    switch (e.kind) {
    case ast::ExprKind::Literal:
        return LiteralType(e.value);
    case ast::ExprKind::Name:
        return Name(e, 0, false);
    case ast::ExprKind::Member:
        return Member(e, 0);
    case ast::ExprKind::Call:
        return Call(e);
    case ast::ExprKind::New:
        return New(e);
    case ast::ExprKind::Paren:
        return Expression(*e.left);
    case ast::ExprKind::Unary:
        if (e.op == ast::Op::Plus)
            return Expression(*e.left); // +x is x itself, an object too
        [[fallthrough]];
    case ast::ExprKind::Binary:
        // Other operators give plain values whatever their operands are.
        Expression(*e.left);
        if (e.right)
            Expression(*e.right);
        return ValueType::PlainOf(QStringLiteral("value"));
    case ast::ExprKind::Me:
        return {};
    }
    return {};
}

void BodyChecker::Arguments(const ast::Expr& call) {
    for (const ast::ExprPtr& arg : call.args)
        if (arg)
            Expression(*arg);
}

ValueType BodyChecker::Call(const ast::Expr& call) {
    Arguments(call);
    const int count = int(call.args.size());
    switch (call.left->kind) {
    case ast::ExprKind::Name:
        if (Resolve(call.left->name) == Binding::BuiltinFunction)
            return BuiltinCall(*call.left, &call, count);
        return Name(*call.left, count, true);
    case ast::ExprKind::Member:
        return Member(*call.left, count);
    default:
        Expression(*call.left);
        return {};
    }
}

ValueType BodyChecker::Name(const ast::Expr& name, int arguments, bool called) {
    switch (Resolve(name.name)) {
    case Binding::Local: {
        Local& local = *FindLocal(name.name);
        if (!m_quiet)
            local.read = true;
        return called ? ValueType{} : LocalType(local);
    }
    case Binding::ModuleProcedure: {
        const ProcedureInfo& procedure = m_env.module.procedures[name.name.toLower()];
        if (!m_quiet)
            m_result.calledProcedures.insert(name.name.toLower());
        if (arguments != procedure.parameters)
            Report("arguments", Severity::Warning,
                   ArgumentsMessage(QStringLiteral("'%1'").arg(procedure.name),
                                    procedure.parameters, procedure.parameters, arguments),
                   name.pos);
        return {};
    }
    case Binding::HostObject: {
        const HostObject* object = m_env.host.Object(name.name);
        return arguments == 0 && object->type ? ValueType::ObjectOf(object->type) : ValueType{};
    }
    case Binding::HostMember: {
        const TypeInfo* owner = nullptr;
        const MemberInfo* member = HostMember(name.name, &owner);
        return MemberUse(*owner, *member, arguments, name.pos);
    }
    case Binding::BuiltinFunction:
        return BuiltinCall(name, nullptr, arguments);
    case Binding::BuiltinConstant:
        return ValueType::PlainOf(QStringLiteral("constant"));
    case Binding::Unknown:
        ReportUnknownName(name);
        return {};
    default:
        return {};
    }
}

ValueType BodyChecker::BuiltinCall(const ast::Expr& name, const ast::Expr* call, int arguments) {
    const Builtin& builtin = *Builtins().function(name.name);
    if (arguments < builtin.minArgs ||
        (builtin.maxArgs != kAnyArgCount && arguments > builtin.maxArgs))
        Report("arguments", Severity::Warning,
               ArgumentsMessage(builtin.name, builtin.minArgs, builtin.maxArgs, arguments),
               name.pos);
    if (Is(name.name, u"Err"))
        return arguments == 0 ? ValueType::ObjectOf(m_env.model.Class(QStringLiteral("Err")))
                              : ValueType{};
    if (Is(name.name, u"CreateObject") && call && arguments >= 1 && call->args[0] &&
        call->args[0]->kind == ast::ExprKind::Literal && call->args[0]->value.isString())
        return ValueType::ObjectOf(m_env.model.ProgId(call->args[0]->value.toString()));
    if (Is(name.name, u"GetRef") && call && arguments == 1 && call->args[0] &&
        call->args[0]->kind == ast::ExprKind::Literal && call->args[0]->value.isString() &&
        !m_quiet)
        m_result.calledProcedures.insert(call->args[0]->value.toString().toLower());
    return {};
}

ValueType BodyChecker::New(const ast::Expr& e) {
    if (Builtins().classFactory(e.name))
        return ValueType::ObjectOf(m_env.model.Class(e.name));
    if (!m_env.module.classes.contains(e.name.toLower()) && m_checkNames && !m_quiet)
        Report("undeclared", Severity::Warning,
               QStringLiteral("Class '%1' is not defined: correct the name or define the class")
                   .arg(e.name),
               e.pos);
    return ValueType::ObjectOf(nullptr);
}

ValueType BodyChecker::Member(const ast::Expr& member, int arguments, bool assigned) {
    ValueType object;
    if (member.left)
        object = Expression(*member.left);
    else if (!m_with.empty())
        object = m_with.back();
    if (!object.IsKnownObject())
        return {};
    const TypeInfo& type = *object.type;
    const MemberInfo* info = type.Member(member.name);
    if (!info) {
        Report("unknown-member", Severity::Warning,
               QStringLiteral("%1 has no member '%2'").arg(type.name, member.name), member.namePos);
        return {};
    }
    if (assigned) {
        MemberAssignment(type, *info, member.namePos);
        return {};
    }
    return MemberUse(type, *info, arguments, member.namePos);
}

void BodyChecker::MemberAssignment(const TypeInfo& type, const MemberInfo& member, ast::Pos pos) {
    const auto report = [&](const char* what) {
        Report("read-only", Severity::Warning,
               QStringLiteral("%1.%2 is %3: it cannot be assigned")
                   .arg(type.name, member.name, QLatin1StringView(what)),
               pos);
    };
    if (member.argumentsKnown && !member.isProperty)
        report("a method");
    else if (member.readOnly)
        report("read-only");
}

ValueType BodyChecker::MemberUse(const TypeInfo& type, const MemberInfo& member, int arguments,
                                 ast::Pos pos) {
    if (!member.argumentsKnown)
        return {};
    const bool plainResult = member.result.kind == ValueType::Plain &&
                             !member.result.name.endsWith(QStringLiteral("()"));
    // Extra arguments may index what the member gives (an array, an object's default member).
    if (arguments < member.minArguments || (arguments > member.maxArguments && plainResult))
        Report("arguments", Severity::Warning,
               ArgumentsMessage(QStringLiteral("%1.%2").arg(type.name, member.name),
                                member.minArguments, member.maxArguments, arguments),
               pos);
    return arguments > member.maxArguments ? ValueType{} : member.result;
}

ValueType BodyChecker::LocalType(Local& local) {
    if (local.state == Local::Typed)
        return local.type;
    if (!local.typable || local.sets.empty() || local.state == Local::Typing)
        return {};
    if (local.state == Local::Untyped) {
        local.state = Local::Typing;
        ++m_quiet;
        const std::vector<ValueType> types = [&] {
            std::vector<ValueType> all;
            // Set x = Nothing lets go of the object; it leaves no other type behind.
            for (const ast::Expr* value : local.sets)
                if (value->kind != ast::ExprKind::Literal || !value->value.isNothing())
                    all.push_back(Expression(*value));
            return all;
        }();
        --m_quiet;
        const bool one =
            !types.empty() && std::all_of(types.begin(), types.end(), [&](const ValueType& t) {
                return t.IsKnownObject() && t.type == types.front().type;
            });
        local.type = one ? types.front() : ValueType{};
        local.state = Local::Typed;
    }
    return local.type;
}

} // namespace rv::check
