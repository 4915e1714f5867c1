// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/call_tips.h"

namespace rv::app {

namespace {

bool isNameChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}

// The text with the insides of its strings blanked out, or none when a comment starts.
std::optional<QString> codeOnly(const QString& text) {
    QString code = text;
    bool inString = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        if (code[i] == u'"') {
            inString = !inString;
            continue;
        }
        if (inString)
            code[i] = u' ';
        else if (code[i] == u'\'')
            return std::nullopt;
    }
    if (inString) // an open string still counts as an argument being typed
        code.append(u'"');
    return code;
}

// The name that ends just before `end` (blanks between allowed), and where it begins.
std::optional<std::pair<QString, int>> nameBefore(const QString& code, int end) {
    int stop = end;
    while (stop > 0 && code[stop - 1].isSpace())
        --stop;
    int start = stop;
    while (start > 0 && isNameChar(code[start - 1]))
        --start;
    if (start == stop || code[start].isDigit())
        return std::nullopt;
    return std::pair{code.mid(start, stop - start), start};
}

int commasAtDepth(const QString& code, int from) {
    int commas = 0, depth = 0;
    for (int i = from; i < code.size(); ++i) {
        if (code[i] == u'(')
            ++depth;
        else if (code[i] == u')')
            --depth;
        else if (code[i] == u',' && depth == 0)
            ++commas;
    }
    return commas;
}

} // namespace

std::optional<CallContext> FindCallContext(const QString& lineBeforeCaret) {
    const std::optional<QString> code = codeOnly(lineBeforeCaret);
    if (!code)
        return std::nullopt;
    QList<int> open;
    int statementStart = 0;
    for (int i = 0; i < code->size(); ++i) {
        const QChar c = (*code)[i];
        if (c == u'(')
            open << i;
        else if (c == u')' && !open.isEmpty())
            open.removeLast();
        else if (c == u':' && open.isEmpty())
            statementStart = i + 1;
    }
    if (!open.isEmpty()) {
        const auto name = nameBefore(*code, open.last());
        if (!name)
            return std::nullopt;
        return CallContext{name->first, name->second, commasAtDepth(*code, open.last() + 1)};
    }
    // The statement form: a name, then a blank and its arguments.
    int start = statementStart;
    while (start < code->size() && (*code)[start].isSpace())
        ++start;
    int end = start;
    while (end < code->size() && (isNameChar((*code)[end]) || (*code)[end] == u'.'))
        ++end;
    if (end == start || end >= code->size() || !(*code)[end].isSpace() ||
        code->mid(end).trimmed().startsWith(u'=')) // an assignment
        return std::nullopt;
    const auto name = nameBefore(*code, end);
    if (!name)
        return std::nullopt;
    return CallContext{name->first, name->second, commasAtDepth(*code, end)};
}

void CallTipTable::Set(const QStringList& entries) {
    m_byName.clear();
    for (const QString& entry : entries) {
        const qsizetype paren = entry.indexOf(u'(');
        if (paren <= 0)
            continue;
        const qsizetype dot = entry.lastIndexOf(u'.', paren);
        const QString declared = entry.mid(dot + 1);
        QStringList& tips = m_byName[declared.left(paren - dot - 1).toLower()];
        if (!tips.contains(declared))
            tips << declared;
    }
}

QString CallTipTable::TipFor(const QString& name) const {
    return m_byName.value(name.toLower()).join(u'\n');
}

std::optional<std::pair<int, int>> ArgumentSpan(const QString& tip, int argument) {
    const qsizetype open = tip.indexOf(u'(');
    if (open < 0)
        return std::nullopt;
    int index = 0;
    int start = int(open) + 1;
    for (int i = start; i < tip.size(); ++i) {
        const QChar c = tip[i];
        if (c != u',' && c != u')')
            continue;
        if (index == argument) {
            while (start < i && tip[start].isSpace())
                ++start;
            return start < i ? std::optional{std::pair{start, i}} : std::nullopt;
        }
        if (c == u')')
            break;
        ++index;
        start = i + 1;
    }
    return std::nullopt;
}

} // namespace rv::app
