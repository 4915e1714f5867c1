// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/look_and_feel.h"
#include "controls/rect.h"
#include "controls/xp_drop_down_button.h"

#include <QWidget>

class QHBoxLayout;
class QPainter;

namespace rv::controls {

class TdxLookAndFeelHelper;
class ThbOutBar;

// The painters of the out bar (stateless, one constant instance each).
class ThbOutBarPainter {
public:
    virtual ~ThbOutBarPainter() = default;
    // Paints the whole client rectangle before the inner band goes over it.
    virtual void DrawBorder(const ThbOutBar& bar, QPainter& canvas, const TRect& rect) const;
    // Paints the inner band.
    virtual void DrawContent(const ThbOutBar& bar, QPainter& canvas, const TRect& rect) const;
    // The colour of the inner band, which the captions on the bar stand on.
    virtual QColor ContentColor(const ThbOutBar& bar) const;
    // Sets colour, family and style of the bar's font to the style font; the size stays. The
    // style's font colour gives way to black or white where it would not read on the band.
    virtual void ApplyFont(ThbOutBar& bar) const;
};

class ThbOutBarStandardPainter : public ThbOutBarPainter {
public:
    void DrawBorder(const ThbOutBar& bar, QPainter& canvas, const TRect& rect) const override;
};

class ThbOutBarFlatPainter : public ThbOutBarPainter {};

class ThbOutBarXPPainter : public ThbOutBarPainter {
public:
    void DrawBorder(const ThbOutBar& bar, QPainter& canvas, const TRect& rect) const override;
    QColor ContentColor(const ThbOutBar& bar) const override;
};

class ThbOutBarOffice11Painter : public ThbOutBarPainter {
public:
    void DrawBorder(const ThbOutBar& bar, QPainter& canvas, const TRect& rect) const override;
    void DrawContent(const ThbOutBar& bar, QPainter& canvas, const TRect& rect) const override;
    QColor ContentColor(const ThbOutBar& bar) const override;
    void ApplyFont(ThbOutBar& bar) const override;
};

// Where a child of the out bar sits: at the left end (in the order added) or
// at the right end (each new one left of the earlier ones).
enum TOutBarAlign { alLeft, alRight };

// A header strip: an inner band between an upper and a lower border band,
// drawn by the painter of its look. Its children are laid out in the inner
// band, inset by one pixel (the client area for children): add them with
// InsertControl. Color (the palette's Window role, button shadow at creation)
// fills the inner band; the bar's font and font colour (WindowText) reach the
// children that do not set their own.
class ThbOutBar : public QWidget {
    Q_OBJECT
public:
    explicit ThbOutBar(QWidget* parent = nullptr);

    int BorderTop() const { return m_borderTop; }
    void SetBorderTop(int value);
    int BorderBottom() const { return m_borderBottom; }
    void SetBorderBottom(int value);
    bool UseStyleFont() const { return m_useStyleFont; }
    void SetUseStyleFont(bool value);
    QColor Color() const;
    void SetColor(const QColor& value);

    TdxLookAndFeelHelper* LookAndFeelHelper() const { return m_lookAndFeelHelper; }
    void SetLookAndFeelHelper(const TdxLookAndFeelHelper& value);
    const ThbOutBarPainter& Painter() const { return *m_painter; }

    void InsertControl(QWidget* control, TOutBarAlign align = alLeft);
    // The area offered to the children.
    QRect ClientRectForChildren() const;
    // The height it is given (34 at creation) is the height it keeps in layouts.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void SelectPainter();
    void UpdateClientArea();

    int m_borderTop = 6;
    int m_borderBottom = 4;
    TdxLookAndFeelHelper* m_lookAndFeelHelper;
    const ThbOutBarPainter* m_painter;
    bool m_useStyleFont = false;
    QHBoxLayout* m_layout;
    int m_leftCount = 0;
};

// The drop-down button made to sit on the out bar: it draws from its image
// list only (no glyph), keeps group -1 with all up allowed, and always shows
// its caption when it has one. Its look comes from its own helper.
class ThbOutBarButton : public TCustomXPDropDownBtn {
    Q_OBJECT
public:
    explicit ThbOutBarButton(QWidget* parent = nullptr) : TCustomXPDropDownBtn(parent) {}

    using TCustomXPDropDownBtn::SetArrowSize;
    using TCustomXPDropDownBtn::SetShowButton;
};

const ThbOutBarPainter& OutBarPainterFor(TEffectiveStyle style);

} // namespace rv::controls
