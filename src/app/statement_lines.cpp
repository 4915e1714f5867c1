// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/statement_lines.h"

#include "check/ast_walk.h"
#include "vbscript/parser.h"

#include <set>

namespace rv::app {

int StatementLineFrom(const ScriptSection& section, const QString& code, int line) {
    const ScriptLineMap map = ScriptLineMap::OfSection(section, code);
    std::set<int> lines;
    try {
        const vbs::ast::Unit unit = vbs::Parser(map.Script()).parseProgram();
        check::ForEachStatement(
            unit.statements,
            [&](const vbs::ast::Stmt& s) {
                if (s.kind == vbs::ast::StmtKind::Procedure || s.kind == vbs::ast::StmtKind::Class)
                    return;
                if (const std::optional<SourcePlace> at = map.ToSource(s.pos.line);
                    at && at->exact && at->section == section)
                    lines.insert(at->line);
            },
            true);
    } catch (const vbs::CompileError&) {
        return line;
    }
    const auto next = lines.lower_bound(line);
    return next == lines.end() ? line : *next;
}

} // namespace rv::app
