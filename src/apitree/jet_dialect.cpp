// SPDX-License-Identifier: GPL-3.0-or-later
#include "apitree/jet_dialect.h"

namespace rv::apitree {

namespace {

bool isWordChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}

// Copies a literal that starts at text[i] with the quote character and ends at the matching
// quote (a doubled quote stands for one); returns the position after it.
qsizetype literalEnd(const QString& text, qsizetype i) {
    const QChar quote = text[i];
    for (++i; i < text.size(); ++i) {
        if (text[i] != quote)
            continue;
        if (i + 1 < text.size() && text[i + 1] == quote)
            ++i;
        else
            return i + 1;
    }
    return i; // unterminated: SQLite reports it
}

QString singleQuoted(QStringView doubleQuotedBody) {
    QString body = doubleQuotedBody.toString();
    body.replace(QStringLiteral("\"\""), QStringLiteral("\""));
    body.replace(u'\'', QStringLiteral("''"));
    return u'\'' + body + u'\'';
}

QString booleanLiteral(QStringView word) {
    if (word.compare(u"yes", Qt::CaseInsensitive) == 0 ||
        word.compare(u"true", Qt::CaseInsensitive) == 0)
        return QStringLiteral("-1");
    if (word.compare(u"no", Qt::CaseInsensitive) == 0 ||
        word.compare(u"false", Qt::CaseInsensitive) == 0)
        return QStringLiteral("0");
    return {};
}

} // namespace

QString JetToSqlite(const QString& jetText) {
    QString out;
    out.reserve(jetText.size());
    qsizetype i = 0;
    while (i < jetText.size()) {
        const QChar c = jetText[i];
        if (c == u'"' || c == u'\'') {
            const qsizetype end = literalEnd(jetText, i);
            const QStringView literal = QStringView(jetText).mid(i, end - i);
            const bool closed = literal.size() >= 2 && literal.back() == c;
            out += c == u'"' && closed ? singleQuoted(literal.mid(1, literal.size() - 2))
                                       : literal.toString();
            i = end;
        } else if (c == u'[') {
            const qsizetype end = jetText.indexOf(u']', i);
            const qsizetype stop = end < 0 ? jetText.size() : end + 1;
            out += QStringView(jetText).mid(i, stop - i);
            i = stop;
        } else if (isWordChar(c)) {
            qsizetype end = i;
            while (end < jetText.size() && isWordChar(jetText[end]))
                ++end;
            const QStringView word = QStringView(jetText).mid(i, end - i);
            const bool qualified = i > 0 && jetText[i - 1] == u'.';
            const QString literal = qualified ? QString() : booleanLiteral(word);
            out += literal.isEmpty() ? word.toString() : literal;
            i = end;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

} // namespace rv::apitree
