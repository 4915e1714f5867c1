// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The static checks of a plug-in's scripts and of plain VBScript files.
//
// A whole plug-in at once:
//
//     const check::ObjectModel model = check::ObjectModel::Load(database);
//     for (const check::Problem& p : check::CheckPlugIn(plugIn, model)) ...
//
// Or handler by handler, as an editor does in the background while the user types: prepare
// the context once from the global code (again whenever the global code changes), check each
// handler against it and keep its result, and ask for the problems that need every handler:
//
//     check::PlugInContext context(model, check::PlugInHost(model), globalCode);
//     check::HandlerCheck checked = check::CheckHandler(context, section, code);
//     check::Problems all = context.GlobalProblems();           // then each handler's,
//     check::Problems wide = check::PlugInWideProblems(plugIn, context, {&checked, ...});
//
// A context is read only by CheckHandler; several threads may check handlers against one
// context at once.

#include "check/host_profile.h"
#include "check/module_names.h"
#include "check/problem.h"

#include <QSet>

#include <memory>

namespace rv {
class TSendPlugIn;
}

namespace rv::check {

class ObjectModel;

// What a handler's check found: its problems and the global procedures it calls.
struct HandlerCheck {
    ScriptSection section;
    Problems problems;
    QSet<QString> calledProcedures; // lower case
};

class PlugInContext {
public:
    // Parses and checks the global code (the code shown in the global memo).
    PlugInContext(const ObjectModel& model, HostProfile host, const QString& globalCode);
    ~PlugInContext();
    PlugInContext(const PlugInContext&) = delete;
    PlugInContext& operator=(const PlugInContext&) = delete;

    const ObjectModel& Model() const { return m_model; }
    const HostProfile& Host() const { return m_host; }
    const ModuleNames& Module() const { return m_module; }
    // The global code's own problems, in order.
    const Problems& GlobalProblems() const { return m_global.problems; }
    const HandlerCheck& Global() const { return m_global; }
    // The global code as it was checked, with the way back to its lines.
    const ScriptLineMap& GlobalMap() const { return m_globalMap; }

private:
    const ObjectModel& m_model;
    HostProfile m_host;
    ScriptLineMap m_globalMap;
    ModuleNames m_module;
    HandlerCheck m_global;
};

// Checks one handler's code (section: OnExecute or OnUpdate of an item).
HandlerCheck CheckHandler(const PlugInContext& context, const ScriptSection& section,
                          const QString& code);

// What needs the whole plug-in: global procedures that neither the global code nor any handler
// calls, and items that share a shortcut.
Problems PlugInWideProblems(const TSendPlugIn& plugIn, const PlugInContext& context,
                            const std::vector<const HandlerCheck*>& handlers);

// Every problem of the plug-in as stored: the global code's, each handler's in item order,
// then the plug-in-wide ones.
Problems CheckPlugIn(const TSendPlugIn& plugIn, const ObjectModel& model);

// A plain VBScript file as `rvplg vbs` runs it (no handlers); places are the file's own.
Problems CheckScriptFile(const QString& text, const ObjectModel& model, const HostProfile& host);

} // namespace rv::check
