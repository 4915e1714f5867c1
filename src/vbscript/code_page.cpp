// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbscript/code_page.h"

namespace rv::vbs::codepage {

namespace {

// Characters 0x80-0x9F of the code page; the other codes are the same in Unicode.
constexpr char16_t kWestern[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                   0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

QChar charFromCode(unsigned char code) {
    if (code >= 0x80 && code < 0xA0)
        return QChar(kWestern[code - 0x80]);
    return QChar(static_cast<char16_t>(code));
}

unsigned char codeFromChar(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u < 0x100))
        return static_cast<unsigned char>(u);
    for (int i = 0; i < 32; ++i)
        if (kWestern[i] == u)
            return static_cast<unsigned char>(0x80 + i);
    return '?';
}

void decode(QByteArrayView bytes, QString& text) {
    const qsizetype start = text.size();
    text.resize(start + bytes.size());
    QChar* out = text.data() + start;
    for (const char b : bytes)
        *out++ = charFromCode(static_cast<unsigned char>(b));
}

bool encode(QStringView text, QByteArray& bytes) {
    const qsizetype start = bytes.size();
    bytes.resize(start + text.size());
    char* out = bytes.data() + start;
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            *out++ = static_cast<char>(c.unicode());
            continue;
        }
        const unsigned char code = codeFromChar(c);
        if (code == '?') {
            bytes.resize(start);
            return false;
        }
        *out++ = static_cast<char>(code);
    }
    return true;
}

} // namespace rv::vbs::codepage
