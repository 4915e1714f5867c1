// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Walks over a syntax tree's statements and expressions for the checks that look at every one.

#include "vbscript/ast.h"

#include <functional>

namespace rv::check {

namespace ast = vbs::ast;

// Each statement of the block and of the blocks nested in it (If, loops, With, Select), in
// order; into procedures and classes only with intoProcedures.
void ForEachStatement(const ast::Block& block, const std::function<void(const ast::Stmt&)>& visit,
                      bool intoProcedures = false);

// The blocks a statement holds: the branches of If and Select, loop bodies, the body of With,
// a procedure's body, the bodies of a class's procedures.
void ForEachNestedBlock(const ast::Stmt& statement,
                        const std::function<void(const ast::Block&)>& visit);

// The expressions a statement holds directly (targets, values, conditions, bounds, arguments),
// not those of its nested blocks.
void ForEachExpressionOf(const ast::Stmt& statement,
                         const std::function<void(const ast::Expr&)>& visit);

// The expression and every expression within it.
void ForEachSubExpression(const ast::Expr& expr,
                          const std::function<void(const ast::Expr&)>& visit);

} // namespace rv::check
