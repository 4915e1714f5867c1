// SPDX-License-Identifier: GPL-3.0-or-later
// Assembly of a plug-in's script: the global section, then one subroutine per enabled handler,
// named after the event and the item's position in a pre-order walk of the tree. Line breaks
// of the assembly itself are LF; lines of handler bodies end in CR LF.

#include "document/send_plugin.h"

#include <algorithm>

namespace rv {

namespace {

// The position of the next c in text at or after `from`, or the text's size; `known` holds the
// one found last, so that each part of the text is searched once.
qsizetype nextOf(QStringView text, char16_t c, qsizetype from, qsizetype& known) {
    if (known < from) {
        known = text.indexOf(QChar(c), from);
        if (known < 0)
            known = text.size();
    }
    return known;
}

// Appends a tab, the line and CR LF.
void appendLine(QString& text, QStringView line) {
    const qsizetype at = text.size();
    text.resize(at + line.size() + 3);
    char16_t* out = reinterpret_cast<char16_t*>(text.data()) + at;
    *out++ = u'\t';
    out = std::copy(line.utf16(), line.utf16() + line.size(), out);
    *out++ = u'\r';
    *out = u'\n';
}

// Appends "Sub name(parameters)", the body with each line indented by a tab and ended by
// CR LF, and "End Sub". A body line ends at CR LF, a lone CR or a lone LF; a break at the very
// end starts no further line.
void appendSubroutine(QString& text, const QString& name, QStringView parameters,
                      const QString& body) {
    text += QStringLiteral("Sub ");
    text += name;
    text += u'(';
    text += parameters;
    text += QStringLiteral(")\n");
    const QStringView lines(body);
    const qsizetype length = lines.size();
    qsizetype nextCr = -1;
    qsizetype nextLf = -1;
    qsizetype lineStart = 0;
    while (lineStart < length) {
        const qsizetype lineEnd = std::min(nextOf(lines, u'\r', lineStart, nextCr),
                                           nextOf(lines, u'\n', lineStart, nextLf));
        appendLine(text, lines.sliced(lineStart, lineEnd - lineStart));
        lineStart = lineEnd + 1;
        if (lineEnd < length && lines[lineEnd] == u'\r' && lineStart < length &&
            lines[lineStart] == u'\n')
            ++lineStart;
    }
    text += u"End Sub\n\n";
}

QString trimmedEnd(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].unicode() <= 32)
        --end;
    return text.left(end);
}

} // namespace

void TSendPlugInItem::AppendScriptText(QString& text, int& handlerNumber) const {
    const int number = handlerNumber++;
    const bool onExecute = OnExecuteEnabled();
    if (onExecute || m_onUpdateEnabled) {
        text += QStringLiteral("'Events for Menu Item #") + QString::number(number) +
                QStringLiteral(" - Caption: \"") + m_caption + QStringLiteral("\"\n");
        if (onExecute)
            appendSubroutine(text, QStringLiteral("OnExecute_Item%1").arg(number), u"",
                             m_onExecuteCode);
        if (m_onUpdateEnabled)
            appendSubroutine(text, QStringLiteral("OnUpdate_Item%1").arg(number), u"AItem",
                             m_onUpdateCode);
    }
    m_items.AppendScriptText(text, handlerNumber);
}

void TSendPlugInItems::AppendScriptText(QString& text, int& handlerNumber) const {
    for (const auto& item : m_items)
        item->AppendScriptText(text, handlerNumber);
}

QString TSendPlugInItem::GetScriptText() const {
    QString text;
    int handlerNumber = HandlerNumber();
    AppendScriptText(text, handlerNumber);
    return text;
}

QString TSendPlugInItems::GetScriptText() const {
    QString text;
    int handlerNumber = m_items.empty() ? 0 : m_items.front()->HandlerNumber();
    AppendScriptText(text, handlerNumber);
    return text;
}

QString TSendPlugIn::GetScriptText() const {
    return QStringLiteral("'Plugin Global Script Code Section Begin\n\n") +
           trimmedEnd(m_globalCode) +
           QStringLiteral("\n\n'Plugin Global Script Code Section End\n\n"
                          "'Menu Item Event Script Code Section Begin\n\n") +
           m_items.GetScriptText() + QStringLiteral("\n\n'Menu Item Event Script Code Section End");
}

} // namespace rv
