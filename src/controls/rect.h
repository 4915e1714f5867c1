// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

namespace rv::controls {

// A rectangle by its four edges, right and bottom exclusive. The kit's geometry
// is given edge by edge ("move the right edge by Margin"), which QRect's
// inclusive right() would blur.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    static TRect Of(const QRect& r) {
        return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    }
    QRect ToQRect() const { return QRect(Left, Top, Right - Left, Bottom - Top); }
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    void Offset(int dx, int dy) {
        Left += dx;
        Right += dx;
        Top += dy;
        Bottom += dy;
    }
    void Inflate(int dx, int dy) {
        Left -= dx;
        Right += dx;
        Top -= dy;
        Bottom += dy;
    }
    bool operator==(const TRect&) const = default;
};

} // namespace rv::controls
