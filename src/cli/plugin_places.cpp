// The places of a plug-in's handlers (see debug_places.h), apart from those of script files
// so that a program running files alone leaves the plug-in model out.

#include "cli/debug_places.h"

#include "document/send_plugin.h"
#include "vbscript/program.h"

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
    const std::optional<int> scriptLine = map_.ToScript(section, line);
    if (!scriptLine)
        throw DebugCommandError{
            QStringLiteral("That handler has no line %1 in the script.").arg(line)};
    vbs::Breakpoint b;
    b.line = *scriptLine;
    return b;
}

QString PlugInPlaces::describe(const vbs::Breakpoint& b) const {
    return scriptPlace(b.line);
}

QString PlugInPlaces::scriptPlace(int line, std::optional<int> column) const {
    const std::optional<SourcePlace> at = map_.ToSource(line, column.value_or(0));
    const QString columnText =
        column ? QStringLiteral(", column %1").arg(at ? at->column : *column) : QString();
    if (!at)
        return QStringLiteral("script line %1").arg(line) + columnText;
    const QString section = at->section.part == ScriptPart::Global ? QStringLiteral("global code")
                                                                   : SectionName(at->section);
    return QStringLiteral("%1, line %2").arg(section).arg(at->line) + columnText;
}

QString PlugInPlaces::place(const vbs::DebugText* text, int line, int column) const {
    return isHostText(text) ? scriptPlace(line, column) : executedPlace(text, line, column);
}

std::optional<int> PlugInPlaces::shownLine(const vbs::DebugText* text, int line,
                                           int current) const {
    if (!isHostText(text))
        return line;
    const std::optional<SourcePlace> at = map_.ToSource(line);
    const std::optional<SourcePlace> here = map_.ToSource(current);
    if (!at || !at->exact || !here || !(here->section == at->section))
        return std::nullopt;
    return at->line;
}

} // namespace rv::cli
