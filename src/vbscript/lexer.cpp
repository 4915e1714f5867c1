// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbscript/lexer.h"

#include "vbscript/convert.h"
#include "vbscript/errors.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace rv::vbs {

namespace {

constexpr int kMaxIdentifier = 255;

bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QChar(0xA0) ||
           c == QLatin1Char('\f') || c == QLatin1Char('\v');
}

bool isLineEnd(QChar c) {
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar(0x2028) ||
           c == QChar(0x2029);
}

bool isIdentStart(QChar c) {
    return c.isLetter();
}

bool isIdentPart(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

} // namespace

Kw keywordOf(QStringView name) {
    // Sorted for a binary search; looked up by an ASCII lower-case copy on the stack, as every
    // keyword is ASCII and no other character lower-cases to an ASCII letter of one.
    static constexpr std::pair<std::string_view, Kw> table[] = {
        {"and", Kw::And},
        {"byref", Kw::ByRef},
        {"byval", Kw::ByVal},
        {"call", Kw::Call},
        {"case", Kw::Case},
        {"class", Kw::Class},
        {"const", Kw::Const},
        {"dim", Kw::Dim},
        {"do", Kw::Do},
        {"else", Kw::Else},
        {"elseif", Kw::ElseIf},
        {"empty", Kw::Empty},
        {"end", Kw::End},
        {"eqv", Kw::Eqv},
        {"erase", Kw::Erase},
        {"exit", Kw::Exit},
        {"false", Kw::False},
        {"for", Kw::For},
        {"function", Kw::Function},
        {"if", Kw::If},
        {"imp", Kw::Imp},
        {"is", Kw::Is},
        {"loop", Kw::Loop},
        {"me", Kw::Me},
        {"mod", Kw::Mod},
        {"new", Kw::New},
        {"next", Kw::Next},
        {"not", Kw::Not},
        {"nothing", Kw::Nothing},
        {"null", Kw::Null},
        {"on", Kw::On},
        {"option", Kw::Option},
        {"or", Kw::Or},
        {"private", Kw::Private},
        {"property", Kw::Property},
        {"public", Kw::Public},
        {"redim", Kw::ReDim},
        {"select", Kw::Select},
        {"set", Kw::Set},
        {"stop", Kw::Stop},
        {"sub", Kw::Sub},
        {"then", Kw::Then},
        {"to", Kw::To},
        {"true", Kw::True},
        {"until", Kw::Until},
        {"wend", Kw::Wend},
        {"while", Kw::While},
        {"with", Kw::With},
        {"xor", Kw::Xor},
    };
    static_assert(std::ranges::is_sorted(table, {}, &std::pair<std::string_view, Kw>::first));
    constexpr std::size_t kLongest = 8;
    if (name.size() > qsizetype(kLongest))
        return Kw::None;
    char lower[kLongest];
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        if (c >= 0x80)
            return Kw::None;
        lower[i] = char(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
    }
    const std::string_view key(lower, std::size_t(name.size()));
    const auto* it =
        std::ranges::lower_bound(table, key, {}, &std::pair<std::string_view, Kw>::first);
    return it != std::end(table) && it->first == key ? it->second : Kw::None;
}

void Lexer::fail(int number, int offset) const {
    throw CompileError{number, line_, offset - lineStart_, offset};
}

Token Lexer::make(Tok type, int start) const {
    Token t;
    t.type = type;
    t.line = line_;
    t.column = start - lineStart_;
    t.offset = start;
    t.spaceBefore = space_;
    t.continued = continued_;
    return t;
}

void Lexer::skipBlanksAndContinuations() {
    space_ = false;
    continued_ = false;
    for (;;) {
        while (pos_ < src_.size() && isBlank(src_[pos_])) {
            ++pos_;
            space_ = true;
        }
        // `_` at the end of a line (blanks may follow) continues the statement.
        if (at(pos_) == QLatin1Char('_') && !isIdentPart(at(pos_ + 1))) {
            int p = pos_ + 1;
            while (p < src_.size() && isBlank(src_[p]))
                ++p;
            if (p < src_.size() && isLineEnd(src_[p])) {
                if (src_[p] == QLatin1Char('\r') && at(p + 1) == QLatin1Char('\n'))
                    ++p;
                pos_ = p + 1;
                ++line_;
                lineStart_ = pos_;
                space_ = true;
                continued_ = true;
                continue;
            }
        }
        return;
    }
}

void Lexer::skipComment() {
    while (pos_ < src_.size() && !isLineEnd(src_[pos_]))
        ++pos_;
}

Token Lexer::next() {
    skipBlanksAndContinuations();
    const int start = pos_;
    if (pos_ >= src_.size())
        return make(Tok::End, start);
    const QChar c = src_[pos_];
    if (isLineEnd(c)) {
        Token t = make(Tok::NewLine, start);
        ++pos_;
        if (c == QLatin1Char('\r') && at(pos_) == QLatin1Char('\n'))
            ++pos_;
        ++line_;
        lineStart_ = pos_;
        return t;
    }
    if (c == QLatin1Char('\'')) {
        skipComment();
        return next();
    }
    if (isIdentStart(c))
        return identifier(start);
    if (c.isDigit() || (c == QLatin1Char('.') && at(pos_ + 1).isDigit()))
        return number(start);
    ++pos_;
    switch (c.unicode()) {
    case '"':
        return string(start);
    case '#':
        return dateLiteral(start);
    case '[':
        return bracketed(start);
    case '&':
        if (startsRadixNumber()) {
            pos_ = start;
            return radixNumber(start);
        }
        return make(Tok::Amp, start);
    case ':':
        return make(Tok::Colon, start);
    case '+':
        return make(Tok::Plus, start);
    case '-':
        return make(Tok::Minus, start);
    case '*':
        return make(Tok::Star, start);
    case '/':
        return make(Tok::Slash, start);
    case '\\':
        return make(Tok::Backslash, start);
    case '^':
        return make(Tok::Caret, start);
    case '(':
        return make(Tok::LParen, start);
    case ')':
        return make(Tok::RParen, start);
    case ',':
        return make(Tok::Comma, start);
    case '.':
        return make(Tok::Dot, start);
    case '=':
        if (at(pos_) == QLatin1Char('<')) {
            ++pos_;
            return make(Tok::Le, start);
        }
        if (at(pos_) == QLatin1Char('>')) {
            ++pos_;
            return make(Tok::Ge, start);
        }
        return make(Tok::Eq, start);
    case '<':
        if (at(pos_) == QLatin1Char('>')) {
            ++pos_;
            return make(Tok::Ne, start);
        }
        if (at(pos_) == QLatin1Char('=')) {
            ++pos_;
            return make(Tok::Le, start);
        }
        return make(Tok::Lt, start);
    case '>':
        if (at(pos_) == QLatin1Char('=')) {
            ++pos_;
            return make(Tok::Ge, start);
        }
        if (at(pos_) == QLatin1Char('<')) {
            ++pos_;
            return make(Tok::Ne, start);
        }
        return make(Tok::Gt, start);
    default:
        fail(err::InvalidCharacter, start);
    }
}

Token Lexer::identifier(int start) {
    while (pos_ < src_.size() && isIdentPart(src_[pos_]))
        ++pos_;
    const QStringView name = src_.mid(start, pos_ - start);
    if (name.size() > kMaxIdentifier)
        fail(err::IdentifierTooLong, start);
    const Kw kw = keywordOf(name);
    // Rem starts a comment, except as a member name right after a dot (obj.Rem).
    const bool memberName = start > 0 && src_[start - 1] == QLatin1Char('.');
    if (kw == Kw::None && !memberName &&
        name.compare(QLatin1String("rem"), Qt::CaseInsensitive) == 0) {
        skipComment();
        return next();
    }
    Token t = make(kw == Kw::None ? Tok::Identifier : Tok::Keyword, start);
    t.kw = kw;
    t.text = name.toString();
    return t;
}

Token Lexer::bracketed(int start) {
    while (pos_ < src_.size() && src_[pos_] != QLatin1Char(']') && !isLineEnd(src_[pos_]))
        ++pos_;
    if (at(pos_) != QLatin1Char(']'))
        fail(err::ExpectedCloseBracket, pos_);
    Token t = make(Tok::Identifier, start);
    t.text = src_.mid(start + 1, pos_ - start - 1).toString();
    ++pos_;
    if (t.text.size() > kMaxIdentifier)
        fail(err::IdentifierTooLong, start);
    return t;
}

Token Lexer::number(int start) {
    bool isFloat = false;
    while (at(pos_).isDigit())
        ++pos_;
    if (at(pos_) == QLatin1Char('.')) {
        isFloat = true;
        ++pos_;
        while (at(pos_).isDigit())
            ++pos_;
    }
    if (at(pos_).toUpper() == QLatin1Char('E')) {
        int p = pos_ + 1;
        if (at(p) == QLatin1Char('+') || at(p) == QLatin1Char('-'))
            ++p;
        if (!at(p).isDigit())
            fail(err::InvalidNumber, start);
        while (at(p).isDigit())
            ++p;
        pos_ = p;
        isFloat = true;
    }
    if (isIdentStart(at(pos_)))
        fail(err::ExpectedEndOfStatement, pos_);
    const QString text = src_.mid(start, pos_ - start).toString();
    Token t = make(Tok::Number, start);
    // Too small a value is 0 (1e-400), too large an invalid number.
    const double v = std::strtod(text.toLatin1().constData(), nullptr);
    if (!std::isfinite(v))
        fail(err::InvalidNumber, start);
    if (!isFloat && v <= 32767)
        t.value = Variant::integer(std::int16_t(v));
    else if (!isFloat && v <= 2147483647.0)
        t.value = Variant(std::int32_t(v));
    else
        t.value = Variant(v);
    return t;
}

bool Lexer::startsRadixNumber() const {
    // &H1F, &O17 and &17 are numbers; `"x" &hi` is a concatenation with the variable hi.
    // &O8 is a bad number rather than the variable O8.
    const QChar kind = at(pos_).toUpper();
    if (kind == QLatin1Char('H'))
        return convert::digitValue(at(pos_ + 1)) < 16;
    if (kind == QLatin1Char('O'))
        return convert::digitValue(at(pos_ + 1)) < 10;
    return convert::digitValue(kind) < 8;
}

Token Lexer::radixNumber(int start) {
    const QChar kind = src_[pos_ + 1].toUpper();
    const bool hex = kind == QLatin1Char('H');
    pos_ += kind == QLatin1Char('H') || kind == QLatin1Char('O') ? 2 : 1;
    const int digitsStart = pos_;
    const int base = hex ? 16 : 8;
    while (convert::digitValue(at(pos_)) < base)
        ++pos_;
    const QString digits = src_.mid(digitsStart, pos_ - digitsStart).toString();
    if (digits.isEmpty() || convert::digitValue(at(pos_)) < 10) // &O8, &19
        fail(err::SyntaxError, start);
    const bool longSuffix = at(pos_) == QLatin1Char('&');
    if (longSuffix)
        ++pos_;
    bool ok = false;
    const qulonglong v = digits.toULongLong(&ok, base);
    if (!ok || v > 0xFFFFFFFFull)
        fail(err::InvalidNumber, start);
    // Up to four hex digits are a 16-bit pattern (&HFFFF is -1), a trailing & or more digits
    // a 32-bit one (&HFFFF& is 65535); the value is an Integer when it fits one, but for
    // -32768, which is a Long.
    const std::int32_t value = !longSuffix && v <= 0xFFFF ? std::int16_t(std::uint16_t(v))
                                                          : std::int32_t(std::uint32_t(v));
    Token t = make(Tok::Number, start);
    if (value >= -32767 && value <= 32767)
        t.value = Variant::integer(std::int16_t(value));
    else
        t.value = Variant(value);
    return t;
}

Token Lexer::string(int start) {
    QString value;
    for (;;) {
        if (pos_ >= src_.size() || isLineEnd(src_[pos_]))
            fail(err::UnterminatedString, pos_); // reported where the line ends
        const QChar c = src_[pos_++];
        if (c == QLatin1Char('"')) {
            if (at(pos_) != QLatin1Char('"'))
                break;
            ++pos_;
        }
        value += c;
    }
    Token t = make(Tok::String, start);
    t.text = value;
    return t;
}

Token Lexer::dateLiteral(int start) {
    while (pos_ < src_.size() && src_[pos_] != QLatin1Char('#') && !isLineEnd(src_[pos_]))
        ++pos_;
    if (at(pos_) != QLatin1Char('#'))
        fail(err::SyntaxError, start);
    const QStringView text = src_.mid(start + 1, pos_ - start - 1);
    ++pos_;
    const auto date = convert::parseDateLiteral(text);
    if (!date)
        fail(err::SyntaxError, start);
    Token t = make(Tok::Date, start);
    t.value = Variant::date(*date);
    return t;
}

} // namespace rv::vbs
