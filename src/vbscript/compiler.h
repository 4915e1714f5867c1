// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turns syntax trees into procedures of instructions, resolving names once: locals to frame
// slots, module variables to their storage, procedures and built-ins to themselves. Names
// unknown at compile time go through NameSites that resolve on first use.

#include "vbscript/ast.h"
#include "vbscript/program.h"

#include <memory>
#include <vector>

namespace rv::vbs {

class Engine;
class ModuleScope;

// The frame of the procedure that runs Execute or Eval: its locals are visible to the text.
struct LocalScope {
    const Procedure* proc = nullptr;
    Variant* base = nullptr;
};

// What compiling a program text gives: the immediate code, and declarations that take effect
// (commit) only when the whole text compiled.
struct CompiledUnit {
    std::unique_ptr<Procedure> immediate;
    std::vector<std::pair<QString, Binding>> names; // lower-case name -> binding
    std::vector<std::pair<Variant*, Variant>> constantValues;
    std::vector<QString> arrayNames; // module variables it Dims as arrays (lower case)
    std::vector<std::unique_ptr<Procedure>> procedures;
    std::vector<std::unique_ptr<ClassInfo>> classes;
    bool optionExplicit = false;
};

class Compiler {
public:
    Compiler(Engine& engine, ModuleScope& module, std::shared_ptr<SourceText> source,
             const LocalScope* local = nullptr, ClassInfo* localClass = nullptr);
    ~Compiler();

    // Throws CompileError.
    CompiledUnit compileProgram(const ast::Unit& unit);
    // explicitNames: its names must be declared, as under the Option Explicit of the text it
    // is evaluated in (the debugger's evaluations).
    std::unique_ptr<Procedure> compileExpression(const ast::Expr& expr, bool explicitNames = false);

private:
    struct Func;
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace rv::vbs
