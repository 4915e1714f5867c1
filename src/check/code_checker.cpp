// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/code_checker.h"

#include "check/body_checker.h"

namespace rv::check {

using namespace rv::vbs;

PieceResult CheckModuleCode(const CheckEnvironment& environment, const ast::Unit& unit) {
    PieceResult result;
    BodyChecker(environment, result, BodyChecker::Kind::Module).Run(unit.statements);
    for (const ast::StmtPtr& statement : unit.statements) {
        if (statement->kind == ast::StmtKind::Procedure) {
            const auto& procedure = static_cast<const ast::ProcedureDecl&>(*statement);
            BodyChecker(environment, result, BodyChecker::Kind::Procedure, &procedure)
                .Run(procedure.body);
        } else if (statement->kind == ast::StmtKind::Class) {
            const auto& owner = static_cast<const ast::ClassDecl&>(*statement);
            for (const auto& procedure : owner.procedures)
                BodyChecker(environment, result, BodyChecker::Kind::Procedure, procedure.get(),
                            &owner)
                    .Run(procedure->body);
        }
    }
    return result;
}

PieceResult CheckHandlerCode(const CheckEnvironment& environment, const ast::Unit& unit) {
    PieceResult result;
    for (const ast::StmtPtr& statement : unit.statements)
        if (statement->kind == ast::StmtKind::Procedure) {
            const auto& handler = static_cast<const ast::ProcedureDecl&>(*statement);
            BodyChecker(environment, result, BodyChecker::Kind::Handler, &handler)
                .Run(handler.body);
        }
    return result;
}

} // namespace rv::check
