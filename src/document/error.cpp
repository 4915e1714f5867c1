// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/error.h"

#include <QStringList>

namespace rv {

Error::Error(QString className, QString message)
    : m_className(std::move(className)), m_message(std::move(message)), m_what(m_message.toUtf8()) {
}

QString shortenedForMessage(const QString& text) {
    constexpr qsizetype kShownLength = 80;
    if (text.size() <= kShownLength)
        return text;
    return QStringLiteral("%1\u2026 (%2 characters)").arg(text.left(kShownLength)).arg(text.size());
}

QString formatMessage(const QString& format, const QStringList& arguments) {
    QString result;
    result.reserve(format.size() + 64);
    qsizetype next = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == u'%' && i + 1 < format.size()) {
            const QChar spec = format.at(i + 1);
            if (spec == u's' || spec == u'd') {
                if (next < arguments.size())
                    result += arguments.at(next);
                ++next;
                ++i;
                continue;
            }
            if (spec == u'%') {
                result += u'%';
                ++i;
                continue;
            }
        }
        result += c;
    }
    return result;
}

} // namespace rv
