// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/office11_colors.h"

#include "controls/colors.h"

#include <QApplication>
#include <QPalette>
#include <algorithm>
#include <cmath>

namespace rv::controls {

namespace {

struct ColorSetState {
    int refCount = 0;
    qint64 paletteKey = -1;
    TOffice11Colors colors;
};

ColorSetState& state() {
    static ColorSetState instance;
    return instance;
}

TOffice11Colors noSchemeColors() {
    const QColor face = sysColor(SysColor::BtnFace);
    const QColor window = sysColor(SysColor::Window);
    const QColor shadow = nearestColor(sysColor(SysColor::BtnShadow));
    TOffice11Colors c;
    c.HotGradientTop = c.HotGradientBottom = nearestColor(Office11LightColor(-2, 30, 72));
    c.PressedFirst = c.PressedSecond = nearestColor(Office11LightColor(14, 44, 40));
    c.DownSolid = Office11LightColor(41, 11, 48);
    c.SelectionFrame = sysColor(SysColor::Highlight);
    c.LightBackground = nearestColor(blendColor(face, window, 22));
    c.DarkBackground = nearestColor(blendColor(face, window, 96));
    c.HeaderGradientTop = c.HeaderGradientBottom = shadow;
    c.HeaderText = sysColor(SysColor::HighlightText);
    return c;
}

} // namespace

QColor Office11LightColor(int btnFacePercent, int highlightPercent, int windowPercent) {
    const QColor face = sysColor(SysColor::BtnFace);
    const QColor highlight = sysColor(SysColor::Highlight);
    if (face == QColor(Qt::black) || face == QColor(Qt::white))
        return highlight;
    const QColor window = sysColor(SysColor::Window);
    auto channel = [&](int f, int h, int w) {
        const int sum = static_cast<int>(std::lround(f * btnFacePercent / 100.0)) +
                        static_cast<int>(std::lround(h * highlightPercent / 100.0)) +
                        static_cast<int>(std::lround(w * windowPercent / 100.0));
        return std::clamp(sum, 0, 255);
    };
    return QColor(channel(face.red(), highlight.red(), window.red()),
                  channel(face.green(), highlight.green(), window.green()),
                  channel(face.blue(), highlight.blue(), window.blue()));
}

void Office11ColorSet::AddRef() {
    ++state().refCount;
}

void Office11ColorSet::Release() {
    if (--state().refCount <= 0) {
        state().refCount = 0;
        state().paletteKey = -1;
    }
}

int Office11ColorSet::RefCount() {
    return state().refCount;
}

const TOffice11Colors& Office11ColorSet::Colors() {
    ColorSetState& s = state();
    const qint64 key = QApplication::palette().cacheKey();
    if (key != s.paletteKey) {
        s.colors = noSchemeColors();
        s.paletteKey = key;
    }
    return s.colors;
}

} // namespace rv::controls
