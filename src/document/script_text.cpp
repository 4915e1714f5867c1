// Assembly of a plug-in's script: the global section, then one subroutine per enabled handler,
// named after the event and the item's position in a pre-order walk of the tree. Line breaks
// of the assembly itself are LF; lines of handler bodies end in CR LF.

#include "document/send_plugin.h"

namespace rv {

namespace {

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
    qsizetype lineStart = 0;
    const qsizetype length = body.size();
    while (lineStart < length) {
        qsizetype lineEnd = lineStart;
        while (lineEnd < length && body[lineEnd] != u'\r' && body[lineEnd] != u'\n')
            ++lineEnd;
        text += u'\t';
        text += QStringView(body).sliced(lineStart, lineEnd - lineStart);
        text += u"\r\n";
        lineStart = lineEnd + 1;
        if (lineEnd < length && body[lineEnd] == u'\r' && lineStart < length &&
            body[lineStart] == u'\n')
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
