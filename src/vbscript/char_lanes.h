// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Eight UTF-16 characters (or eight bytes) handled at once, through the compiler's vector
// types: SSE2 on x86-64, the like elsewhere. For the engine's scans and conversions of long
// texts.

#include <QtGlobal>

#include <cstdint>
#include <cstring>

namespace rv::vbs::lanes {

using Chars = char16_t __attribute__((vector_size(16)));
using Bytes = unsigned char __attribute__((vector_size(8)));
// A comparison's result read as two 64-bit halves of four characters each.
using Halves = std::uint64_t __attribute__((vector_size(16)));

constexpr qsizetype kCount = sizeof(Chars) / sizeof(char16_t);

inline Chars loadChars(const char16_t* at) {
    Chars v;
    std::memcpy(&v, at, sizeof v);
    return v;
}

inline Chars splat(char16_t c) {
    return Chars{} + c;
}

// What comparing Chars and Bytes gives: all ones in a lane where it holds.
using CharMask = short __attribute__((vector_size(16)));
using ByteMask = signed char __attribute__((vector_size(8)));

// Whether the comparison holds in any lane.
inline bool any(CharMask m) {
    const auto halves = reinterpret_cast<Halves>(m);
    return (halves[0] | halves[1]) != 0;
}

inline bool any(ByteMask m) {
    return reinterpret_cast<std::uint64_t>(m) != 0;
}

} // namespace rv::vbs::lanes
