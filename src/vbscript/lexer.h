// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Splits VBScript source into tokens. Positions are 1-based lines and 0-based columns, as
// the host reports errors.

#include "vbscript/variant.h"

#include <QString>
#include <QStringView>

#include <cstdint>

namespace rv::vbs {

enum class Tok : std::uint8_t {
    End,        // end of the text
    NewLine,    // end of a line
    Colon,      // statement separator
    Identifier, // also [bracketed] names; text holds the name
    Keyword,    // kw holds which
    Number,     // value holds an Integer, Long or Double
    String,     // text holds the value
    Date,       // value holds the Date
    // operators
    Plus,
    Minus,
    Star,
    Slash,
    Backslash,
    Caret,
    Amp,
    Eq,
    Ne,
    Lt,
    Gt,
    Le,
    Ge,
    LParen,
    RParen,
    Comma,
    Dot,
};

// Reserved words. Some others (Explicit, Error, Resume, Preserve, Step, Each, In, Get, Let,
// Default) are identifiers the parser recognises in their place.
enum class Kw : std::uint8_t {
    None,
    And,
    ByRef,
    ByVal,
    Call,
    Case,
    Class,
    Const,
    Dim,
    Do,
    Else,
    ElseIf,
    Empty,
    End,
    Eqv,
    Erase,
    Exit,
    False,
    For,
    Function,
    If,
    Imp,
    Is,
    Loop,
    Me,
    Mod,
    New,
    Next,
    Not,
    Nothing,
    Null,
    On,
    Option,
    Or,
    Private,
    Property,
    Public,
    ReDim,
    Select,
    Set,
    Stop,
    Sub,
    Then,
    To,
    True,
    Until,
    Wend,
    While,
    With,
    Xor,
};

struct Token {
    Tok type = Tok::End;
    Kw kw = Kw::None;
    int line = 1;
    int column = 0;
    int offset = 0; // in the source text
    QString text;
    Variant value;
    // Whether blanks stand before the token (`F (1)` against `F(1)`).
    bool spaceBefore = false;
    // Whether a line continuation stands before the token (`obj _` then `.Member`).
    bool continued = false;
};

class Lexer {
public:
    explicit Lexer(QStringView source) : src_(source) {}
    // The next token; compile errors (1032 invalid character, 1033 unterminated string,
    // 1030 identifier too long, 1031 invalid number) throw CompileError.
    Token next();

private:
    Token make(Tok type, int start) const;
    void skipBlanksAndContinuations();
    Token identifier(int start);
    Token bracketed(int start);
    Token number(int start);
    bool startsRadixNumber() const;
    Token radixNumber(int start);
    Token string(int start);
    Token dateLiteral(int start);
    void skipComment();
    [[noreturn]] void fail(int number, int offset) const;
    QChar at(int i) const { return i < src_.size() ? src_[i] : QChar(); }

    QStringView src_;
    int pos_ = 0;
    int line_ = 1;
    int lineStart_ = 0;
    bool space_ = false;
    bool continued_ = false;
};

// The keyword of a name, Kw::None when it is none.
Kw keywordOf(QStringView name);

// A compile error at a source position.
struct CompileError {
    int number;
    int line;
    int column;
    int offset;
};

} // namespace rv::vbs
