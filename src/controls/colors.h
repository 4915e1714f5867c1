// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

namespace rv::controls {

// The system colours the kit draws with, numbered as the classic system colour
// indexes so that a value like "system colour 29" reads the same here. They are
// taken from the application palette, so they follow the desktop's colours.
enum class SysColor {
    Menu = 4,
    Window = 5,
    WindowFrame = 6,
    WindowText = 8,
    AppWorkspace = 12,
    Highlight = 13,
    HighlightText = 14,
    BtnFace = 15,
    BtnShadow = 16,
    GrayText = 17,
    BtnText = 18,
    BtnHighlight = 20,
    DkShadow3D = 21,
    Light3D = 22,
    MenuHighlight = 29,
};

QColor sysColor(SysColor color);

// blend(A, B, p): per channel p percent of A plus (100 - p) percent of B, capped at 255.
QColor blendColor(const QColor& a, const QColor& b, int percentOfA);

// The nearest colour the screen can show: the colour itself on a true-colour
// screen, the 5-6-5 colour on a 16-bit one.
QColor nearestColor(const QColor& color);

// The contrast ratio of two colours by their relative luminance (sRGB), from 1 (the same
// luminance) to 21 (black and white).
double ContrastRatio(const QColor& a, const QColor& b);

// The ratio text needs against its background to be read by people with low vision.
constexpr double kTextContrast = 4.5;

// The preferred colour when text in it reads on the background (kTextContrast); otherwise black
// or white, whichever reads better. The design's colours stay wherever they already read.
QColor ReadableTextColor(const QColor& background, const QColor& preferred);

} // namespace rv::controls
