// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/out_bar.h"

#include "controls/colors.h"
#include "controls/edge_drawing.h"
#include "controls/kit_accessible.h"
#include "controls/look_and_feel.h"
#include "controls/office11_colors.h"
#include "controls/xp_button_painters.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPainter>

namespace rv::controls {

namespace {

void setFontColor(QWidget& widget, const QColor& color) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, color);
    widget.setPalette(palette);
}

void applyStyleFont(ThbOutBar& bar, const QColor& color, const QString& family, bool bold) {
    const QColor readable = ReadableTextColor(bar.Painter().ContentColor(bar), color);
    QFont font = bar.font();
    font.setFamily(family);
    font.setBold(bold);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    bar.setFont(font);
    setFontColor(bar, readable);
}

} // namespace

void ThbOutBarPainter::DrawBorder(const ThbOutBar&, QPainter& canvas, const TRect& rect) const {
    canvas.fillRect(rect.ToQRect(), sysColor(SysColor::BtnFace));
}

void ThbOutBarPainter::DrawContent(const ThbOutBar& bar, QPainter& canvas,
                                   const TRect& rect) const {
    canvas.fillRect(rect.ToQRect(), ContentColor(bar));
}

QColor ThbOutBarPainter::ContentColor(const ThbOutBar& bar) const {
    return bar.Color();
}

void ThbOutBarPainter::ApplyFont(ThbOutBar& bar) const {
    // The framework's default font is the application font.
    applyStyleFont(bar, sysColor(SysColor::BtnHighlight), QApplication::font().family(), false);
}

void ThbOutBarStandardPainter::DrawBorder(const ThbOutBar& bar, QPainter& canvas,
                                          const TRect& rect) const {
    ThbOutBarPainter::DrawBorder(bar, canvas, rect);
    if (bar.BorderTop() > 1) {
        TRect whole = TRect::Of(bar.rect());
        DrawEdge(canvas, whole, BDR_RAISEDINNER, BF_TOP);
    }
}

void ThbOutBarXPPainter::DrawBorder(const ThbOutBar&, QPainter& canvas, const TRect& rect) const {
    canvas.fillRect(rect.ToQRect(), ToolbarThemeFillColor());
}

QColor ThbOutBarXPPainter::ContentColor(const ThbOutBar&) const {
    return sysColor(SysColor::BtnShadow);
}

void ThbOutBarOffice11Painter::DrawBorder(const ThbOutBar&, QPainter& canvas,
                                          const TRect& rect) const {
    canvas.fillRect(rect.ToQRect(), Office11ColorSet::Colors().LightBackground);
}

void ThbOutBarOffice11Painter::DrawContent(const ThbOutBar&, QPainter& canvas,
                                           const TRect& rect) const {
    const TOffice11Colors& colors = Office11ColorSet::Colors();
    FillVerticalGradient(canvas, rect, colors.HeaderGradientTop, colors.HeaderGradientBottom);
}

QColor ThbOutBarOffice11Painter::ContentColor(const ThbOutBar&) const {
    // Both ends of the gradient are one colour while no colour scheme exists.
    return Office11ColorSet::Colors().HeaderGradientTop;
}

void ThbOutBarOffice11Painter::ApplyFont(ThbOutBar& bar) const {
    applyStyleFont(bar, Office11ColorSet::Colors().HeaderText, QStringLiteral("Arial"), true);
}

const ThbOutBarPainter& OutBarPainterFor(TEffectiveStyle style) {
    static const ThbOutBarStandardPainter standard;
    static const ThbOutBarFlatPainter flat;
    static const ThbOutBarXPPainter xp;
    static const ThbOutBarOffice11Painter office11;
    switch (style) {
    case TEffectiveStyle::Flat:
        return flat;
    case TEffectiveStyle::XP:
        return ThemesActive() ? static_cast<const ThbOutBarPainter&>(xp) : standard;
    case TEffectiveStyle::Office11:
        return office11;
    case TEffectiveStyle::Standard:
        break;
    }
    return standard;
}

ThbOutBar::ThbOutBar(QWidget* parent)
    : QWidget(parent),
      m_lookAndFeelHelper(new TdxLookAndFeelHelper(this, [this] { SelectPainter(); })),
      m_painter(&OutBarPainterFor(TEffectiveStyle::Standard)), m_layout(new QHBoxLayout(this)) {
    // Aligned to the top of its parent: as wide as it is put, 34 high.
    EnsureKitAccessibility();
    resize(185, 34);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    SetColor(sysColor(SysColor::BtnShadow));
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addStretch(1);
    UpdateClientArea();
    SelectPainter();
}

void ThbOutBar::SetBorderTop(int value) {
    if (value == m_borderTop || value < 0)
        return;
    m_borderTop = value;
    UpdateClientArea();
    update();
}

void ThbOutBar::SetBorderBottom(int value) {
    if (value == m_borderBottom || value < 0)
        return;
    m_borderBottom = value;
    UpdateClientArea();
    update();
}

void ThbOutBar::SetUseStyleFont(bool value) {
    if (value == m_useStyleFont)
        return;
    m_useStyleFont = value;
    if (value)
        m_painter->ApplyFont(*this);
}

QColor ThbOutBar::Color() const {
    return palette().color(QPalette::Window);
}

void ThbOutBar::SetColor(const QColor& value) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, value);
    setPalette(pal);
    if (m_useStyleFont)
        m_painter->ApplyFont(*this);
    update();
}

void ThbOutBar::SetLookAndFeelHelper(const TdxLookAndFeelHelper& value) {
    m_lookAndFeelHelper->Assign(value);
}

void ThbOutBar::InsertControl(QWidget* control, TOutBarAlign align) {
    if (align == alLeft)
        m_layout->insertWidget(m_leftCount++, control);
    else
        m_layout->insertWidget(m_leftCount + 1, control);
}

QSize ThbOutBar::sizeHint() const {
    return {185, height()};
}

QRect ThbOutBar::ClientRectForChildren() const {
    return contentsRect();
}

void ThbOutBar::UpdateClientArea() {
    setContentsMargins(1, m_borderTop + 1, 1, m_borderBottom + 1);
}

void ThbOutBar::SelectPainter() {
    m_painter = &OutBarPainterFor(m_lookAndFeelHelper->EffectiveStyle());
    if (m_useStyleFont)
        m_painter->ApplyFont(*this);
    update();
}

void ThbOutBar::paintEvent(QPaintEvent*) {
    // Qt repaints the whole bar when it is resized, so no stale lower border
    // can stay inside the inner band after a change of height.
    QPainter canvas(this);
    TRect r = TRect::Of(rect());
    if (m_borderTop > 0 || m_borderBottom > 0) {
        m_painter->DrawBorder(*this, canvas, r);
        r.Top += m_borderTop;
        r.Bottom -= m_borderBottom;
    }
    m_painter->DrawContent(*this, canvas, r);
}

} // namespace rv::controls
