// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbscript/regexp_engine.h"

#include "vbscript/convert.h"

namespace rv::vbs::regexp {

namespace {

// Line terminators and white space as the dialect defines them.
const QString kLineEnds = QStringLiteral("\\n\\r\\x{2028}\\x{2029}");
const QString kSpaces =
    QStringLiteral("\\t\\n\\x0B\\f\\r \\x{A0}\\x{1680}\\x{2000}-\\x{200A}\\x{2028}\\x{2029}"
                   "\\x{202F}\\x{205F}\\x{3000}\\x{FEFF}");

QString literal(char32_t c) {
    if (c >= 0xD800 && c <= 0xDFFF)
        return QStringLiteral("(?!)"); // a lone surrogate: no valid text holds one
    if (c < 128 && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
        return QString(QChar(static_cast<char16_t>(c)));
    return QStringLiteral("\\x{%1}").arg(static_cast<uint>(c), 0, 16);
}

// PCRE2 refuses parentheses nested deeper than 250; the translator stops before that.
constexpr int kMaxGroupNesting = 200;

class Translator {
public:
    Translator(QStringView pattern, bool multiline) : p_(pattern), multiline_(multiline) {}

    Translation run() {
        Translation t;
        t.groups = countGroups();
        groups_ = t.groups;
        t.error = disjunction(0);
        if (t.error == 0 && pos_ < p_.size())
            t.error = 5017; // an unmatched ')'
        t.pattern = out_;
        return t;
    }

private:
    QStringView p_;
    bool multiline_;
    qsizetype pos_ = 0;
    int groups_ = 0;
    QString out_;

    bool atEnd() const { return pos_ >= p_.size(); }
    QChar peek(qsizetype ahead = 0) const {
        return pos_ + ahead < p_.size() ? p_[pos_ + ahead] : QChar();
    }

    // The character at the current position, a surrogate pair taken as one; advances.
    char32_t take() {
        const QChar c = p_[pos_++];
        if (c.isHighSurrogate() && !atEnd() && peek().isLowSurrogate())
            return QChar::surrogateToUcs4(c, p_[pos_++]);
        return c.unicode();
    }

    int countGroups() const {
        int count = 0;
        bool inClass = false;
        for (qsizetype i = 0; i < p_.size(); ++i) {
            const QChar c = p_[i];
            if (c == QLatin1Char('\\'))
                ++i;
            else if (inClass)
                inClass = c != QLatin1Char(']');
            else if (c == QLatin1Char('['))
                inClass = true;
            else if (c == QLatin1Char('(') && (i + 1 >= p_.size() || p_[i + 1] != QLatin1Char('?')))
                ++count;
        }
        return count;
    }

    int disjunction(int depth) {
        for (;;) {
            if (const int error = alternative(depth))
                return error;
            if (atEnd() || peek() != QLatin1Char('|'))
                return 0;
            out_ += QLatin1Char('|');
            ++pos_;
        }
    }

    int alternative(int depth) {
        bool quantifiable = false;
        while (!atEnd()) {
            const QChar c = peek();
            if (c == QLatin1Char('|'))
                return 0;
            if (c == QLatin1Char(')')) {
                if (depth == 0)
                    return 5017;
                return 0;
            }
            if (const auto bounds = quantifierAt()) {
                if (!quantifiable)
                    return 5018;
                if (bounds->first > bounds->second)
                    return 5017;
                out_ += p_.mid(pos_, bounds->length);
                pos_ += bounds->length;
                if (peek() == QLatin1Char('?')) {
                    out_ += QLatin1Char('?');
                    ++pos_;
                }
                quantifiable = false;
                continue;
            }
            int error = 0;
            quantifiable = term(depth, error);
            if (error)
                return error;
        }
        return 0;
    }

    struct Bounds {
        long long first;
        long long second;
        qsizetype length;
    };

    // A quantifier at the current position: *, +, ?, {n}, {n,} or {n,m}. A brace that does
    // not open a well-formed quantifier is an ordinary character.
    std::optional<Bounds> quantifierAt() const {
        const QChar c = peek();
        if (c == QLatin1Char('*') || c == QLatin1Char('+') || c == QLatin1Char('?'))
            return Bounds{0, 0, 1};
        if (c != QLatin1Char('{'))
            return std::nullopt;
        qsizetype i = pos_ + 1;
        auto digits = [&](long long& value) {
            const qsizetype start = i;
            value = 0;
            while (i < p_.size() && p_[i].isDigit() && p_[i].unicode() < 128) {
                value = std::min<long long>(value * 10 + p_[i].digitValue(), 1LL << 40);
                ++i;
            }
            return i > start;
        };
        long long low = 0;
        long long high = 0;
        if (!digits(low))
            return std::nullopt;
        high = low;
        if (i < p_.size() && p_[i] == QLatin1Char(',')) {
            ++i;
            if (!digits(high))
                high = low; // {n,}: no upper bound
        }
        if (i >= p_.size() || p_[i] != QLatin1Char('}'))
            return std::nullopt;
        return Bounds{low, high, i + 1 - pos_};
    }

    // One term; returns whether a quantifier may follow it.
    bool term(int depth, int& error) {
        const QChar c = peek();
        if (c.isHighSurrogate()) {
            out_ += literal(take());
            return true;
        }
        ++pos_;
        switch (c.unicode()) {
        case '^':
            out_ += multiline_ ? QStringLiteral("(?<![^%1])").arg(kLineEnds)
                               : QStringLiteral("(?<![\\s\\S])");
            return false;
        case '$':
            out_ += multiline_ ? QStringLiteral("(?![^%1])").arg(kLineEnds)
                               : QStringLiteral("(?![\\s\\S])");
            return false;
        case '.':
            out_ += QStringLiteral("[^%1]").arg(kLineEnds);
            return true;
        case '(':
            return group(depth, error);
        case '[':
            error = characterClass();
            return true;
        case '\\':
            return atomEscape(error);
        default:
            out_ += literal(c.unicode());
            return true;
        }
    }

    bool group(int depth, int& error) {
        if (depth >= kMaxGroupNesting) {
            error = 28; // Out of stack space, as deeper nesting would exhaust the matcher's too
            return false;
        }
        QString opening = QStringLiteral("(");
        if (peek() == QLatin1Char('?')) {
            const QChar kind = peek(1);
            if (kind != QLatin1Char(':') && kind != QLatin1Char('=') && kind != QLatin1Char('!')) {
                error = 5017;
                return false;
            }
            opening += QLatin1Char('?') + kind;
            pos_ += 2;
        }
        out_ += opening;
        error = disjunction(depth + 1);
        if (error)
            return false;
        if (atEnd()) {
            error = 5020;
            return false;
        }
        ++pos_; // ')'
        out_ += QLatin1Char(')');
        return true;
    }

    // Escapes that stand for one character: \t \n \v \f \r \cX \xHH \uHHHH \0 and octal.
    std::optional<char32_t> characterEscape(bool inClass) {
        const QChar c = peek();
        switch (c.unicode()) {
        case 't':
            ++pos_;
            return U'\t';
        case 'n':
            ++pos_;
            return U'\n';
        case 'v':
            ++pos_;
            return U'\v';
        case 'f':
            ++pos_;
            return U'\f';
        case 'r':
            ++pos_;
            return U'\r';
        case 'c': {
            const QChar letter = peek(1);
            if (letter.isLetter() && letter.unicode() < 128) {
                pos_ += 2;
                return static_cast<char32_t>(letter.unicode() % 32);
            }
            return std::nullopt; // "\c" alone: a backslash and a c in this dialect
        }
        case 'x':
        case 'u': {
            const int count = c == QLatin1Char('x') ? 2 : 4;
            char32_t value = 0;
            for (int k = 1; k <= count; ++k) {
                const int d = convert::digitValue(peek(k));
                if (d >= 16) {
                    ++pos_;
                    return static_cast<char32_t>(c.unicode()); // identity escape
                }
                value = value * 16 + static_cast<char32_t>(d);
            }
            pos_ += count + 1;
            return value;
        }
        case 'b':
            if (inClass) {
                ++pos_;
                return U'\b';
            }
            return std::nullopt;
        default:
            break;
        }
        if (c >= QLatin1Char('0') && c <= QLatin1Char('7') && (inClass || c == QLatin1Char('0'))) {
            char32_t value = 0;
            int count = 0;
            while (count < 3 && peek() >= QLatin1Char('0') && peek() <= QLatin1Char('7') &&
                   value * 8 + static_cast<char32_t>(peek().digitValue()) <= 0377) {
                value = value * 8 + static_cast<char32_t>(peek().digitValue());
                ++pos_;
                ++count;
            }
            return value;
        }
        return std::nullopt;
    }

    static QString classEscape(QChar c, bool inClass) {
        switch (c.unicode()) {
        case 'd':
            return QStringLiteral("\\d");
        case 'D':
            return QStringLiteral("\\D");
        case 'w':
            return QStringLiteral("\\w");
        case 'W':
            return QStringLiteral("\\W");
        case 's':
            return inClass ? kSpaces : QStringLiteral("[%1]").arg(kSpaces);
        case 'S':
            return inClass ? QStringLiteral("\\S") : QStringLiteral("[^%1]").arg(kSpaces);
        default:
            return QString();
        }
    }

    bool atomEscape(int& error) {
        if (atEnd()) {
            error = 5017; // a trailing backslash
            return false;
        }
        const QChar c = peek();
        if (c == QLatin1Char('b') || c == QLatin1Char('B')) {
            out_ += QLatin1Char('\\') + c;
            ++pos_;
            return false;
        }
        if (const QString cls = classEscape(c, false); !cls.isEmpty()) {
            out_ += cls;
            ++pos_;
            return true;
        }
        if (c >= QLatin1Char('1') && c <= QLatin1Char('9')) {
            qsizetype i = pos_;
            long long number = 0;
            while (i < p_.size() && p_[i].isDigit() && p_[i].unicode() < 128 && number < 1000)
                number = number * 10 + p_[i++].digitValue();
            if (number <= groups_) {
                // A group that took no part (yet) matches the empty string here.
                out_ += QStringLiteral("(?(%1)\\g{%1})").arg(number);
                pos_ = i;
                return true;
            }
            if (c >= QLatin1Char('8')) {
                out_ += literal(c.unicode());
                ++pos_;
                return true;
            }
            if (const auto octal = characterEscape(true)) {
                out_ += literal(*octal);
                return true;
            }
        }
        if (const auto ch = characterEscape(false)) {
            out_ += literal(*ch);
            return true;
        }
        out_ += c == QLatin1Char('c') ? QStringLiteral("\\\\") : literal(take());
        return true;
    }

    // One member of a class: a character (its code) or a class escape (nullopt; `text` set).
    std::optional<char32_t> classAtom(QString& text) {
        if (peek() != QLatin1Char('\\'))
            return take();
        ++pos_;
        if (atEnd())
            return U'\\';
        if (const QString cls = classEscape(peek(), true); !cls.isEmpty()) {
            text = cls;
            ++pos_;
            return std::nullopt;
        }
        if (const auto ch = characterEscape(true))
            return ch;
        if (peek() == QLatin1Char('c'))
            return U'\\';
        return take();
    }

    int characterClass() {
        bool negated = false;
        if (peek() == QLatin1Char('^')) {
            negated = true;
            ++pos_;
        }
        QString body;
        while (!atEnd() && peek() != QLatin1Char(']')) {
            QString text;
            const auto low = classAtom(text);
            if (!low) {
                body += text;
                continue;
            }
            if (peek() == QLatin1Char('-') && pos_ + 1 < p_.size() && peek(1) != QLatin1Char(']')) {
                ++pos_;
                QString highText;
                const auto high = classAtom(highText);
                if (!high) {
                    // A class escape ends a range: both sides and the dash are members.
                    body += literal(*low) + literal(U'-') + highText;
                    continue;
                }
                if (*high < *low)
                    return 5021;
                body += literal(*low) + QLatin1Char('-') + literal(*high);
                continue;
            }
            body += literal(*low);
        }
        if (atEnd())
            return 5019;
        ++pos_; // ']'
        if (body.isEmpty())
            out_ += negated ? QStringLiteral("[\\s\\S]") : QStringLiteral("(?!)");
        else
            out_ +=
                (negated ? QStringLiteral("[^") : QStringLiteral("[")) + body + QLatin1Char(']');
        return 0;
    }
};

Match toMatch(const QRegularExpressionMatch& m, int groups) {
    Match result;
    result.index = m.capturedStart();
    result.value = m.captured();
    result.groups.reserve(static_cast<size_t>(groups));
    for (int g = 1; g <= groups; ++g) {
        if (m.capturedStart(g) < 0)
            result.groups.emplace_back(std::nullopt);
        else
            result.groups.emplace_back(m.captured(g));
    }
    return result;
}

} // namespace

Translation translate(QStringView pattern, bool multiline) {
    return Translator(pattern, multiline).run();
}

int Engine::compile(QStringView pattern, bool ignoreCase, bool multiline) {
    const Translation t = translate(pattern, multiline);
    if (t.error != 0)
        return t.error;
    QRegularExpression::PatternOptions options = QRegularExpression::NoPatternOption;
    if (ignoreCase)
        options |= QRegularExpression::CaseInsensitiveOption;
    re_ = QRegularExpression(t.pattern, options);
    groups_ = t.groups;
    if (!re_.isValid())
        return 5017;
    return 0;
}

std::optional<Match> Engine::matchFrom(const QString& subject, qsizetype offset) const {
    if (offset > subject.size())
        return std::nullopt;
    const QRegularExpressionMatch m = re_.match(subject, offset);
    if (!m.hasMatch())
        return std::nullopt;
    return toMatch(m, groups_);
}

std::vector<Match> Engine::matchAll(const QString& subject, bool global) const {
    std::vector<Match> matches;
    qsizetype offset = 0;
    while (auto m = matchFrom(subject, offset)) {
        offset = m->index + m->value.size();
        if (m->value.isEmpty()) {
            // Step over a whole surrogate pair so that the next search starts on a character.
            offset += offset + 1 < subject.size() && subject[offset].isHighSurrogate() &&
                              subject[offset + 1].isLowSurrogate()
                          ? 2
                          : 1;
        }
        matches.push_back(std::move(*m));
        if (!global)
            break;
    }
    return matches;
}

QString Engine::replace(const QString& subject, const QString& replacement, bool global) const {
    QString out;
    qsizetype copied = 0;
    for (const Match& m : matchAll(subject, global)) {
        out += QStringView(subject).mid(copied, m.index - copied);
        out += expandReplacement(replacement, m, subject);
        copied = m.index + m.value.size();
    }
    out += QStringView(subject).mid(copied);
    return out;
}

QString expandReplacement(QStringView replacement, const Match& match, const QString& subject) {
    QString out;
    const auto groups = static_cast<long long>(match.groups.size());
    for (qsizetype i = 0; i < replacement.size(); ++i) {
        const QChar c = replacement[i];
        if (c != QLatin1Char('$') || i + 1 >= replacement.size()) {
            out += c;
            continue;
        }
        const QChar next = replacement[i + 1];
        if (next == QLatin1Char('$')) {
            out += QLatin1Char('$');
            ++i;
        } else if (next == QLatin1Char('&')) {
            out += match.value;
            ++i;
        } else if (next == QLatin1Char('`')) {
            out += QStringView(subject).left(match.index);
            ++i;
        } else if (next == QLatin1Char('\'')) {
            out += QStringView(subject).mid(match.index + match.value.size());
            ++i;
        } else if (next.isDigit() && next.unicode() < 128) {
            int number = next.digitValue();
            qsizetype used = 1;
            if (i + 2 < replacement.size() && replacement[i + 2].isDigit() &&
                replacement[i + 2].unicode() < 128) {
                const int two = number * 10 + replacement[i + 2].digitValue();
                if (two >= 1 && two <= groups) {
                    number = two;
                    used = 2;
                }
            }
            if (number >= 1 && number <= groups) {
                out += match.groups[static_cast<size_t>(number - 1)].value_or(QString());
                i += used;
            } else {
                out += c;
            }
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace rv::vbs::regexp
