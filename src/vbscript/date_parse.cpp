// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbscript/date_parse.h"

#include "vbscript/date_serial.h"

#include <QDate>

#include <vector>

namespace rv::vbs::date {

namespace {

struct Token {
    enum Kind { Number, Word, Colon } kind;
    QString text;
};

struct Num {
    int value;
    qsizetype length;
};

// A dot between two numbers separates a date's parts only where the locale writes dates with
// dots (15.03.2026 in German); elsewhere the text is no date.
bool strayDot(QStringView text, qsizetype i, const locale::LocaleInfo& loc) {
    return text[i] == QLatin1Char('.') && loc.dateSeparator != QLatin1String(".") && i > 0 &&
           text[i - 1].isDigit() && i + 1 < text.size() && text[i + 1].isDigit();
}

std::optional<std::vector<Token>> tokenize(QStringView text, const locale::LocaleInfo& loc) {
    std::vector<Token> tokens;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        qsizetype j = i + 1;
        if (c.isDigit()) {
            while (j < text.size() && text[j].isDigit())
                ++j;
            tokens.push_back({Token::Number, text.mid(i, j - i).toString()});
        } else if (c.isLetter()) {
            while (j < text.size() && (text[j].isLetter() || text[j] == QLatin1Char('.')))
                ++j;
            QString word = text.mid(i, j - i).toString();
            while (word.endsWith(QLatin1Char('.')))
                word.chop(1);
            tokens.push_back({Token::Word, word});
        } else if (c == QLatin1Char(':')) {
            tokens.push_back({Token::Colon, QString()});
        } else if ((!c.isSpace() && c != QLatin1Char('/') && c != QLatin1Char('-') &&
                    c != QLatin1Char('.') && c != QLatin1Char(',')) ||
                   strayDot(text, i, loc)) {
            return std::nullopt;
        }
        i = j;
    }
    return tokens;
}

bool sameWord(const QString& word, const QString& name) {
    return !name.isEmpty() && word.compare(name, Qt::CaseInsensitive) == 0;
}

// 1-12 for a month name (full, abbreviated, or a prefix of three letters or more).
int monthOf(const QString& word, const locale::LocaleInfo& loc) {
    static const locale::LocaleInfo* const english = locale::find(1033);
    for (const locale::LocaleInfo* l : {&loc, english}) {
        for (int m = 0; m < 12; ++m) {
            QString abbrev = l->monthAbbrev.at(m);
            while (abbrev.endsWith(QLatin1Char('.')))
                abbrev.chop(1);
            if (sameWord(word, l->monthNames.at(m)) || sameWord(word, abbrev) ||
                (word.size() >= 3 && l->monthNames.at(m).startsWith(word, Qt::CaseInsensitive)))
                return m + 1;
        }
    }
    return 0;
}

bool isDayName(const QString& word, const locale::LocaleInfo& loc) {
    static const locale::LocaleInfo* const english = locale::find(1033);
    for (const locale::LocaleInfo* l : {&loc, english})
        for (int d = 0; d < 7; ++d) {
            QString abbrev = l->dayAbbrev.at(d);
            while (abbrev.endsWith(QLatin1Char('.')))
                abbrev.chop(1);
            if (sameWord(word, l->dayNames.at(d)) || sameWord(word, abbrev))
                return true;
        }
    return false;
}

// 1 for AM, 2 for PM, 0 for neither.
int meridiemOf(const QString& word, const locale::LocaleInfo& loc) {
    if (sameWord(word, loc.am) || sameWord(word, QStringLiteral("AM")) ||
        sameWord(word, QStringLiteral("A")))
        return 1;
    if (sameWord(word, loc.pm) || sameWord(word, QStringLiteral("PM")) ||
        sameWord(word, QStringLiteral("P")))
        return 2;
    return 0;
}

struct Pieces {
    std::vector<Num> numbers;
    int month = 0;
    bool hasTime = false;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int meridiem = 0;
};

std::optional<Pieces> classify(const std::vector<Token>& tokens, const locale::LocaleInfo& loc) {
    Pieces p;
    const auto n = static_cast<qsizetype>(tokens.size());
    auto isNumber = [&](qsizetype k) { return k < n && tokens[k].kind == Token::Number; };
    auto isColon = [&](qsizetype k) { return k < n && tokens[k].kind == Token::Colon; };
    for (qsizetype i = 0; i < n; ++i) {
        const Token& t = tokens[i];
        if (t.kind == Token::Colon)
            return std::nullopt;
        if (t.kind == Token::Word) {
            if (const int mer = meridiemOf(t.text, loc); mer != 0 && p.hasTime && !p.meridiem) {
                p.meridiem = mer;
            } else if (const int m = monthOf(t.text, loc); m != 0 && p.month == 0) {
                p.month = m;
            } else if (!isDayName(t.text, loc)) {
                return std::nullopt;
            }
            continue;
        }
        if (t.text.size() > 9)
            return std::nullopt;
        const int value = t.text.toInt();
        const bool startsTime = isColon(i + 1) || (i + 1 < n && tokens[i + 1].kind == Token::Word &&
                                                   meridiemOf(tokens[i + 1].text, loc));
        if (startsTime && !p.hasTime) {
            p.hasTime = true;
            p.hour = value;
            if (isColon(i + 1)) {
                if (!isNumber(i + 2))
                    return std::nullopt;
                p.minute = tokens[i + 2].text.toInt();
                i += 2;
                if (isColon(i + 1)) {
                    if (!isNumber(i + 2))
                        return std::nullopt;
                    p.second = tokens[i + 2].text.toInt();
                    i += 2;
                }
            }
            continue;
        }
        p.numbers.push_back({value, t.text.size()});
    }
    return p;
}

bool valid(int y, int m, int d) {
    return m >= 1 && m <= 12 && y >= 100 && y <= 9999 && d >= 1 && d <= daysInMonth(y, m);
}

int yearOf(const Num& n) {
    return n.length <= 2 ? expandYear(n.value) : n.value;
}

// Year, month, day of the date pieces; nullopt when they make no valid date.
struct Ymd {
    int y, m, d;
};

std::optional<Ymd> pick(std::initializer_list<Ymd> candidates) {
    for (const Ymd& c : candidates)
        if (valid(c.y, c.m, c.d))
            return c;
    return std::nullopt;
}

std::optional<Ymd> assemble(const Pieces& p, const locale::LocaleInfo& loc) {
    const int thisYear = QDate::currentDate().year();
    const auto& n = p.numbers;
    const bool dayFirst =
        loc.shortDate.indexOf(QLatin1Char('d')) < loc.shortDate.indexOf(QLatin1Char('M'));
    if (p.month != 0) {
        if (n.size() == 1) {
            if (n[0].length <= 2 && n[0].value <= 31)
                return pick({{thisYear, p.month, n[0].value}});
            return pick({{yearOf(n[0]), p.month, 1}});
        }
        if (n.size() == 2) {
            if (n[0].length >= 3 || n[0].value > 31)
                return pick({{yearOf(n[0]), p.month, n[1].value}});
            return pick({{yearOf(n[1]), p.month, n[0].value}});
        }
        return std::nullopt;
    }
    if (n.size() == 2) {
        const int a = n[0].value;
        const int b = n[1].value;
        if (dayFirst)
            return pick({{thisYear, b, a}, {thisYear, a, b}, {yearOf(n[1]), a, 1}});
        return pick({{thisYear, a, b}, {thisYear, b, a}, {yearOf(n[1]), a, 1}});
    }
    if (n.size() == 3) {
        const int a = n[0].value;
        const int b = n[1].value;
        const int c = n[2].value;
        if (n[0].length >= 3 || a > 31)
            return pick({{yearOf(n[0]), b, c}, {yearOf(n[0]), c, b}});
        const bool yearFirst =
            loc.shortDate.indexOf(QLatin1Char('y')) < loc.shortDate.indexOf(QLatin1Char('M'));
        const int y = yearOf(n[2]);
        if (yearFirst && n[2].length <= 2)
            return pick({{yearOf(n[0]), b, c}, {y, a, b}, {y, b, a}});
        if (dayFirst)
            return pick({{y, b, a}, {y, a, b}});
        return pick({{y, a, b}, {y, b, a}});
    }
    return std::nullopt;
}

} // namespace

std::optional<double> parse(QStringView text, const locale::LocaleInfo& loc) {
    const auto tokens = tokenize(text, loc);
    if (!tokens)
        return std::nullopt;
    const auto pieces = classify(*tokens, loc);
    if (!pieces)
        return std::nullopt;
    const Pieces& p = *pieces;
    int hour = p.hour;
    if (p.hasTime) {
        if (p.meridiem != 0) {
            if (hour < 1 || hour > 12)
                return std::nullopt;
            hour = hour % 12 + (p.meridiem == 2 ? 12 : 0);
        }
        if (hour > 23 || p.minute > 59 || p.second > 59)
            return std::nullopt;
    }
    const int seconds = hour * 3600 + p.minute * 60 + p.second;
    if (p.numbers.empty() && p.month == 0)
        return p.hasTime ? std::optional<double>(compose(0, seconds)) : std::nullopt;
    const auto ymd = assemble(p, loc);
    if (!ymd)
        return std::nullopt;
    return compose(daysFromCivil(ymd->y, ymd->m, ymd->d), seconds);
}

} // namespace rv::vbs::date
