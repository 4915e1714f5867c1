// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/colors.h"

#include <QApplication>
#include <QPalette>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace rv::controls {

QColor sysColor(SysColor color) {
    const QPalette palette = QApplication::palette();
    switch (color) {
    case SysColor::Menu:
        return palette.color(QPalette::Window);
    case SysColor::Window:
        return palette.color(QPalette::Base);
    case SysColor::WindowFrame:
    case SysColor::DkShadow3D:
        return palette.color(QPalette::Shadow);
    case SysColor::WindowText:
        return palette.color(QPalette::Text);
    case SysColor::AppWorkspace:
        return palette.color(QPalette::Mid);
    case SysColor::Highlight:
    case SysColor::MenuHighlight:
        return palette.color(QPalette::Highlight);
    case SysColor::HighlightText:
        return palette.color(QPalette::HighlightedText);
    case SysColor::BtnFace:
        return palette.color(QPalette::Button);
    case SysColor::BtnShadow:
        return palette.color(QPalette::Dark);
    case SysColor::GrayText:
        return palette.color(QPalette::Disabled, QPalette::Text);
    case SysColor::BtnText:
        return palette.color(QPalette::ButtonText);
    case SysColor::BtnHighlight:
        return palette.color(QPalette::Light);
    case SysColor::Light3D:
        return palette.color(QPalette::Midlight);
    }
    return palette.color(QPalette::Button);
}

QColor blendColor(const QColor& a, const QColor& b, int percentOfA) {
    auto channel = [percentOfA](int x, int y) {
        return std::min(255, (x * percentOfA + y * (100 - percentOfA) + 50) / 100);
    };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()),
                  channel(a.blue(), b.blue()));
}

QColor nearestColor(const QColor& color) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || screen->depth() > 16)
        return color;
    auto reduce = [](int value, int bits) {
        const int levels = (1 << bits) - 1;
        return (value * levels + 127) / 255 * 255 / levels;
    };
    return QColor(reduce(color.red(), 5), reduce(color.green(), 6), reduce(color.blue(), 5));
}

namespace {

double relativeLuminance(const QColor& color) {
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.red()) + 0.7152 * linear(color.green()) +
           0.0722 * linear(color.blue());
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableTextColor(const QColor& background, const QColor& preferred) {
    if (ContrastRatio(background, preferred) >= kTextContrast)
        return preferred;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return ContrastRatio(background, black) >= ContrastRatio(background, white) ? black : white;
}

} // namespace rv::controls
