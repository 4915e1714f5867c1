// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A program text compiled once and loaded into many modules: a host loads each plug-in's
// text into a fresh module per submenu. The text is compiled for a scope of its own (the
// template) and each module gets a copy of that code re-pointed at its own variables,
// procedures, classes and name sites, so that nothing a module changes is seen by another.

#include "vbscript/compiler.h"
#include "vbscript/module_scope.h"

#include <memory>

namespace rv::vbs {

struct UnitTemplate {
    // Holds the module variables the template's code was compiled against; they are only
    // the keys that each copy replaces with variables of its module.
    std::unique_ptr<ModuleScope> scope;
    CompiledUnit unit;
    // The state of the names every module sees (Global module, added objects) the template
    // was compiled against: the template serves only while it is unchanged.
    std::uint64_t globalVersion = 0;
};

// The template's code for `module`, a module with no names yet, as compiling the text for it
// would give. The copies share the template's source text (one copy of a text however many
// modules load it).
CompiledUnit instantiateUnit(const UnitTemplate& from, ModuleScope& module);

} // namespace rv::vbs
