// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbscript/text_search.h"

#include "vbscript/char_lanes.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdint>

namespace rv::vbs {

namespace {

constexpr qsizetype kLanesPerHalf = lanes::kCount / 2;
constexpr std::uint64_t kLowBitOfEachLane = 0x0001'0001'0001'0001u;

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
    qsizetype found = -1;
    scanExact(haystack, from, [&](qsizetype at) {
        found = at;
        return false;
    });
    return found;
}

std::vector<qsizetype> TextFinder::findAll(QStringView haystack, qsizetype most) const {
    assert(!needle_.isEmpty());
    std::vector<qsizetype> found;
    const auto wantMore = [&] { return most < 0 || qsizetype(found.size()) < most; };
    if (!wantMore())
        return found;
    if (cs_ != Qt::CaseSensitive) {
        for (qsizetype at = 0; wantMore() && (at = haystack.indexOf(needle_, at, cs_)) >= 0;
             at += needle_.size())
            found.push_back(at);
        return found;
    }
    qsizetype next = 0; // where the next match may start: matches do not overlap
    scanExact(haystack, 0, [&](qsizetype at) {
        if (at < next)
            return true;
        found.push_back(at);
        next = at + needle_.size();
        return wantMore();
    });
    return found;
}

template <typename Take>
void TextFinder::scanExact(QStringView haystack, qsizetype from, Take take) const {
    const qsizetype m = needle_.size();
    const char16_t* n = needle_.utf16();
    const char16_t* h = haystack.utf16();
    const qsizetype lastStart = haystack.size() - m;
    // The characters between the needle's first and last, compared once both ends match.
    const qsizetype inner = std::max<qsizetype>(m - 2, 0);
    const lanes::Chars first = lanes::splat(n[0]);
    const lanes::Chars last = lanes::splat(n[m - 1]);
    qsizetype at = from;
    for (; at + lanes::kCount - 1 <= lastStart; at += lanes::kCount) {
        const auto ends =
            (lanes::loadChars(h + at) == first) & (lanes::loadChars(h + at + m - 1) == last);
        const auto halves = reinterpret_cast<lanes::Halves>(ends);
        for (qsizetype half = 0; half < 2; ++half) {
            for (std::uint64_t bits = halves[half] & kLowBitOfEachLane; bits; bits &= bits - 1) {
                const qsizetype start = at + half * kLanesPerHalf + std::countr_zero(bits) / 16;
                if (sameChars(n + 1, h + start + 1, inner) && !take(start))
                    return;
            }
        }
    }
    for (; at <= lastStart; ++at) {
        if (h[at] == n[0] && h[at + m - 1] == n[m - 1] && sameChars(n + 1, h + at + 1, inner) &&
            !take(at))
            return;
    }
}

} // namespace rv::vbs
