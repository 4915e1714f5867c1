// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/xp_button.h"

namespace rv::controls {

// A button with a drop-down arrow right of its caption. Every left press
// toggles Down and raises OnClick at once (group -1, all up allowed, no group
// partners); CloseUp releases it again. Without ShowButton it is disabled, yet
// drawn in the normal state and without arrow.
class TCustomXPDropDownBtn : public TCustomXPButton {
    Q_OBJECT
public:
    explicit TCustomXPDropDownBtn(QWidget* parent = nullptr);

    int ArrowSize() const { return m_arrowSize; }
    bool ShowButton() const { return m_showButton; }

    // If down: Down False, raise the click, then UpdateTracking.
    void CloseUp();

    TRect CalcButtonSize(TRect rect) const override;
    bool IsCaptionCentered() const override { return false; }
    bool IsImageCentered() const override { return false; }
    QColor GetTextColor() const override;

protected:
    void SetArrowSize(int value);
    void SetShowButton(bool value);

    void PaintButton(QPainter& painter) override;
    void UpdateExclusive() override {}
    void XPButtonPressed(int, TCustomXPButton*) override {}
    void MouseDown(Qt::MouseButton button, QPoint pos) override;

private:
    void DrawDropDownArrow(QPainter& painter);

    int m_arrowSize = 2;
    bool m_showButton = false;
};

} // namespace rv::controls
