// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the debugger's places are in a plug-in's handlers, for every front end of the engine's
// debugger (the editor and `rvplg menu --debug`): a breakpoint on a handler's line as the
// engine wants it, a stopped place named as the author wrote it, and one way to show a value.
//
//     PlugInDebugPlaces places(plugIn);           // the script as the host loaded it
//     host.setDebugger(&debugger);
//     debugger.addBreakpoint(*places.BreakpointAt(section, 3));
//     ... stopped: places.SourceOf(frame.text, frame.line) gives the memo and its line

#include "document/script_line_map.h"
#include "scripting/debug_values.h"

#include <optional>

namespace rv {

class PlugInDebugPlaces {
public:
    explicit PlugInDebugPlaces(const TSendPlugIn& plugIn) : m_map(plugIn) {}

    const ScriptLineMap& Map() const { return m_map; }

    // A breakpoint on a line of a section (from 1) in the assembled script; nothing when the
    // section is not in the script or has no such line.
    std::optional<vbs::Breakpoint> BreakpointAt(const ScriptSection& section, int line) const;
    // Where a place of a compiled text is in the author's code; nothing for text run by
    // Execute or Eval and for the lines outside every section.
    std::optional<SourcePlace> SourceOf(const vbs::DebugText* text, int line, int column = 0) const;

    // The place as the author knows it: "OnExecute of \"Folders/Documents\", line 3", "global
    // code, line 5", with ", column 4" when a column is given.
    QString Place(const vbs::DebugText* text, int line, std::optional<int> column = {}) const;
    // The same for a line (and column) of the assembled script.
    QString ScriptPlace(int line, std::optional<int> column = {}) const;
    // The line of a place in the author's numbering, shown next to the line the script stands
    // at; nothing for a line of another section or one the author did not write.
    std::optional<int> ShownLine(const vbs::DebugText* text, int line, int current) const;

private:
    ScriptLineMap m_map;
};

} // namespace rv
