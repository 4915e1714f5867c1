// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/ignore_comments.h"

#include <QRegularExpression>

namespace rv::check {

namespace {

// The text after the line's comment mark (') outside string literals; empty without one.
QStringView CommentOf(QStringView line) {
    bool inString = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == u'"')
            inString = !inString; // a doubled quote leaves and re-enters: the same
        else if (line[i] == u'\'' && !inString)
            return line.sliced(i + 1);
    }
    return {};
}

} // namespace

bool LineIgnores(QStringView line, const QString& check) {
    static const QRegularExpression directive(
        QStringLiteral("^\\s*check:\\s*ignore\\s+([\\w\\-]+(?:[\\s,]+[\\w\\-]+)*)\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = directive.match(CommentOf(line).toString());
    if (!match.hasMatch())
        return false;
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    return match.captured(1).split(separators).contains(check, Qt::CaseInsensitive);
}

QStringView LineOfText(QStringView text, int line) {
    qsizetype start = 0;
    for (int current = 1; start <= text.size(); ++current) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        if (current == line)
            return text.sliced(start, end - start);
        if (end >= text.size())
            break;
        start =
            end + (text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n' ? 2 : 1);
    }
    return {};
}

} // namespace rv::check
