// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbscript/text_search.h"

#include <algorithm>
#include <cassert>
#include <limits>

namespace rv::vbs {

namespace {

// Shifts wider than the table holds are cut short, which is always safe (a smaller step).
constexpr qsizetype kLongestShift = std::numeric_limits<std::uint16_t>::max();

std::uint8_t lowByte(char16_t c) {
    return std::uint8_t(c & 0xFF);
}

} // namespace

TextFinder::TextFinder(QStringView needle, Qt::CaseSensitivity cs) : needle_(needle), cs_(cs) {
    const qsizetype m = needle.size();
    if (cs != Qt::CaseSensitive || m < 2)
        return;
    shift_.fill(std::uint16_t(std::min(m, kLongestShift)));
    const char16_t* n = needle.utf16();
    for (qsizetype i = 0; i < m - 1; ++i)
        shift_[lowByte(n[i])] = std::uint16_t(std::min(m - 1 - i, kLongestShift));
}

qsizetype TextFinder::find(QStringView haystack, qsizetype from) const {
    assert(!needle_.isEmpty());
    if (from < 0 || from > haystack.size())
        return -1;
    if (cs_ != Qt::CaseSensitive)
        return haystack.indexOf(needle_, from, cs_);
    if (needle_.size() == 1) {
        const char16_t c = needle_.utf16()[0];
        const char16_t* h = haystack.utf16();
        const char16_t* end = h + haystack.size();
        const char16_t* at = std::find(h + from, end, c);
        return at == end ? -1 : at - h;
    }
    return findLong(haystack, from);
}

qsizetype TextFinder::findLong(QStringView haystack, qsizetype from) const {
    const qsizetype m = needle_.size();
    const char16_t* n = needle_.utf16();
    const char16_t* h = haystack.utf16();
    const char16_t last = n[m - 1];
    for (qsizetype at = from; at <= haystack.size() - m;) {
        const char16_t c = h[at + m - 1];
        if (c == last && std::equal(n, n + m - 1, h + at))
            return at;
        at += shift_[lowByte(c)];
    }
    return -1;
}

} // namespace rv::vbs
