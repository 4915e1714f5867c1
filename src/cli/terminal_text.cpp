// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/terminal_text.h"

#include <algorithm>

namespace rv::cli {

namespace {

bool isControl(char16_t c, LineBreaks lineBreaks) {
    if (lineBreaks == LineBreaks::Keep && (c == u'\n' || c == u'\r' || c == u'\t'))
        return false;
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

} // namespace

QString terminalText(const QString& text, LineBreaks lineBreaks) {
    const auto control = [&](QChar c) { return isControl(c.unicode(), lineBreaks); };
    if (std::none_of(text.cbegin(), text.cend(), control))
        return text;
    QString result;
    result.reserve(text.size() + 16);
    for (const QChar c : text) {
        if (control(c))
            result += QStringLiteral("\\x") +
                      QString::number(c.unicode(), 16).toUpper().rightJustified(2, u'0');
        else
            result += c;
    }
    return result;
}

} // namespace rv::cli
