// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/edge_drawing.h"

#include "controls/colors.h"

#include <QPainter>

namespace rv::controls {

namespace {

struct RingColors {
    QColor topLeft;
    QColor bottomRight;
};

void drawRing(QPainter& painter, TRect& r, unsigned sides, const RingColors& colors) {
    if (r.IsEmpty())
        return;
    if (sides & BF_TOP)
        painter.fillRect(QRect(r.Left, r.Top, r.Width(), 1), colors.topLeft);
    if (sides & BF_LEFT)
        painter.fillRect(QRect(r.Left, r.Top, 1, r.Height()), colors.topLeft);
    if (sides & BF_BOTTOM)
        painter.fillRect(QRect(r.Left, r.Bottom - 1, r.Width(), 1), colors.bottomRight);
    if (sides & BF_RIGHT)
        painter.fillRect(QRect(r.Right - 1, r.Top, 1, r.Height()), colors.bottomRight);
    if (sides & BF_TOP)
        ++r.Top;
    if (sides & BF_LEFT)
        ++r.Left;
    if (sides & BF_BOTTOM)
        --r.Bottom;
    if (sides & BF_RIGHT)
        --r.Right;
}

RingColors outerColors(unsigned edge) {
    if (edge & BDR_RAISEDOUTER)
        return {sysColor(SysColor::Light3D), sysColor(SysColor::DkShadow3D)};
    return {sysColor(SysColor::BtnShadow), sysColor(SysColor::BtnHighlight)};
}

RingColors innerColors(unsigned edge) {
    if (edge & BDR_RAISEDINNER)
        return {sysColor(SysColor::BtnHighlight), sysColor(SysColor::BtnShadow)};
    return {sysColor(SysColor::DkShadow3D), sysColor(SysColor::Light3D)};
}

} // namespace

void DrawEdge(QPainter& painter, TRect& rect, unsigned edge, unsigned flags) {
    const bool hasOuter = edge & (BDR_RAISEDOUTER | BDR_SUNKENOUTER);
    const bool hasInner = edge & (BDR_RAISEDINNER | BDR_SUNKENINNER);
    RingColors outer = outerColors(edge);
    RingColors inner = innerColors(edge);
    if (flags & BF_MONO) {
        outer = {sysColor(SysColor::WindowFrame), sysColor(SysColor::WindowFrame)};
        inner = {sysColor(SysColor::Window), sysColor(SysColor::Window)};
    } else if (flags & BF_FLAT) {
        outer = {sysColor(SysColor::BtnShadow), sysColor(SysColor::BtnShadow)};
        inner = {sysColor(SysColor::BtnFace), sysColor(SysColor::BtnFace)};
    } else if (flags & BF_SOFT) {
        std::swap(outer.topLeft, inner.topLeft);
    }
    TRect r = rect;
    const unsigned sides = flags & BF_RECT;
    if (hasOuter)
        drawRing(painter, r, sides, outer);
    if (hasInner)
        drawRing(painter, r, sides, inner);
    if ((flags & BF_MIDDLE) && !r.IsEmpty())
        painter.fillRect(r.ToQRect(),
                         sysColor((flags & BF_MONO) ? SysColor::Window : SysColor::BtnFace));
    if (flags & BF_ADJUST)
        rect = r;
}

void DrawRectSides(QPainter& painter, const TRect& rect, unsigned sides) {
    const QColor color = painter.pen().color();
    const int l = rect.Left, t = rect.Top, r = rect.Right - 1, b = rect.Bottom - 1;
    if (sides & BF_TOP)
        painter.fillRect(QRect(l, t, r - l, 1), color);
    if (sides & BF_RIGHT)
        painter.fillRect(QRect(r, t, 1, b - t), color);
    if (sides & BF_BOTTOM)
        painter.fillRect(QRect(l + 1, b, r - l, 1), color);
    if (sides & BF_LEFT)
        painter.fillRect(QRect(l, t + 1, 1, b - t), color);
}

} // namespace rv::controls
