#include "cli/debug_places.h"

#include "document/send_plugin.h"
#include "vbscript/program.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace rv::cli {

namespace {

int lineNumber(const QString& word) {
    bool ok = false;
    const int line = word.toInt(&ok);
    if (!ok || line < 1)
        throw DebugCommandError{
            QStringLiteral("A line number from 1 expected, not \"%1\"").arg(word)};
    return line;
}

QString executedPlace(const vbs::DebugText* text, int line, int column) {
    const QString what = text && text->kind == vbs::TextKind::Eval ? QStringLiteral("Eval")
                                                                   : QStringLiteral("Execute");
    return QStringLiteral("<%1>:%2, column %3").arg(what).arg(line).arg(column);
}

bool isHostText(const vbs::DebugText* text) {
    return text && text->kind == vbs::TextKind::Code;
}

} // namespace

// --- script files
// ---------------------------------------------------------------------------------

vbs::Breakpoint FilePlaces::location(const QString& words) const {
    vbs::Breakpoint b;
    b.module = QStringLiteral("Global");
    const qsizetype colon = words.lastIndexOf(u':');
    if (colon < 0) {
        b.text = 1;
        b.line = lineNumber(words);
        return b;
    }
    const QString file = words.left(colon);
    for (qsizetype i = 0; i < files_.size(); ++i) {
        if (files_[i] == file || QFileInfo(files_[i]).fileName() == file) {
            b.text = int(i) + 1;
            b.line = lineNumber(words.mid(colon + 1));
            return b;
        }
    }
    throw DebugCommandError{QStringLiteral("No script file \"%1\".").arg(file)};
}

QString FilePlaces::describe(const vbs::Breakpoint& b) const {
    const QString file = b.text >= 1 && b.text <= files_.size()
                             ? QFileInfo(files_[b.text - 1]).fileName()
                             : QStringLiteral("?");
    return QStringLiteral("%1:%2").arg(file).arg(b.line);
}

QString FilePlaces::place(const vbs::DebugText* text, int line, int column) const {
    if (!isHostText(text))
        return executedPlace(text, line, column);
    vbs::Breakpoint b;
    b.text = text->number;
    b.line = line;
    return QStringLiteral("%1, column %2").arg(describe(b)).arg(column);
}

std::optional<int> FilePlaces::shownLine(const vbs::DebugText*, int line, int) const {
    return line;
}

// --- plug-in handlers
// -----------------------------------------------------------------------------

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
