// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/flat_edits.h"

#include "controls/colors.h"
#include "controls/edge_drawing.h"
#include "controls/kit_accessible.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace rv::controls {

ThbCheckBox::ThbCheckBox(QWidget* parent) : QCheckBox(parent) {}

ThbCheckBox::ThbCheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) {}

void ThbCheckBox::SetFlat(bool value) {
    if (value == m_flat)
        return;
    m_flat = value;
    update();
}

void ThbCheckBox::paintEvent(QPaintEvent* event) {
    if (!m_flat) {
        QCheckBox::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    QStyleOptionButton label = option;
    label.rect = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
    painter.drawControl(QStyle::CE_CheckBoxLabel, label);
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = style()->subElementRect(QStyle::SE_CheckBoxFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
    // The flat box: a shadow frame around a window-coloured well (button face
    // while pressed or disabled), with the check mark inside.
    const QRect box = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    const bool enabled = option.state & QStyle::State_Enabled;
    const bool sunken = option.state & QStyle::State_Sunken;
    painter.fillRect(box, sysColor(enabled && !sunken ? SysColor::Window : SysColor::BtnFace));
    painter.setPen(sysColor(SysColor::BtnShadow));
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    if (checkState() == Qt::Unchecked)
        return;
    const QColor mark = checkState() == Qt::PartiallyChecked || !enabled
                            ? sysColor(SysColor::BtnShadow)
                            : sysColor(SysColor::WindowText);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(mark, std::max(1.5, box.width() / 8.0)));
    const QRectF r = QRectF(box).adjusted(box.width() * 0.22, box.height() * 0.25,
                                          -box.width() * 0.22, -box.height() * 0.25);
    painter.drawPolyline(
        QPolygonF({QPointF(r.left(), r.center().y()),
                   QPointF(r.left() + r.width() * 0.38, r.bottom()), QPointF(r.right(), r.top())}));
}

ThbEdit::ThbEdit(QWidget* parent) : QLineEdit(parent) {
    EnsureKitAccessibility();
    ApplyFrame();
}

void ThbEdit::SetFlat(bool value) {
    if (value == m_flat)
        return;
    m_flat = value;
    ApplyFrame();
    update();
}

void ThbEdit::ApplyFrame() {
    setFrame(!m_flat);
    const int frame = m_flat ? 2 : 0;
    setContentsMargins(frame, frame, frame, frame);
}

void ThbEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (!m_flat)
        return;
    QPainter painter(this);
    TRect r = TRect::Of(rect());
    DrawEdge(painter, r, EDGE_BUMP, BF_RECT | BF_FLAT);
}

} // namespace rv::controls
