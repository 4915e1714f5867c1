// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRegularExpression>
#include <QString>

#include <optional>
#include <vector>

namespace rv::vbs::regexp {

// A pattern of the language's regular-expression dialect (that of JScript 3: the
// ECMAScript 3 syntax with its web-compatible leniencies) turned into an equivalent
// QRegularExpression (PCRE2) pattern.
struct Translation {
    QString pattern;
    int groups = 0;
    int error = 0; // 0, or the run-time error the pattern gives: 5017-5021, 28 when too deep
};
Translation translate(QStringView pattern, bool multiline);

struct Match {
    qsizetype index = 0; // FirstIndex: from 0, in UTF-16 code units
    QString value;
    std::vector<std::optional<QString>> groups; // nullopt: the group took no part
};

// A compiled pattern with the dialect's matching rules: a global search restarts at the end of
// the last match, one character further after an empty match.
class Engine {
public:
    // 0 on success, else the error number (see Translation).
    int compile(QStringView pattern, bool ignoreCase, bool multiline);
    int groupCount() const { return groups_; }

    std::optional<Match> matchFrom(const QString& subject, qsizetype offset) const;
    std::vector<Match> matchAll(const QString& subject, bool global) const;
    // Replace: in `replacement`, $1-$99 a group, $& the match, $` the text before it, $' the
    // text after it, $$ a dollar sign; anything else stays as it is.
    QString replace(const QString& subject, const QString& replacement, bool global) const;

private:
    QRegularExpression re_;
    int groups_ = 0;
};

QString expandReplacement(QStringView replacement, const Match& match, const QString& subject);

} // namespace rv::vbs::regexp
