// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbscript/name_key.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace rv::vbs {

namespace {

constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ull;

template <typename Word> std::uint64_t load(const char* bytes) {
    Word w;
    std::memcpy(&w, bytes, sizeof w);
    return w;
}

std::uint64_t mix(std::uint64_t h, std::uint64_t word) {
    return std::rotl((h ^ word) * kMul, 29);
}

} // namespace

std::size_t hashText(QStringView text, std::size_t seed) {
    const char* bytes = reinterpret_cast<const char*>(text.utf16());
    const std::size_t size = std::size_t(text.size()) * sizeof(char16_t);
    std::uint64_t h = seed ^ (size * kMul);
    // The tail is read as whole words that overlap what came before: with the length mixed
    // in first, the words still tell every text of one length apart, and short keys need no
    // byte-wise copy.
    if (size > 8) {
        std::size_t at = 0;
        for (; size - at > 8; at += 8)
            h = mix(h, load<std::uint64_t>(bytes + at));
        h = mix(h, load<std::uint64_t>(bytes + size - 8));
    } else if (size >= 4) {
        h = mix(h, load<std::uint32_t>(bytes) | load<std::uint32_t>(bytes + size - 4) << 32);
    } else if (size > 0) {
        h = mix(h, load<std::uint16_t>(bytes));
    }
    // The finaliser of MurmurHash3: every input bit reaches the low bits the tables index by.
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    return std::size_t(h ^ (h >> 33));
}

namespace {

// The length of the leading part of text, in whole groups of four characters, that is ASCII
// without a capital: a character c below 0x80 is a capital when c + 0x3F reaches 0x80 and
// c + 0x25 does not, which each 16-bit lane of a word tells without carrying into the next.
qsizetype plainAsciiPrefix(const char16_t* text, qsizetype size) {
    constexpr std::uint64_t kNonAscii = 0xFF80FF80FF80FF80ull;
    constexpr std::uint64_t kFromA = 0x003F003F003F003Full;
    constexpr std::uint64_t kPastZ = 0x0025002500250025ull;
    constexpr std::uint64_t kBit7 = 0x0080008000800080ull;
    qsizetype i = 0;
    for (; size - i >= 4; i += 4) {
        const std::uint64_t w = load<std::uint64_t>(reinterpret_cast<const char*>(text + i));
        if ((w & kNonAscii) || ((w + kFromA) & ~(w + kPastZ) & kBit7))
            break;
    }
    return i;
}

} // namespace

QString foldName(const QString& name) {
    const auto* text = reinterpret_cast<const char16_t*>(name.utf16());
    const qsizetype size = name.size();
    qsizetype firstCapital = -1;
    for (qsizetype i = plainAsciiPrefix(text, size); i < size; ++i) {
        if (text[i] >= 0x80)
            return name.toLower();
        if (firstCapital < 0 && text[i] >= u'A' && text[i] <= u'Z')
            firstCapital = i;
    }
    if (firstCapital < 0)
        return name;
    QString folded(size, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(folded.data());
    for (qsizetype i = 0; i < size; ++i)
        out[i] = text[i] >= u'A' && text[i] <= u'Z' ? char16_t(text[i] + (u'a' - u'A')) : text[i];
    return folded;
}

bool sameName(const QString& a, const QString& b) {
    const auto* x = reinterpret_cast<const char16_t*>(a.utf16());
    const auto* y = reinterpret_cast<const char16_t*>(b.utf16());
    const auto lower = [](char16_t c) {
        return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
    };
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        if (x[i] >= 0x80 || y[i] >= 0x80)
            return foldName(a) == foldName(b); // folding may change the length
        if (lower(x[i]) != lower(y[i]))
            return false;
    }
    if (a.size() == b.size())
        return true;
    // An ASCII prefix: the names differ unless the longer one's rest may fold away.
    const auto rest = [](const char16_t* text, qsizetype from, qsizetype size) {
        return std::any_of(text + from, text + size, [](char16_t c) { return c >= 0x80; });
    };
    return (rest(x, common, a.size()) || rest(y, common, b.size())) && foldName(a) == foldName(b);
}

} // namespace rv::vbs
