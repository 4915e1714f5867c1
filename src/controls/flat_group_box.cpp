// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/flat_group_box.h"

#include "controls/bevel_frame.h"
#include "controls/colors.h"
#include "controls/edge_drawing.h"
#include "controls/look_and_feel.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace rv::controls {

ThbGroupBox::ThbGroupBox(QWidget* parent) : QGroupBox(parent), m_bevelEdges(beAll) {}

ThbGroupBox::ThbGroupBox(const QString& title, QWidget* parent)
    : QGroupBox(title, parent), m_bevelEdges(beAll) {}

void ThbGroupBox::SetFlat(bool value) {
    if (value == m_flat)
        return;
    m_flat = value;
    update();
}

void ThbGroupBox::SetTextIndent(int value) {
    if (value == m_textIndent || value < 0)
        return;
    m_textIndent = value;
    update();
}

void ThbGroupBox::SetCtl3D(bool value) {
    m_ctl3D = value;
    update();
}

void ThbGroupBox::SetBevelEdges(unsigned value) {
    m_bevelEdges = value & beAll;
    update();
}

void ThbGroupBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    if (ThemesActive())
        PaintThemed(painter);
    else
        PaintClassic(painter);
}

void ThbGroupBox::PaintClassic(QPainter& painter) {
    const int h = fontMetrics().height();
    TRect r{0, h / 2 - 1, width(), height()};
    if (m_flat) {
        painter.setPen(sysColor(SysColor::BtnShadow));
        DrawRectSides(painter, r, m_bevelEdges);
    } else if (m_ctl3D) {
        // A highlight frame one pixel down and right under a shadow frame.
        ++r.Left;
        ++r.Top;
        painter.setPen(sysColor(SysColor::BtnHighlight));
        DrawRectSides(painter, r, m_bevelEdges);
        r.Offset(-1, -1);
        painter.setPen(sysColor(SysColor::BtnShadow));
        DrawRectSides(painter, r, m_bevelEdges);
    } else {
        painter.setPen(sysColor(SysColor::WindowFrame));
        DrawRectSides(painter, r, m_bevelEdges);
    }
    if (title().isEmpty())
        return;
    const int textWidth = fontMetrics().size(Qt::TextShowMnemonic, title()).width();
    const int left =
        layoutDirection() == Qt::RightToLeft ? r.Right - textWidth - m_textIndent : m_textIndent;
    const QRect caption(left, 0, textWidth, h);
    painter.fillRect(caption, palette().color(QPalette::Window));
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(caption, Qt::TextSingleLine | Qt::TextShowMnemonic, title());
}

void ThbGroupBox::PaintThemed(QPainter& painter) {
    QRect caption;
    if (!title().isEmpty()) {
        const QSize extent = fontMetrics().size(Qt::TextShowMnemonic, title());
        const int left = layoutDirection() == Qt::RightToLeft
                             ? width() - m_textIndent - extent.width()
                             : m_textIndent;
        caption = QRect(QPoint(left, 0), extent);
    }
    const TRect outer{0, caption.height() / 2, width(), height()};
    painter.save();
    painter.setClipRegion(QRegion(rect()).subtracted(caption));
    if (m_bevelEdges == beAll) {
        // The style's plain frame: its group box frame cannot be placed at a
        // given rectangle in every style (some move it below the title).
        QStyleOptionFrame option;
        option.initFrom(this);
        option.rect = outer.ToQRect();
        option.lineWidth = 1;
        option.frameShape = QFrame::StyledPanel;
        option.state |= QStyle::State_Sunken;
        style()->drawPrimitive(QStyle::PE_Frame, &option, &painter, this);
    } else {
        painter.setPen(sysColor(SysColor::BtnShadow));
        DrawRectSides(painter, outer, m_bevelEdges);
    }
    painter.restore();
    if (!caption.isNull())
        style()->drawItemText(&painter, caption, Qt::AlignLeft | Qt::TextShowMnemonic, palette(),
                              isEnabled(), title(), QPalette::WindowText);
}

} // namespace rv::controls
