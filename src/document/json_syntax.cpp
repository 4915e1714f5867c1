// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/json_syntax.h"

#include "document/error.h"

#include <string_view>

namespace rv {

namespace {

[[noreturn]] void fail(qsizetype offset, const char* fault) {
    throw Error(
        QStringLiteral("EJsonError"),
        QStringLiteral("Invalid JSON at offset %1: %2").arg(offset).arg(QLatin1StringView(fault)));
}

// Checks the escape that starts at `at` (a backslash) and returns where its letter ends. The
// digits of \u escapes are checked by Qt's reader.
qsizetype escapeEnd(QByteArrayView json, qsizetype at) {
    const char kind = at + 1 < json.size() ? json[at + 1] : '\0';
    if (std::string_view("\"\\/bfnrtu").find(kind) == std::string_view::npos)
        fail(at, "invalid escape sequence in a string");
    return at + 2;
}

} // namespace

void checkJsonStrings(QByteArrayView json) {
    bool inString = false;
    for (qsizetype i = 0; i < json.size();) {
        const char c = json[i];
        if (!inString) {
            inString = c == '"';
            ++i;
        } else if (c == '\\') {
            i = escapeEnd(json, i);
        } else if (static_cast<unsigned char>(c) < 0x20) {
            fail(i, "control character in a string");
        } else {
            inString = c != '"';
            ++i;
        }
    }
}

} // namespace rv
