// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Checks a parsed piece of code (a plug-in's global code, one handler's Sub, a .vbs file)
// against the declarations around it and the object model: names, members, argument counts,
// assignments and what is never used. Places are those of the piece's text.

#include "check/problem.h"
#include "vbscript/ast.h"

#include <QSet>

namespace rv::check {

namespace ast = vbs::ast;

class ObjectModel;
struct HostProfile;
struct ModuleNames;

struct CheckEnvironment {
    const ObjectModel& model;
    const HostProfile& host;
    const ModuleNames& module;
};

// One problem at a place of the piece's text (line from 1, column from 0).
struct Finding {
    QString check;
    Severity severity = Severity::Warning;
    QString message;
    ast::Pos pos;
};

struct PieceResult {
    std::vector<Finding> findings;
    QSet<QString> calledProcedures; // lower-case names of the module's procedures it uses
};

// The global code: its statements outside procedures, its procedures and classes.
PieceResult CheckModuleCode(const CheckEnvironment& environment, const ast::Unit& unit);

// A handler: the Sub the assembly wraps its code in; isUpdate gives it AItem.
PieceResult CheckHandlerCode(const CheckEnvironment& environment, const ast::Unit& unit);

} // namespace rv::check
