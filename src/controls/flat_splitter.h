// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSplitter>
#include <QSplitterHandle>

namespace rv::controls {

// A splitter whose handles carry a dotted grip while DrawGrip is on: a framed
// strip centred along the handle, 100 pixels long (half the handle's length
// when that is below 200), with a checkerboard of shadow dots inside.
class ThbSplitter : public QSplitter {
    Q_OBJECT
public:
    explicit ThbSplitter(Qt::Orientation orientation, QWidget* parent = nullptr);

    bool DrawGrip() const { return m_drawGrip; }
    void SetDrawGrip(bool value);

protected:
    QSplitterHandle* createHandle() override;

private:
    bool m_drawGrip = true;
};

class ThbSplitterHandle : public QSplitterHandle {
    Q_OBJECT
public:
    ThbSplitterHandle(Qt::Orientation orientation, ThbSplitter* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Paints the grip into a handle area of the given size: horizontalBar for a
// handle that lies across (between widgets stacked top to bottom).
void PaintSplitterGrip(QPainter& painter, QSize size, bool horizontalBar);

} // namespace rv::controls
