// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A panel with a caption bar: the caption at the left and one button at the right, which is a
// plain close button or a push pin. Below the bar the panel shows its body. The border width
// and bevel follow the panel's mode (flush while docked, a raised frame while it drops down).

#include <QFrame>

class QLabel;
class QToolButton;
class QVBoxLayout;

namespace rv::app {

class HeaderPanel : public QFrame {
    Q_OBJECT
public:
    explicit HeaderPanel(QWidget* parent = nullptr);

    QString Caption() const;
    void SetCaption(const QString& caption);
    // The hint of the push pin.
    void SetPinHint(const QString& hint);
    // The right button as a push pin (true) or a standard close button (false).
    bool RightButtonPin() const { return m_pin; }
    void SetRightButtonPin(bool pin);
    QToolButton* RightButton() const { return m_rightButton; }
    // A border of the given width, raised or lowered.
    void SetBorderWidth(int width, bool raised);
    int BorderWidth() const { return m_borderWidth; }
    void SetBody(QWidget* body);

signals:
    void RightButtonClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    QColor CaptionColour() const;
    void UpdateCaptionColour();

    QWidget* m_bar;
    QLabel* m_caption;
    QToolButton* m_rightButton;
    QVBoxLayout* m_layout;
    QString m_pinHint;
    bool m_pin = false;
    int m_borderWidth = 0;
};

} // namespace rv::app
