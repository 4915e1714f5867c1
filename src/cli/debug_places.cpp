// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/debug_places.h"

#include "scripting/debug_values.h"

#include <QFileInfo>

namespace rv::cli {

int lineNumber(const QString& word) {
    bool ok = false;
    const int line = word.toInt(&ok);
    if (!ok || line < 1)
        throw DebugCommandError{
            QStringLiteral("A line number from 1 expected, not \"%1\"").arg(word)};
    return line;
}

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
    if (!IsHostText(text))
        return ExecutedPlace(text, line, column);
    vbs::Breakpoint b;
    b.text = text->number;
    b.line = line;
    return QStringLiteral("%1, column %2").arg(describe(b)).arg(column);
}

std::optional<int> FilePlaces::shownLine(const vbs::DebugText*, int line, int) const {
    return line;
}

} // namespace rv::cli
