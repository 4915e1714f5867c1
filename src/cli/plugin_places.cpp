// SPDX-License-Identifier: GPL-3.0-or-later
// The places of a plug-in's handlers (see debug_places.h), apart from those of script files
// so that a program running files alone leaves the plug-in model out.

#include "cli/debug_places.h"

#include "document/send_plugin.h"

#include <QRegularExpression>

namespace rv::cli {

const TSendPlugInItem* PlugInPlaces::itemAt(const QString& path) const {
    const TSendPlugInItems* items = &plugIn_.Items();
    const TSendPlugInItem* found = nullptr;
    for (const QString& caption : path.split(u'/')) {
        found = nullptr;
        for (int i = 0; items && i < items->Count() && !found; ++i) {
            const TSendPlugInItem* item = items->Items(i);
            if (item->Caption() == caption || QString(item->Caption()).remove(u'&') == caption)
                found = item;
        }
        if (!found)
            throw DebugCommandError{QStringLiteral("No item \"%1\" in the plug-in.").arg(path)};
        items = &found->Items();
    }
    return found;
}

vbs::Breakpoint PlugInPlaces::location(const QString& words) const {
    static const QRegularExpression handler(
        QStringLiteral("^(?:\"([^\"]*)\"|(\\S+))\\s+(OnExecute|OnUpdate)\\s+(\\S+)$"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression global(QStringLiteral("^global\\s+(\\S+)$"),
                                           QRegularExpression::CaseInsensitiveOption);
    ScriptSection section;
    int line = 0;
    if (const auto m = handler.match(words); m.hasMatch()) {
        section.item = itemAt(m.captured(1).isEmpty() ? m.captured(2) : m.captured(1));
        section.part = m.captured(3).compare(QStringLiteral("OnExecute"), Qt::CaseInsensitive) == 0
                           ? ScriptPart::OnExecute
                           : ScriptPart::OnUpdate;
        line = lineNumber(m.captured(4));
    } else if (const auto g = global.match(words); g.hasMatch()) {
        line = lineNumber(g.captured(1));
    } else {
        throw DebugCommandError{QStringLiteral(
            "Name a handler and its line (\"Folders/Documents\" OnExecute 3) or the global "
            "code's (global 5).")};
    }
    const std::optional<vbs::Breakpoint> b = places_.BreakpointAt(section, line);
    if (!b)
        throw DebugCommandError{
            QStringLiteral("That handler has no line %1 in the script.").arg(line)};
    return *b;
}

QString PlugInPlaces::describe(const vbs::Breakpoint& b) const {
    return places_.ScriptPlace(b.line);
}

QString PlugInPlaces::place(const vbs::DebugText* text, int line, int column) const {
    return places_.Place(text, line, column);
}

std::optional<int> PlugInPlaces::shownLine(const vbs::DebugText* text, int line,
                                           int current) const {
    return places_.ShownLine(text, line, current);
}

} // namespace rv::cli
