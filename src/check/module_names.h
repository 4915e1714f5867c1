// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The names a script's global code declares, as every procedure and handler sees them.

#include "vbscript/ast.h"

#include <QHash>
#include <QSet>
#include <QString>

namespace rv::check {

namespace ast = vbs::ast;

struct ProcedureInfo {
    QString name;
    int parameters = 0;
    bool isFunction = false;
    ast::Pos pos;
};

struct ModuleNames {
    bool optionExplicit = false;
    // False when the global code does not parse: what it declares is then unknown.
    bool complete = true;
    // The global code runs text as code (ExecuteGlobal, Execute), which may declare anything.
    bool runsCodeText = false;
    QHash<QString, ProcedureInfo> procedures; // by lower-case name: Sub and Function
    QSet<QString> variables; // lower case: Dim, Const, ReDim, Public, Private, Property
    QSet<QString> assigned;  // lower case: given a value by the code outside procedures
    QSet<QString> classes;   // lower case

    bool HasVariable(const QString& lower) const {
        return variables.contains(lower) || (!optionExplicit && assigned.contains(lower));
    }
};

ModuleNames CollectModuleNames(const ast::Unit& unit);

// Whether the statements run text as code (Execute, ExecuteGlobal), procedures included.
bool RunsCodeText(const ast::Block& block);

} // namespace rv::check
