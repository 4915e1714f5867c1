// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/look_and_feel.h"
#include "controls/rect.h"

class QPainter;

namespace rv::controls {

class TCustomXPButton;

// The painters of the XP button family. They are stateless: one constant
// instance of each class exists, and selecting a look only picks a reference.
// Down means the state xbsDown or xbsExclusive, Enabled a state other than
// xbsDisabled.
class TXPButtonPainter {
public:
    virtual ~TXPButtonPainter() = default;
    // Hot is true only when the button is hot and not being pressed.
    virtual void DrawImage(const TCustomXPButton& button, QPainter& canvas, int x, int y, bool down,
                           bool enabled, bool hot) const;
    virtual void DrawBackground(const TCustomXPButton& button, QPainter& canvas, const TRect& rect,
                                bool down, bool enabled, bool transparent, bool hot) const;
};

class TXPButtonStandardPainter : public TXPButtonPainter {
public:
    void DrawImage(const TCustomXPButton& button, QPainter& canvas, int x, int y, bool down,
                   bool enabled, bool hot) const override;
    void DrawBackground(const TCustomXPButton& button, QPainter& canvas, const TRect& rect,
                        bool down, bool enabled, bool transparent, bool hot) const override;
};

class TXPButtonFlatPainter : public TXPButtonPainter {
public:
    void DrawImage(const TCustomXPButton& button, QPainter& canvas, int x, int y, bool down,
                   bool enabled, bool hot) const override;
    void DrawBackground(const TCustomXPButton& button, QPainter& canvas, const TRect& rect,
                        bool down, bool enabled, bool transparent, bool hot) const override;
};

// Draws the style's tool button (the toolbar theme's button part).
class TXPButtonXPPainter : public TXPButtonStandardPainter {
public:
    void DrawBackground(const TCustomXPButton& button, QPainter& canvas, const TRect& rect,
                        bool down, bool enabled, bool transparent, bool hot) const override;
};

class TXPButtonOffice11Painter : public TXPButtonPainter {
public:
    void DrawImage(const TCustomXPButton& button, QPainter& canvas, int x, int y, bool down,
                   bool enabled, bool hot) const override;
    void DrawBackground(const TCustomXPButton& button, QPainter& canvas, const TRect& rect,
                        bool down, bool enabled, bool transparent, bool hot) const override;
};

// The painter for a look: XP falls back to the standard painter while themes
// are not active.
const TXPButtonPainter& XPButtonPainterFor(TEffectiveStyle style);

// The process-wide cache of the three flat colours. Every painter selection
// clears it; the flat painter loads it from the application's first toolbar
// manager (or the button colours when there is none) when it is clear.
void ClearFlatColorCache();
bool FlatColorCacheLoaded();

// A vertical gradient over rect from top to bottom (a solid fill when equal).
void FillVerticalGradient(QPainter& canvas, const TRect& rect, const QColor& top,
                          const QColor& bottom);

} // namespace rv::controls
