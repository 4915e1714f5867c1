// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/xp_button_painters.h"

#include "controls/colors.h"
#include "controls/edge_drawing.h"
#include "controls/office11_colors.h"
#include "controls/toolbar_manager.h"
#include "controls/xp_button.h"

#include <QLinearGradient>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionToolButton>

namespace rv::controls {

namespace {

struct FlatColorCache {
    bool loaded = false;
    TFlatToolbarColors colors;
};

FlatColorCache& flatCache() {
    static FlatColorCache cache;
    return cache;
}

const TFlatToolbarColors& flatColors() {
    FlatColorCache& cache = flatCache();
    if (!cache.loaded) {
        const QList<ToolbarManager*> managers = ToolbarManager::Managers();
        if (!managers.isEmpty()) {
            cache.colors = managers.first()->FlatColors();
        } else {
            const QColor face = sysColor(SysColor::BtnFace);
            cache.colors = {sysColor(SysColor::BtnHighlight), face, face};
        }
        cache.loaded = true;
    }
    return cache.colors;
}

void drawImageByState(const TCustomXPButton& button, QPainter& canvas, int x, int y, bool enabled) {
    if (enabled)
        button.DrawNormalImage(canvas, x, y);
    else
        button.DrawDisabledImage(canvas, x, y);
}

void fillUnlessTransparent(const TCustomXPButton& button, QPainter& canvas, const TRect& rect,
                           bool transparent) {
    if (!transparent)
        canvas.fillRect(rect.ToQRect(), button.Color());
}

// The 1-pixel outline of rect (right and bottom exclusive) over a fill.
void drawFramedRect(QPainter& canvas, const TRect& rect, const QColor& frame) {
    canvas.setPen(frame);
    canvas.drawRect(QRect(rect.Left, rect.Top, rect.Width() - 1, rect.Height() - 1));
}

} // namespace

void ClearFlatColorCache() {
    flatCache().loaded = false;
}

bool FlatColorCacheLoaded() {
    return flatCache().loaded;
}

void FillVerticalGradient(QPainter& canvas, const TRect& rect, const QColor& top,
                          const QColor& bottom) {
    if (top == bottom || rect.Height() <= 1) {
        canvas.fillRect(rect.ToQRect(), top);
        return;
    }
    QLinearGradient gradient(0, rect.Top, 0, rect.Bottom - 1);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    canvas.fillRect(rect.ToQRect(), gradient);
}

void TXPButtonPainter::DrawImage(const TCustomXPButton&, QPainter&, int, int, bool, bool,
                                 bool) const {}

void TXPButtonPainter::DrawBackground(const TCustomXPButton&, QPainter&, const TRect&, bool, bool,
                                      bool, bool) const {}

void TXPButtonStandardPainter::DrawImage(const TCustomXPButton& button, QPainter& canvas, int x,
                                         int y, bool down, bool enabled, bool) const {
    if (down) {
        ++x;
        ++y;
    }
    drawImageByState(button, canvas, x, y, enabled);
}

void TXPButtonStandardPainter::DrawBackground(const TCustomXPButton& button, QPainter& canvas,
                                              const TRect& rect, bool down, bool enabled,
                                              bool transparent, bool hot) const {
    const unsigned flags = BF_RECT | (transparent ? 0u : unsigned(BF_MIDDLE));
    TRect r = rect;
    if (down)
        DrawEdge(canvas, r, BDR_SUNKENOUTER, flags);
    else if (enabled && hot)
        DrawEdge(canvas, r, BDR_RAISEDINNER, flags);
    else
        fillUnlessTransparent(button, canvas, rect, transparent);
}

void TXPButtonFlatPainter::DrawImage(const TCustomXPButton& button, QPainter& canvas, int x, int y,
                                     bool down, bool enabled, bool hot) const {
    if (enabled && hot && !down) {
        --x;
        --y;
    }
    drawImageByState(button, canvas, x, y, enabled);
}

void TXPButtonFlatPainter::DrawBackground(const TCustomXPButton& button, QPainter& canvas,
                                          const TRect& rect, bool down, bool enabled,
                                          bool transparent, bool hot) const {
    const TFlatToolbarColors& colors = flatColors();
    if (down || (hot && enabled)) {
        canvas.setBrush(!down ? colors.Hot : (hot ? colors.DownHot : colors.Down));
        drawFramedRect(canvas, rect, sysColor(SysColor::Highlight));
    } else {
        fillUnlessTransparent(button, canvas, rect, transparent);
    }
}

void TXPButtonXPPainter::DrawBackground(const TCustomXPButton& button, QPainter& canvas,
                                        const TRect& rect, bool down, bool enabled, bool,
                                        bool hot) const {
    // The toolbar button part: a style-drawn auto-raise tool button, which
    // shows nothing in the normal state.
    QStyleOptionToolButton option;
    option.initFrom(&button);
    option.rect = rect.ToQRect();
    option.subControls = QStyle::SC_ToolButton;
    option.activeSubControls = QStyle::SC_None;
    option.features = QStyleOptionToolButton::None;
    option.toolButtonStyle = Qt::ToolButtonIconOnly;
    option.state = QStyle::State_AutoRaise | QStyle::State_Raised;
    if (enabled) {
        option.state |= QStyle::State_Enabled;
        if (hot && down)
            option.state |= QStyle::State_Sunken | QStyle::State_MouseOver;
        else if (down)
            option.state |= QStyle::State_On;
        else if (hot)
            option.state |= QStyle::State_MouseOver;
    } else {
        option.state &= ~QStyle::State_Enabled;
    }
    button.style()->drawComplexControl(QStyle::CC_ToolButton, &option, &canvas, &button);
}

void TXPButtonOffice11Painter::DrawImage(const TCustomXPButton& button, QPainter& canvas, int x,
                                         int y, bool, bool enabled, bool) const {
    drawImageByState(button, canvas, x, y, enabled);
}

void TXPButtonOffice11Painter::DrawBackground(const TCustomXPButton& button, QPainter& canvas,
                                              const TRect& rect, bool down, bool enabled,
                                              bool transparent, bool hot) const {
    if (!(down || (hot && enabled))) {
        fillUnlessTransparent(button, canvas, rect, transparent);
        return;
    }
    const TOffice11Colors& colors = Office11ColorSet::Colors();
    if (hot && !down)
        FillVerticalGradient(canvas, rect, colors.HotGradientTop, colors.HotGradientBottom);
    else if (hot)
        FillVerticalGradient(canvas, rect, colors.PressedSecond, colors.PressedFirst);
    else if (colors.PressedFirst == colors.PressedSecond)
        canvas.fillRect(rect.ToQRect(), colors.DownSolid);
    else
        FillVerticalGradient(canvas, rect, colors.PressedFirst, colors.PressedSecond);
    const bool blackFace = sysColor(SysColor::BtnFace) == QColor(Qt::black);
    canvas.setBrush(Qt::NoBrush);
    drawFramedRect(canvas, rect,
                   blackFace ? sysColor(SysColor::HighlightText) : colors.SelectionFrame);
}

const TXPButtonPainter& XPButtonPainterFor(TEffectiveStyle style) {
    static const TXPButtonStandardPainter standard;
    static const TXPButtonFlatPainter flat;
    static const TXPButtonXPPainter xp;
    static const TXPButtonOffice11Painter office11;
    switch (style) {
    case TEffectiveStyle::Flat:
        return flat;
    case TEffectiveStyle::XP:
        return ThemesActive() ? static_cast<const TXPButtonPainter&>(xp) : standard;
    case TEffectiveStyle::Office11:
        return office11;
    case TEffectiveStyle::Standard:
        break;
    }
    return standard;
}

} // namespace rv::controls
