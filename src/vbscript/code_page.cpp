// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbscript/code_page.h"

#include "vbscript/char_lanes.h"

#include <algorithm>
#include <array>

namespace rv::vbs::codepage {

namespace {

// Characters 0x80-0x9F of the code page; the other codes are the same in Unicode.
constexpr char16_t kWestern[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                   0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr std::array<char16_t, 256> kCharOfCode = [] {
    std::array<char16_t, 256> chars{};
    for (int code = 0; code < 256; ++code)
        chars[code] = code >= 0x80 && code < 0xA0 ? kWestern[code - 0x80] : char16_t(code);
    return chars;
}();

} // namespace

QChar charFromCode(unsigned char code) {
    return QChar(kCharOfCode[code]);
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

// Eight characters at a time where all are the same in Unicode, as in most texts (ASCII and
// Latin-1 letters); a block with a code of 0x80-0x9F character by character.
void decode(QByteArrayView bytes, QString& text) {
    const qsizetype start = text.size();
    const qsizetype n = bytes.size();
    text.resize(start + n);
    auto* out = reinterpret_cast<char16_t*>(text.data() + start);
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    for (qsizetype i = 0; i < n;) {
        lanes::Bytes block;
        if (i + lanes::kCount <= n) {
            std::memcpy(&block, in + i, sizeof block);
            if (!lanes::any((block & 0xE0) == 0x80)) {
                const auto chars = __builtin_convertvector(block, lanes::Chars);
                std::memcpy(out + i, &chars, sizeof chars);
                i += lanes::kCount;
                continue;
            }
        }
        for (const qsizetype end = std::min(i + lanes::kCount, n); i < end; ++i)
            out[i] = kCharOfCode[in[i]];
    }
}

bool encode(QStringView text, QByteArray& bytes) {
    const qsizetype start = bytes.size();
    const qsizetype n = text.size();
    bytes.resize(start + n);
    auto* out = reinterpret_cast<unsigned char*>(bytes.data() + start);
    const char16_t* in = text.utf16();
    for (qsizetype i = 0; i < n;) {
        if (i + lanes::kCount <= n) {
            const lanes::Chars block = lanes::loadChars(in + i);
            if (!lanes::any((block > 0xFF) | ((block & 0xFFE0) == 0x80))) {
                const auto ascii = __builtin_convertvector(block, lanes::Bytes);
                std::memcpy(out + i, &ascii, sizeof ascii);
                i += lanes::kCount;
                continue;
            }
        }
        for (const qsizetype end = std::min(i + lanes::kCount, n); i < end; ++i) {
            out[i] = in[i] < 0x80 ? static_cast<unsigned char>(in[i]) : codeFromChar(QChar(in[i]));
            if (out[i] == '?' && in[i] != u'?') {
                bytes.resize(start);
                return false;
            }
        }
    }
    return true;
}

} // namespace rv::vbs::codepage
