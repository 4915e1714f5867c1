// SPDX-License-Identifier: GPL-3.0-or-later
#include "scripting/debug_places.h"

namespace rv {

std::optional<vbs::Breakpoint> PlugInDebugPlaces::BreakpointAt(const ScriptSection& section,
                                                               int line) const {
    const std::optional<int> scriptLine = m_map.ToScript(section, line);
    if (!scriptLine)
        return std::nullopt;
    vbs::Breakpoint b;
    b.line = *scriptLine;
    return b;
}

std::optional<SourcePlace> PlugInDebugPlaces::SourceOf(const vbs::DebugText* text, int line,
                                                       int column) const {
    if (!IsHostText(text))
        return std::nullopt;
    return m_map.ToSource(line, column);
}

QString PlugInDebugPlaces::Place(const vbs::DebugText* text, int line,
                                 std::optional<int> column) const {
    return IsHostText(text) ? ScriptPlace(line, column)
                            : ExecutedPlace(text, line, column.value_or(0));
}

QString PlugInDebugPlaces::ScriptPlace(int line, std::optional<int> column) const {
    const std::optional<SourcePlace> at = m_map.ToSource(line, column.value_or(0));
    const QString columnText =
        column ? QStringLiteral(", column %1").arg(at ? at->column : *column) : QString();
    if (!at)
        return QStringLiteral("script line %1").arg(line) + columnText;
    const QString section = at->section.part == ScriptPart::Global ? QStringLiteral("global code")
                                                                   : SectionName(at->section);
    return QStringLiteral("%1, line %2").arg(section).arg(at->line) + columnText;
}

std::optional<int> PlugInDebugPlaces::ShownLine(const vbs::DebugText* text, int line,
                                                int current) const {
    if (!IsHostText(text))
        return line;
    const std::optional<SourcePlace> at = m_map.ToSource(line);
    const std::optional<SourcePlace> here = m_map.ToSource(current);
    if (!at || !at->exact || !here || !(here->section == at->section))
        return std::nullopt;
    return at->line;
}

} // namespace rv
