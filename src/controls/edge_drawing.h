// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/rect.h"

class QPainter;

namespace rv::controls {

// Classic 3-D edges drawn in the system colours: an outer and an inner ring of
// one pixel each, lit from the top left.
enum TEdgeBorder : unsigned {
    BDR_RAISEDOUTER = 0x1,
    BDR_SUNKENOUTER = 0x2,
    BDR_RAISEDINNER = 0x4,
    BDR_SUNKENINNER = 0x8,
    EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER,
    EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER,
    EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER,
    EDGE_BUMP = BDR_RAISEDOUTER | BDR_SUNKENINNER,
};

enum TEdgeFlag : unsigned {
    BF_LEFT = 0x1,
    BF_TOP = 0x2,
    BF_RIGHT = 0x4,
    BF_BOTTOM = 0x8,
    BF_RECT = BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM,
    BF_MIDDLE = 0x800,
    BF_SOFT = 0x1000,
    BF_ADJUST = 0x2000,
    BF_FLAT = 0x4000,
    BF_MONO = 0x8000,
};

// Draws the edge on the sides named in flags. BF_FLAT draws the outer ring in
// the button shadow and the inner one in the button face colour; BF_MONO draws
// the outer ring in the window frame and the inner one in the window colour;
// BF_SOFT swaps the top-left colours of the two rings. BF_MIDDLE fills what is
// left inside. With BF_ADJUST, rect becomes that inner rectangle.
void DrawEdge(QPainter& painter, TRect& rect, unsigned edge, unsigned flags);

// The edges of a rectangle drawn as lines without their end points, each side
// only when named in sides (BF_LEFT ... BF_BOTTOM), in the painter's pen.
void DrawRectSides(QPainter& painter, const TRect& rect, unsigned sides);

} // namespace rv::controls
