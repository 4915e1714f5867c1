// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>

namespace rv::controls {

// A group box drawn with the edges in BevelEdges (all four at creation): in
// the classic form (themes not active) as lines at half the text height, a
// single shadow line when Flat; in the themed form as the style's group box
// frame when all four edges are wanted, else as shadow lines. The caption
// stands TextIndent pixels in and hides the line behind it.
class ThbGroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit ThbGroupBox(QWidget* parent = nullptr);
    explicit ThbGroupBox(const QString& title, QWidget* parent = nullptr);

    bool Flat() const { return m_flat; }
    void SetFlat(bool value);
    int TextIndent() const { return m_textIndent; }
    void SetTextIndent(int value);
    // TBevelEdge bits.
    unsigned BevelEdges() const { return m_bevelEdges; }
    void SetBevelEdges(unsigned value);
    bool Ctl3D() const { return m_ctl3D; }
    void SetCtl3D(bool value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintClassic(QPainter& painter);
    void PaintThemed(QPainter& painter);

    bool m_flat = true;
    int m_textIndent = 8;
    unsigned m_bevelEdges;
    bool m_ctl3D = true;
};

} // namespace rv::controls
