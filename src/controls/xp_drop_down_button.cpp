// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/xp_drop_down_button.h"

#include "controls/colors.h"

#include <QPainter>
#include <QPolygon>

namespace rv::controls {

TCustomXPDropDownBtn::TCustomXPDropDownBtn(QWidget* parent) : TCustomXPButton(parent) {
    SetGroupIndex(-1);
    SetAllowAllUp(true);
    SetShowCaption(true);
    setEnabled(m_showButton); // no button to show: nothing to press, nor to reach by Tab
}

void TCustomXPDropDownBtn::SetArrowSize(int value) {
    if (value == m_arrowSize || value <= 0)
        return;
    m_arrowSize = value;
    AdjustSize();
    update();
}

void TCustomXPDropDownBtn::SetShowButton(bool value) {
    if (value == m_showButton)
        return;
    m_showButton = value;
    ClearDown();
    setEnabled(value);
    UpdateTracking();
    AdjustSize();
    update();
}

void TCustomXPDropDownBtn::CloseUp() {
    if (!Down())
        return;
    SetDown(false);
    Click();
    UpdateTracking();
}

TRect TCustomXPDropDownBtn::CalcButtonSize(TRect rect) const {
    TRect result = TCustomXPButton::CalcButtonSize(rect);
    if (m_showButton)
        result.Right += 6 * m_arrowSize;
    return result;
}

QColor TCustomXPDropDownBtn::GetTextColor() const {
    // Disabled only for want of a button, the caption reads as a normal one: not in the
    // disabled colours of the palette.
    if (!m_showButton)
        return palette().color(QPalette::Active, QPalette::WindowText);
    // The highlight marks a dropped-down or hot button where it reads on the button's colour.
    if (isEnabled() && (Down() || Hot()))
        return ReadableTextColor(Color(), sysColor(SysColor::MenuHighlight));
    return TCustomXPButton::GetTextColor();
}

void TCustomXPDropDownBtn::MouseDown(Qt::MouseButton button, QPoint pos) {
    TCustomXPButton::MouseDown(button, pos);
    // The press completes the click at once; the real release finds the
    // button no longer pressing and does nothing.
    if (button == Qt::LeftButton)
        MouseUp(Qt::LeftButton, pos);
}

void TCustomXPDropDownBtn::PaintButton(QPainter& painter) {
    if (!m_showButton)
        SetState(xbsUp);
    else if (Down())
        SetHot(true);
    TCustomXPButton::PaintButton(painter);
    if (m_showButton)
        DrawDropDownArrow(painter);
}

void TCustomXPDropDownBtn::DrawDropDownArrow(QPainter& painter) {
    const QColor color = GetTextColor();
    const TRect r = LayoutContent(TRect{0, 0, width(), height()});
    const QFontMetrics metrics(font());
    const int x = r.Left + (Caption().isEmpty() ? 0 : CaptionExtent().width()) + 2 * m_arrowSize;
    const int y = (height() + metrics.ascent() - 1) / 2 - m_arrowSize - 1;
    painter.save();
    painter.setPen(QPen(color, 1));
    painter.setBrush(color);
    painter.drawPolygon(QPolygon(
        {QPoint(x, y), QPoint(x + m_arrowSize, y + m_arrowSize), QPoint(x + 2 * m_arrowSize, y)}));
    painter.restore();
}

} // namespace rv::controls
