// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/windows1252.h"

#include <cstdint>
#include <cstring>

namespace rv {

namespace {

// Code points of bytes 0x80 to 0x9F; the five bytes the code page leaves undefined map to
// the C1 control with the same value, as Windows does.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Whether any byte is one of 0x80 to 0x9F, where the code page differs from Latin-1: eight
// bytes at a time (a byte of the word is zero where the byte was one of them).
bool hasHighControls(QByteArrayView bytes) {
    constexpr std::uint64_t kTop3 = 0xE0E0E0E0E0E0E0E0ull;
    constexpr std::uint64_t kHigh = 0x8080808080808080ull;
    constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    const char* data = bytes.data();
    const qsizetype size = bytes.size();
    qsizetype at = 0;
    for (; size - at >= 8; at += 8) {
        std::uint64_t word;
        std::memcpy(&word, data + at, sizeof word);
        const std::uint64_t x = (word & kTop3) ^ kHigh;
        if ((x - kOnes) & ~x & kHigh)
            return true;
    }
    for (; at < size; ++at)
        if ((static_cast<unsigned char>(data[at]) & 0xE0) == 0x80)
            return true;
    return false;
}

} // namespace

QString decodeWindows1252(QByteArrayView bytes) {
    // Nearly all texts are ASCII or Latin-1: Qt's conversion is vectorised.
    if (!bytes.isEmpty() && !hasHighControls(bytes))
        return QString::fromLatin1(bytes);
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        *out++ =
            (value >= 0x80 && value <= 0x9F) ? QChar(kHighControls[value - 0x80]) : QChar(value);
    }
    return text;
}

} // namespace rv
