// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/body_checker.h"

#include "check/ast_walk.h"
#include "check/host_profile.h"
#include "check/module_names.h"
#include "vbscript/builtins.h"

namespace rv::check {

using namespace rv::vbs;

namespace {

// How a value is named in a message: the last name of its expression.
QString Describe(const ast::Expr& e) {
    switch (e.kind) {
    case ast::ExprKind::Name:
    case ast::ExprKind::Member:
    case ast::ExprKind::New:
        return QStringLiteral("'%1'").arg(e.name);
    case ast::ExprKind::Call:
    case ast::ExprKind::Paren:
        return e.left ? Describe(*e.left) : QStringLiteral("the value");
    default:
        return QStringLiteral("the value");
    }
}

} // namespace

BodyChecker::BodyChecker(const CheckEnvironment& environment, PieceResult& result, Kind kind,
                         const ast::ProcedureDecl* procedure, const ast::ClassDecl* owner)
    : m_env(environment), m_result(result), m_kind(kind), m_procedure(procedure), m_owner(owner) {}

void BodyChecker::Run(const ast::Block& body) {
    m_checkNames = m_env.module.complete && !m_env.module.runsCodeText &&
                   m_env.host.KnowsGlobalMembers() && !RunsCodeText(body);
    if (m_procedure)
        for (const ast::Param& param : m_procedure->params)
            AddLocal(param.name, param.pos, true, true);
    // A handler's parameter is the menu item (AItem), whose type the host knows.
    if (m_kind == Kind::Handler && m_env.host.handlerItem)
        for (Local& local : m_locals)
            if (local.parameter) {
                local.type = ValueType::ObjectOf(m_env.host.handlerItem);
                local.state = Local::Typed;
            }
    DeclareLocals(body);
    NoteAssignments(body);
    Statements(body);
    ReportUnused();
}

// --- declarations -----------------------------------------------------------------------------

void BodyChecker::AddLocal(const QString& name, ast::Pos pos, bool declared, bool parameter) {
    const QString key = name.toLower();
    Local& local = m_locals[key];
    if (local.name.isEmpty()) {
        local.name = name;
        local.pos = pos;
    }
    local.declared = local.declared || declared;
    local.parameter = local.parameter || parameter;
}

BodyChecker::Local* BodyChecker::FindLocal(const QString& name) {
    const auto found = m_locals.find(name.toLower());
    return found == m_locals.end() ? nullptr : &*found;
}

void BodyChecker::DeclareLocals(const ast::Block& body) {
    // The global code's variables are the module's, which every procedure sees as well.
    if (m_kind == Kind::Module)
        return;
    ForEachStatement(body, [&](const ast::Stmt& s) {
        if (s.kind == ast::StmtKind::Dim)
            for (const auto& var : static_cast<const ast::DimStmt&>(s).vars)
                AddLocal(var.name, var.pos, true);
        else if (s.kind == ast::StmtKind::Const)
            for (const auto& item : static_cast<const ast::ConstStmt&>(s).items)
                AddLocal(item.name, item.pos, true);
    });
    // Without Option Explicit, a name a procedure assigns and nothing outside declares is a
    // variable of its own; ReDim declares one in any case.
    const auto implicitly = [&](const QString& name, ast::Pos pos) {
        if (!FindLocal(name) && Resolve(name) == Binding::Unknown)
            AddLocal(name, pos, false);
    };
    ForEachStatement(body, [&](const ast::Stmt& s) {
        if (s.kind == ast::StmtKind::ReDim) {
            for (const auto& var : static_cast<const ast::ReDimStmt&>(s).vars)
                implicitly(var.name, var.pos);
            return;
        }
        if (m_env.module.optionExplicit)
            return;
        if (s.kind == ast::StmtKind::Assign) {
            const auto& target = *static_cast<const ast::AssignStmt&>(s).target;
            if (target.kind == ast::ExprKind::Name)
                implicitly(target.name, target.pos);
        } else if (s.kind == ast::StmtKind::For) {
            const auto& f = static_cast<const ast::ForStmt&>(s);
            implicitly(f.var, f.varPos);
        } else if (s.kind == ast::StmtKind::ForEach) {
            const auto& f = static_cast<const ast::ForEachStmt&>(s);
            implicitly(f.var, f.varPos);
        }
    });
}

// Which variables hold one known type of object: those only ever set (Set x = ...) outside
// With blocks, and never handed to a procedure that could change them.
void BodyChecker::NoteAssignments(const ast::Block& body) {
    const auto untyped = [&](const QString& name) {
        if (Local* local = FindLocal(name))
            local->typable = false;
    };
    int withDepth = 0;
    std::function<void(const ast::Block&)> walk = [&](const ast::Block& block) {
        for (const ast::StmtPtr& statement : block) {
            const ast::Stmt& s = *statement;
            ForEachExpressionOf(s, [&](const ast::Expr& e) {
                ForEachSubExpression(e, [&](const ast::Expr& sub) {
                    if (sub.kind != ast::ExprKind::Call || !sub.left ||
                        (sub.left->kind == ast::ExprKind::Name &&
                         IsBuiltinFunction(sub.left->name)))
                        return;
                    for (const ast::ExprPtr& arg : sub.args)
                        if (arg && arg->kind == ast::ExprKind::Name)
                            untyped(arg->name);
                });
            });
            switch (s.kind) {
            case ast::StmtKind::Assign: {
                const auto& a = static_cast<const ast::AssignStmt&>(s);
                if (a.target->kind != ast::ExprKind::Name)
                    break;
                Local* local = FindLocal(a.target->name);
                if (local && a.isSet && withDepth == 0)
                    local->sets.push_back(a.value.get());
                else if (local)
                    local->typable = false;
                break;
            }
            case ast::StmtKind::For:
                untyped(static_cast<const ast::ForStmt&>(s).var);
                break;
            case ast::StmtKind::ForEach:
                untyped(static_cast<const ast::ForEachStmt&>(s).var);
                break;
            case ast::StmtKind::ReDim:
                for (const auto& var : static_cast<const ast::ReDimStmt&>(s).vars)
                    untyped(var.name);
                break;
            case ast::StmtKind::Erase:
                untyped(static_cast<const ast::EraseStmt&>(s).name);
                break;
            default:
                break;
            }
            if (s.kind == ast::StmtKind::With)
                ++withDepth;
            if (s.kind != ast::StmtKind::Procedure && s.kind != ast::StmtKind::Class)
                ForEachNestedBlock(s, walk);
            if (s.kind == ast::StmtKind::With)
                --withDepth;
        }
    };
    walk(body);
}

bool BodyChecker::IsBuiltinFunction(const QString& name) const {
    return BuiltinRegistry::standard().function(name) != nullptr &&
           Resolve(name) == Binding::BuiltinFunction;
}

const MemberInfo* BodyChecker::HostMember(const QString& name, const TypeInfo** owner) const {
    for (const HostObject& object : m_env.host.objects)
        if (object.membersGlobal && object.type)
            if (const MemberInfo* member = object.type->Member(name)) {
                *owner = object.type;
                return member;
            }
    return nullptr;
}

BodyChecker::Binding BodyChecker::Resolve(const QString& name) const {
    const QString key = name.toLower();
    if (m_locals.contains(key))
        return Binding::Local;
    if (m_procedure && m_procedure->procKind != ast::ProcedureDecl::Sub &&
        m_procedure->name.compare(name, Qt::CaseInsensitive) == 0)
        return Binding::ReturnValue;
    if (m_owner) {
        for (const auto& field : m_owner->fields)
            for (const auto& var : field->vars)
                if (var.name.compare(name, Qt::CaseInsensitive) == 0)
                    return Binding::ClassMember;
        for (const auto& procedure : m_owner->procedures)
            if (procedure->name.compare(name, Qt::CaseInsensitive) == 0)
                return Binding::ClassMember;
    }
    const ModuleNames& module = m_env.module;
    if (module.procedures.contains(key))
        return Binding::ModuleProcedure;
    if (module.HasVariable(key))
        return Binding::ModuleVariable;
    if (module.classes.contains(key))
        return Binding::ModuleClass;
    if (m_env.host.Object(name))
        return Binding::HostObject;
    const TypeInfo* owner = nullptr;
    if (HostMember(name, &owner))
        return Binding::HostMember;
    if (BuiltinRegistry::standard().function(name))
        return Binding::BuiltinFunction;
    if (BuiltinRegistry::standard().constant(name))
        return Binding::BuiltinConstant;
    return Binding::Unknown;
}

// --- statements -------------------------------------------------------------------------------

void BodyChecker::Statements(const ast::Block& block) {
    for (const ast::StmtPtr& statement : block)
        Statement(*statement);
}

void BodyChecker::Statement(const ast::Stmt& s) {
    switch (s.kind) {
    case ast::StmtKind::Procedure:
    case ast::StmtKind::Class:
        return; // checked on their own
    case ast::StmtKind::OnErrorResumeNext:
        m_resumeNext = true;
        return;
    case ast::StmtKind::OnErrorGoto0:
        m_resumeNext = false;
        return;
    case ast::StmtKind::Assign:
        Assignment(static_cast<const ast::AssignStmt&>(s));
        return;
    case ast::StmtKind::Call:
        Expression(*static_cast<const ast::CallStmt&>(s).call);
        return;
    case ast::StmtKind::For: {
        const auto& f = static_cast<const ast::ForStmt&>(s);
        ast::Expr var{ast::ExprKind::Name, f.varPos};
        var.name = f.var;
        AssignName(var);
        break;
    }
    case ast::StmtKind::ForEach: {
        const auto& f = static_cast<const ast::ForEachStmt&>(s);
        ast::Expr var{ast::ExprKind::Name, f.varPos};
        var.name = f.var;
        AssignName(var);
        break;
    }
    case ast::StmtKind::Erase: {
        const auto& e = static_cast<const ast::EraseStmt&>(s);
        ast::Expr var{ast::ExprKind::Name, e.namePos};
        var.name = e.name;
        Name(var, 0, false);
        break;
    }
    default:
        break;
    }
    if (s.kind == ast::StmtKind::With) {
        const auto& w = static_cast<const ast::WithStmt&>(s);
        m_with.push_back(Expression(*w.object));
        Statements(w.body);
        m_with.pop_back();
        return;
    }
    ForEachExpressionOf(s, [&](const ast::Expr& e) { Expression(e); });
    ForEachNestedBlock(s, [&](const ast::Block& block) { Statements(block); });
}

void BodyChecker::Assignment(const ast::AssignStmt& s) {
    const ValueType value = Expression(*s.value);
    AssignTarget(*s.target);
    CheckSet(s, value);
}

void BodyChecker::AssignTarget(const ast::Expr& target) {
    switch (target.kind) {
    case ast::ExprKind::Name:
        AssignName(target);
        return;
    case ast::ExprKind::Member:
        Member(target, 0, true);
        return;
    case ast::ExprKind::Call:
        Arguments(target);
        if (target.left->kind == ast::ExprKind::Member)
            Member(*target.left, int(target.args.size()), true);
        else
            Expression(*target.left); // an array element: the array counts as used
        return;
    default:
        return;
    }
}

void BodyChecker::AssignName(const ast::Expr& target) {
    switch (Resolve(target.name)) {
    case Binding::Local: {
        // A parameter given a value hands it back to the caller (ByRef): that is its use.
        Local& local = *FindLocal(target.name);
        local.read = local.read || local.parameter;
        return;
    }
    case Binding::HostMember: {
        const TypeInfo* owner = nullptr;
        const MemberInfo* member = HostMember(target.name, &owner);
        MemberAssignment(*owner, *member, target.pos);
        return;
    }
    case Binding::Unknown:
        ReportUnknownName(target);
        return;
    default:
        return;
    }
}

void BodyChecker::CheckSet(const ast::AssignStmt& s, const ValueType& value) {
    if (s.isSet && value.kind == ValueType::Plain)
        Report("set", Severity::Warning,
               QStringLiteral("%1 is a %2, not an object: leave out Set")
                   .arg(Describe(*s.value), value.name),
               s.pos);
    else if (!s.isSet && value.IsKnownObject() && !value.type->defaultReadsWithoutArguments)
        Report("set", Severity::Warning,
               QStringLiteral("%1 is an object (%2): assign it with Set")
                   .arg(Describe(*s.value), value.type->name),
               s.pos);
}

// --- reports ----------------------------------------------------------------------------------

void BodyChecker::Report(const char* check, Severity severity, const QString& message,
                         ast::Pos pos) {
    // Code under On Error Resume Next may fail on purpose (to probe an object, say): what would
    // fail only when it runs is not reported there.
    if (m_quiet || (m_resumeNext && severity == Severity::Warning))
        return;
    m_result.findings.push_back(Finding{QString::fromLatin1(check), severity, message, pos});
}

void BodyChecker::ReportUnknownName(const ast::Expr& name) {
    // Once a body: the first use shows what to correct.
    if (!m_checkNames || m_quiet || m_unknownNames.contains(name.name.toLower()))
        return;
    m_unknownNames.insert(name.name.toLower());
    if (m_env.module.optionExplicit)
        Report("undeclared", Severity::Warning,
               QStringLiteral("'%1' is not declared: declare it with Dim or correct the name")
                   .arg(name.name),
               name.pos);
    else
        Report("unassigned", Severity::Hint,
               QStringLiteral("'%1' is read but never assigned: correct the name or give it a "
                              "value")
                   .arg(name.name),
               name.pos);
}

void BodyChecker::ReportUnused() {
    if (m_kind == Kind::Module)
        return;
    for (const Local& local : m_locals) {
        if (local.read || !local.declared)
            continue;
        // The host passes a handler its parameter whether the handler uses it or not.
        if (local.parameter && m_kind == Kind::Handler)
            continue;
        Report("unused", Severity::Hint,
               QStringLiteral("%1 '%2' is never used: remove it or use it")
                   .arg(local.parameter ? QStringLiteral("Parameter") : QStringLiteral("Variable"),
                        local.name),
               local.pos);
    }
}

} // namespace rv::check
