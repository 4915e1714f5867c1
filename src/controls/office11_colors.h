// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

namespace rv::controls {

// The entries of the Office 2003 colour set that the kit reads.
struct TOffice11Colors {
    QColor HotGradientTop;
    QColor HotGradientBottom;
    QColor PressedFirst;
    QColor PressedSecond;
    QColor DownSolid;
    QColor SelectionFrame;
    QColor LightBackground;
    QColor DarkBackground;
    QColor HeaderGradientTop;
    QColor HeaderGradientBottom;
    QColor HeaderText;
};

// The process-wide Office 2003 colour set, held by reference count (every
// look-and-feel helper holds one reference). No Office 2003 colour scheme
// exists on this platform, so the set is always filled from the system colours
// of the application palette; it is recomputed when that palette changes.
class Office11ColorSet {
public:
    static void AddRef();
    static void Release();
    static int RefCount();
    static const TOffice11Colors& Colors();
};

// L(b, h, w): per channel b percent of the button face plus h percent of the
// highlight plus w percent of the window colour, clamped to 0..255; the
// highlight colour itself when the button face is pure black or pure white.
QColor Office11LightColor(int btnFacePercent, int highlightPercent, int windowPercent);

} // namespace rv::controls
