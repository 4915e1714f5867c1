// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/vbscript_lexer.h"

#include <QFontDatabase>

namespace rv::app {

VBScriptLexer::VBScriptLexer(QObject* parent) : QsciLexer(parent) {}

const char* VBScriptLexer::keywords(int set) const {
    // The lexer looks words up in lower case.
    if (set == 1)
        return "and as byref byval call case class const dim do each else elseif empty end eqv "
               "erase error exit explicit false for function get goto if imp in is let loop me mod "
               "new next not nothing null on option or preserve private property public randomize "
               "redim rem resume select set step stop sub then to true until wend while with xor";
    return nullptr;
}

QString VBScriptLexer::description(int style) const {
    switch (style) {
    case Whitespace:
        return QStringLiteral("Script Whitespace");
    case Comment:
        return QStringLiteral("Script Comment");
    case Number:
    case HexNumber:
    case Date:
        return QStringLiteral("Script Number");
    case ResWord:
        return QStringLiteral("Script ResWord");
    case String:
    case UnclosedString:
        return QStringLiteral("Script String");
    case Delimiter:
        return QStringLiteral("Script Delimiters");
    case Identifier:
    case Preprocessor:
        return QStringLiteral("Script Text");
    default:
        return {};
    }
}

QColor VBScriptLexer::defaultColor(int style) const {
    switch (style) {
    case Whitespace:
        return QColor(0, 128, 128); // teal
    case Comment:
        return QColor(128, 128, 128); // grey
    case Number:
    case HexNumber:
    case Date:
        return QColor(0, 0, 255); // blue
    case String:
    case UnclosedString:
        return QColor(128, 0, 0); // maroon
    default:
        return QColor(0, 0, 0);
    }
}

QFont VBScriptLexer::defaultFont(int style) const {
    QFont font = TextFont();
    if (style == Comment)
        font.setItalic(true);
    if (style == ResWord)
        font.setBold(true);
    return font;
}

QColor VBScriptLexer::defaultPaper(int) const {
    return QColor(255, 255, 255);
}

QFont VBScriptLexer::TextFont() {
    // Code lines up in columns: the system's fixed-width font, at the editor's size.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(8);
    return font;
}

} // namespace rv::app
