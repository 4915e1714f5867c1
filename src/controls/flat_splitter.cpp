// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/flat_splitter.h"

#include "controls/colors.h"
#include "controls/rect.h"

#include <QPainter>

namespace rv::controls {

ThbSplitter::ThbSplitter(Qt::Orientation orientation, QWidget* parent)
    : QSplitter(orientation, parent) {}

void ThbSplitter::SetDrawGrip(bool value) {
    m_drawGrip = value;
    for (int i = 0; i < count(); ++i)
        handle(i)->update();
}

QSplitterHandle* ThbSplitter::createHandle() {
    return new ThbSplitterHandle(orientation(), this);
}

ThbSplitterHandle::ThbSplitterHandle(Qt::Orientation orientation, ThbSplitter* parent)
    : QSplitterHandle(orientation, parent) {}

void ThbSplitterHandle::paintEvent(QPaintEvent* event) {
    QSplitterHandle::paintEvent(event);
    const auto* owner = static_cast<const ThbSplitter*>(splitter());
    if (!owner->DrawGrip())
        return;
    QPainter painter(this);
    // A vertical splitter (widgets stacked) has handles lying across.
    PaintSplitterGrip(painter, size(), orientation() == Qt::Vertical);
}

void PaintSplitterGrip(QPainter& painter, QSize size, bool horizontalBar) {
    TRect r{0, 0, size.width(), size.height()};
    if (horizontalBar) {
        const int length = r.Width() < 200 ? r.Width() / 2 : 100;
        r.Right = r.Left + length;
        r.Offset((size.width() - r.Right) / 2, 0);
    } else {
        const int length = r.Height() < 200 ? r.Height() / 2 : 100;
        r.Bottom = r.Top + length;
        r.Offset(0, (size.height() - r.Bottom) / 2);
    }
    const QColor shadow = sysColor(SysColor::BtnShadow);
    painter.setPen(shadow);
    painter.setBrush(sysColor(SysColor::Window));
    painter.drawRect(QRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1));
    r.Inflate(-1, -1);
    for (int y = r.Top; y <= r.Bottom; ++y)
        for (int x = r.Left + ((y - r.Top) % 2 == 0 ? 1 : 0); x <= r.Right; x += 2)
            painter.fillRect(x, y, 1, 1, shadow);
}

} // namespace rv::controls
