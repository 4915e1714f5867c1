// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/bevel_frame.h"

#include "controls/colors.h"
#include "controls/edge_drawing.h"

#include <QPainter>

namespace rv::controls {

namespace {

unsigned innerStyle(TBevelCut cut) {
    return cut == bvLowered ? BDR_SUNKENINNER : cut == bvRaised ? BDR_RAISEDINNER : 0u;
}

unsigned outerStyle(TBevelCut cut) {
    return cut == bvLowered ? BDR_SUNKENOUTER : cut == bvRaised ? BDR_RAISEDOUTER : 0u;
}

unsigned kindFlag(TBevelKind kind) {
    return kind == bkSoft ? BF_SOFT : kind == bkFlat ? BF_FLAT : 0u;
}

} // namespace

int TBevelFrame::BorderSize() const {
    if (BorderStyle == bsNone)
        return 0;
    return Ctl3D ? 2 : 1;
}

int TBevelFrame::BevelSize() const {
    if (BevelKind == bkNone)
        return 0;
    return (BevelInner != bvNone ? BevelWidth : 0) + (BevelOuter != bvNone ? BevelWidth : 0);
}

void TBevelFrame::Paint(QPainter& painter, const TRect& windowRect, const QColor& fill) const {
    TRect r = windowRect;
    const int width = Width();
    if (width == 0)
        return;
    // Everything between the window edge and the client area, then the edges over it.
    TRect client = r;
    client.Inflate(-width, -width);
    painter.save();
    painter.setClipRegion(QRegion(r.ToQRect()).subtracted(QRegion(client.ToQRect())));
    painter.fillRect(r.ToQRect(), fill);
    if (BorderStyle == bsSingle) {
        if (Ctl3D) {
            DrawEdge(painter, r, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
        } else {
            painter.setPen(sysColor(SysColor::WindowFrame));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1));
            r.Inflate(-1, -1);
        }
    }
    if (BevelKind != bkNone) {
        // Each cut is BevelWidth rings of its edge style, the outer one first.
        const unsigned flags =
            BevelEdges | kindFlag(BevelKind) | (Ctl3D ? 0u : unsigned(BF_MONO)) | BF_ADJUST;
        for (const unsigned style : {outerStyle(BevelOuter), innerStyle(BevelInner)})
            for (int i = 0; style != 0 && i < BevelWidth; ++i)
                DrawEdge(painter, r, style, flags);
    }
    painter.restore();
}

} // namespace rv::controls
