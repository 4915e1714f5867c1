// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/ast_walk.h"

namespace rv::check {

using namespace rv::vbs;

namespace {

template <class T> const T& As(const ast::Stmt& statement) {
    return static_cast<const T&>(statement);
}

void Visit(const ast::ExprPtr& expr, const std::function<void(const ast::Expr&)>& visit) {
    if (expr)
        visit(*expr);
}

} // namespace

void ForEachNestedBlock(const ast::Stmt& s, const std::function<void(const ast::Block&)>& visit) {
    switch (s.kind) {
    case ast::StmtKind::If:
        for (const auto& branch : As<ast::IfStmt>(s).branches)
            visit(branch.body);
        visit(As<ast::IfStmt>(s).elseBody);
        break;
    case ast::StmtKind::Select:
        for (const auto& c : As<ast::SelectStmt>(s).cases)
            visit(c.body);
        break;
    case ast::StmtKind::For:
        visit(As<ast::ForStmt>(s).body);
        break;
    case ast::StmtKind::ForEach:
        visit(As<ast::ForEachStmt>(s).body);
        break;
    case ast::StmtKind::Do:
        visit(As<ast::DoStmt>(s).body);
        break;
    case ast::StmtKind::With:
        visit(As<ast::WithStmt>(s).body);
        break;
    case ast::StmtKind::Procedure:
        visit(As<ast::ProcedureDecl>(s).body);
        break;
    case ast::StmtKind::Class:
        for (const auto& procedure : As<ast::ClassDecl>(s).procedures)
            visit(procedure->body);
        break;
    default:
        break;
    }
}

void ForEachStatement(const ast::Block& block, const std::function<void(const ast::Stmt&)>& visit,
                      bool intoProcedures) {
    for (const ast::StmtPtr& statement : block) {
        const ast::Stmt& s = *statement;
        if (!intoProcedures &&
            (s.kind == ast::StmtKind::Procedure || s.kind == ast::StmtKind::Class))
            continue;
        visit(s);
        ForEachNestedBlock(
            s, [&](const ast::Block& inner) { ForEachStatement(inner, visit, intoProcedures); });
    }
}

void ForEachExpressionOf(const ast::Stmt& s, const std::function<void(const ast::Expr&)>& visit) {
    switch (s.kind) {
    case ast::StmtKind::Assign:
        Visit(As<ast::AssignStmt>(s).target, visit);
        Visit(As<ast::AssignStmt>(s).value, visit);
        break;
    case ast::StmtKind::Call:
        Visit(As<ast::CallStmt>(s).call, visit);
        break;
    case ast::StmtKind::Dim:
        for (const auto& var : As<ast::DimStmt>(s).vars)
            for (const auto& bound : var.bounds)
                Visit(bound, visit);
        break;
    case ast::StmtKind::ReDim:
        for (const auto& var : As<ast::ReDimStmt>(s).vars)
            for (const auto& bound : var.bounds)
                Visit(bound, visit);
        break;
    case ast::StmtKind::Const:
        for (const auto& item : As<ast::ConstStmt>(s).items)
            Visit(item.value, visit);
        break;
    case ast::StmtKind::If:
        for (const auto& branch : As<ast::IfStmt>(s).branches)
            Visit(branch.cond, visit);
        break;
    case ast::StmtKind::Select:
        Visit(As<ast::SelectStmt>(s).subject, visit);
        for (const auto& c : As<ast::SelectStmt>(s).cases)
            for (const auto& value : c.values)
                Visit(value, visit);
        break;
    case ast::StmtKind::For:
        Visit(As<ast::ForStmt>(s).from, visit);
        Visit(As<ast::ForStmt>(s).to, visit);
        Visit(As<ast::ForStmt>(s).step, visit);
        break;
    case ast::StmtKind::ForEach:
        Visit(As<ast::ForEachStmt>(s).collection, visit);
        break;
    case ast::StmtKind::Do:
        Visit(As<ast::DoStmt>(s).cond, visit);
        break;
    case ast::StmtKind::With:
        Visit(As<ast::WithStmt>(s).object, visit);
        break;
    default:
        break;
    }
}

void ForEachSubExpression(const ast::Expr& expr,
                          const std::function<void(const ast::Expr&)>& visit) {
    visit(expr);
    if (expr.left)
        ForEachSubExpression(*expr.left, visit);
    if (expr.right)
        ForEachSubExpression(*expr.right, visit);
    for (const ast::ExprPtr& arg : expr.args)
        if (arg)
            ForEachSubExpression(*arg, visit);
}

} // namespace rv::check
