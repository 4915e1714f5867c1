// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Colouring of VBScript in the script memos: Scintilla's own VBScript lexer with the reserved
// words of the language and the memos' text styles.

#include <Qsci/qscilexer.h>

namespace rv::app {

class VBScriptLexer : public QsciLexer {
    Q_OBJECT
public:
    // The styles of Scintilla's VB lexers that VBScript text gets.
    enum Style {
        Whitespace = 0,
        Comment = 1,
        Number = 2,
        ResWord = 3,
        String = 4,
        Preprocessor = 5,
        Delimiter = 6,
        Identifier = 7,
        Date = 8,
        UnclosedString = 9,
        HexNumber = 17,
    };

    explicit VBScriptLexer(QObject* parent = nullptr);

    const char* language() const override { return "VBScript"; }
    const char* lexer() const override { return "vbscript"; }
    bool caseSensitive() const override { return false; }
    const char* keywords(int set) const override;
    QString description(int style) const override;
    QColor defaultColor(int style) const override;
    QFont defaultFont(int style) const override;
    QColor defaultPaper(int style) const override;

    // The memos' text font: fixed-width.
    static QFont TextFont();
};

} // namespace rv::app
