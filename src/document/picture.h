// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

namespace rv {

// A pixel as 0xAARRGGBB, not premultiplied (the layout of Qt's QRgb).
using Argb = std::uint32_t;

constexpr Argb argb(int red, int green, int blue, int alpha = 255) {
    return Argb(alpha & 0xFF) << 24 | Argb(red & 0xFF) << 16 | Argb(green & 0xFF) << 8 |
           Argb(blue & 0xFF);
}
constexpr int alphaOf(Argb pixel) {
    return int(pixel >> 24);
}

// A picture held in memory: rows of ARGB pixels from the top, all zero (transparent) when made.
// The plug-in model keeps its pictures in this form so that it needs no graphics library.
class Picture {
public:
    Picture() = default;
    Picture(int width, int height)
        : m_width(width), m_height(height), m_pixels(std::size_t(width) * std::size_t(height)) {}

    int width() const { return m_width; }
    int height() const { return m_height; }

    Argb pixel(int x, int y) const { return line(y)[x]; }
    void setPixel(int x, int y, Argb value) { line(y)[x] = value; }
    Argb* line(int y) { return m_pixels.data() + std::size_t(y) * std::size_t(m_width); }
    const Argb* line(int y) const {
        return m_pixels.data() + std::size_t(y) * std::size_t(m_width);
    }

    bool operator==(const Picture&) const = default;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<Argb> m_pixels;
};

} // namespace rv
