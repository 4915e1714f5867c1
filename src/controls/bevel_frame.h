// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/rect.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QPainter>
#include <algorithm>

namespace rv::controls {

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
enum TBevelKind { bkNone, bkTile, bkSoft, bkFlat };
enum TBevelEdge : unsigned { beLeft = 1, beTop = 2, beRight = 4, beBottom = 8 };
constexpr unsigned beAll = beLeft | beTop | beRight | beBottom;
enum TBorderStyle { bsNone, bsSingle };

// The frame of a windowed control around its client area, from outside in:
// the border (a sunken 3-D edge, or a one-pixel line without Ctl3D), the bevel
// (edges named in BevelEdges, in the bevel kind's manner), then BorderWidth.
struct TBevelFrame {
    TBevelCut BevelInner = bvRaised;
    TBevelCut BevelOuter = bvLowered;
    TBevelKind BevelKind = bkNone;
    int BevelWidth = 1;
    unsigned BevelEdges = beAll;
    TBorderStyle BorderStyle = bsSingle;
    int BorderWidth = 0;
    bool Ctl3D = true;

    int BorderSize() const;
    int BevelSize() const;
    // The width kept free on each side of the client area.
    int Width() const { return BorderSize() + BevelSize() + BorderWidth; }
    void Paint(QPainter& painter, const TRect& windowRect, const QColor& fill) const;
};

// A scroll area (memo, list box) framed by a TBevelFrame, with Flat standing
// for "flat bevel and no border". The scroll bars lie inside the frame, so the
// bevel goes around them too. One width serves all four sides: a side left out
// of BevelEdges keeps its space, filled with the control's base colour.
template <class Base> class TBevelledScrollArea : public Base {
public:
    explicit TBevelledScrollArea(QWidget* parent = nullptr) : Base(parent) {
        m_frame.BevelKind = bkFlat;
        m_frame.BorderStyle = bsNone;
        ApplyFrame();
    }

    bool Flat() const { return m_flat; }
    // True: flat bevel and no border; False: no bevel and a single border.
    void SetFlat(bool value) {
        if (value == m_flat)
            return;
        m_flat = value;
        m_frame.BevelKind = value ? bkFlat : bkNone;
        m_frame.BorderStyle = value ? bsNone : bsSingle;
        ApplyFrame();
    }

    const TBevelFrame& Frame() const { return m_frame; }
    TBevelKind BevelKind() const { return m_frame.BevelKind; }
    void SetBevelKind(TBevelKind value) { Change(m_frame.BevelKind, value); }
    TBevelCut BevelInner() const { return m_frame.BevelInner; }
    void SetBevelInner(TBevelCut value) { Change(m_frame.BevelInner, value); }
    TBevelCut BevelOuter() const { return m_frame.BevelOuter; }
    void SetBevelOuter(TBevelCut value) { Change(m_frame.BevelOuter, value); }
    int BevelWidth() const { return m_frame.BevelWidth; }
    void SetBevelWidth(int value) { Change(m_frame.BevelWidth, std::max(1, value)); }
    unsigned BevelEdges() const { return m_frame.BevelEdges; }
    void SetBevelEdges(unsigned value) { Change(m_frame.BevelEdges, value & beAll); }
    TBorderStyle BorderStyle() const { return m_frame.BorderStyle; }
    void SetBorderStyle(TBorderStyle value) { Change(m_frame.BorderStyle, value); }
    int BorderWidth() const { return m_frame.BorderWidth; }
    void SetBorderWidth(int value) { Change(m_frame.BorderWidth, std::max(0, value)); }
    bool Ctl3D() const { return m_frame.Ctl3D; }
    void SetCtl3D(bool value) { Change(m_frame.Ctl3D, value); }

protected:
    bool event(QEvent* event) override {
        const bool result = Base::event(event);
        if (event->type() == QEvent::Paint) {
            // Over the plain frame that the base class drew.
            QPainter painter(this);
            m_frame.Paint(painter, TRect::Of(this->rect()),
                          this->palette().color(this->backgroundRole()));
        }
        return result;
    }

private:
    template <class T> void Change(T& field, T value) {
        if (field == value)
            return;
        field = value;
        ApplyFrame();
    }

    // The border change notification: Flat follows the frame.
    void ApplyFrame() {
        m_flat = m_frame.BevelKind == bkFlat && m_frame.BorderStyle == bsNone;
        this->setFrameStyle(m_frame.Width() > 0 ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
        this->setLineWidth(m_frame.Width());
        this->update();
    }

    TBevelFrame m_frame;
    bool m_flat = true;
};

} // namespace rv::controls
