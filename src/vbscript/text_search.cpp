// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbscript/text_search.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>

namespace rv::vbs {

namespace {

// Eight UTF-16 characters compared at once (SSE2 on x86-64, the like elsewhere), the result
// read as two 64-bit halves of four lanes each.
using Lanes = char16_t __attribute__((vector_size(16)));
using Halves = std::uint64_t __attribute__((vector_size(16)));
constexpr qsizetype kLanes = sizeof(Lanes) / sizeof(char16_t);
constexpr qsizetype kLanesPerHalf = kLanes / 2;
constexpr std::uint64_t kLowBitOfEachLane = 0x0001'0001'0001'0001u;

Lanes load(const char16_t* at) {
    Lanes v;
    std::memcpy(&v, at, sizeof v);
    return v;
}

Lanes splat(char16_t c) {
    return Lanes{} + c;
}

// Inline: a call to memcmp costs more than the few characters between a needle's ends.
bool sameChars(const char16_t* a, const char16_t* b, qsizetype count) {
    for (qsizetype i = 0; i < count; ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

} // namespace

qsizetype TextFinder::find(QStringView haystack, qsizetype from) const {
    assert(!needle_.isEmpty());
    if (from < 0 || from > haystack.size())
        return -1;
    if (cs_ != Qt::CaseSensitive)
        return haystack.indexOf(needle_, from, cs_);
    return findExact(haystack, from);
}

qsizetype TextFinder::findExact(QStringView haystack, qsizetype from) const {
    const qsizetype m = needle_.size();
    const char16_t* n = needle_.utf16();
    const char16_t* h = haystack.utf16();
    const qsizetype lastStart = haystack.size() - m;
    // The characters between the needle's first and last, compared once both ends match.
    const qsizetype inner = std::max<qsizetype>(m - 2, 0);
    const Lanes first = splat(n[0]);
    const Lanes last = splat(n[m - 1]);
    qsizetype at = from;
    for (; at + kLanes - 1 <= lastStart; at += kLanes) {
        const Lanes ends = (load(h + at) == first) & (load(h + at + m - 1) == last);
        const auto halves = reinterpret_cast<Halves>(ends);
        for (qsizetype half = 0; half < 2; ++half) {
            for (std::uint64_t bits = halves[half] & kLowBitOfEachLane; bits; bits &= bits - 1) {
                const qsizetype start = at + half * kLanesPerHalf + std::countr_zero(bits) / 16;
                if (sameChars(n + 1, h + start + 1, inner))
                    return start;
            }
        }
    }
    for (; at <= lastStart; ++at) {
        if (h[at] == n[0] && h[at + m - 1] == n[m - 1] && sameChars(n + 1, h + at + 1, inner))
            return at;
    }
    return -1;
}

} // namespace rv::vbs
