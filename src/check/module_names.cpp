// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/module_names.h"

#include "check/ast_walk.h"

namespace rv::check {

using namespace rv::vbs;

namespace {

bool IsCodeTextRunner(const QString& name) {
    return name.compare(u"Execute", Qt::CaseInsensitive) == 0 ||
           name.compare(u"ExecuteGlobal", Qt::CaseInsensitive) == 0;
}

void AddDeclarations(const ast::Stmt& s, ModuleNames& names) {
    switch (s.kind) {
    case ast::StmtKind::Dim:
        for (const auto& var : static_cast<const ast::DimStmt&>(s).vars)
            names.variables.insert(var.name.toLower());
        break;
    case ast::StmtKind::ReDim:
        for (const auto& var : static_cast<const ast::ReDimStmt&>(s).vars)
            names.variables.insert(var.name.toLower());
        break;
    case ast::StmtKind::Const:
        for (const auto& item : static_cast<const ast::ConstStmt&>(s).items)
            names.variables.insert(item.name.toLower());
        break;
    case ast::StmtKind::Assign: {
        const auto& target = *static_cast<const ast::AssignStmt&>(s).target;
        if (target.kind == ast::ExprKind::Name)
            names.assigned.insert(target.name.toLower());
        break;
    }
    case ast::StmtKind::For:
        names.assigned.insert(static_cast<const ast::ForStmt&>(s).var.toLower());
        break;
    case ast::StmtKind::ForEach:
        names.assigned.insert(static_cast<const ast::ForEachStmt&>(s).var.toLower());
        break;
    case ast::StmtKind::Procedure: {
        const auto& p = static_cast<const ast::ProcedureDecl&>(s);
        const QString key = p.name.toLower();
        if (p.procKind == ast::ProcedureDecl::Sub || p.procKind == ast::ProcedureDecl::Function)
            names.procedures.insert(key, ProcedureInfo{p.name, int(p.params.size()),
                                                       p.procKind == ast::ProcedureDecl::Function,
                                                       p.namePos});
        else
            names.variables.insert(key);
        break;
    }
    case ast::StmtKind::Class:
        names.classes.insert(static_cast<const ast::ClassDecl&>(s).name.toLower());
        break;
    default:
        break;
    }
}

} // namespace

bool RunsCodeText(const ast::Block& block) {
    bool runs = false;
    ForEachStatement(
        block,
        [&](const ast::Stmt& s) {
            ForEachExpressionOf(s, [&](const ast::Expr& e) {
                ForEachSubExpression(e, [&](const ast::Expr& sub) {
                    runs = runs || (sub.kind == ast::ExprKind::Name && IsCodeTextRunner(sub.name));
                });
            });
        },
        true);
    return runs;
}

ModuleNames CollectModuleNames(const ast::Unit& unit) {
    ModuleNames names;
    names.optionExplicit = unit.optionExplicit;
    names.runsCodeText = RunsCodeText(unit.statements);
    // Declarations anywhere outside procedures count for the whole module (Dim in an If, too).
    ForEachStatement(unit.statements, [&](const ast::Stmt& s) { AddDeclarations(s, names); });
    for (const ast::StmtPtr& s : unit.statements)
        if (s->kind == ast::StmtKind::Procedure || s->kind == ast::StmtKind::Class)
            AddDeclarations(*s, names);
    return names;
}

} // namespace rv::check
