// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The item panel's picture: the preview of the current item's menu image and the arrows that
// change its number.

#include <QWidget>

namespace rv {
class ImageList;
}

namespace rv::app {

class ImagePreview : public QWidget {
    Q_OBJECT
public:
    ImagePreview(const ImageList& images, QWidget* parent = nullptr);

    // What to show: nothing without an item; "(No Image)" for a number outside the list.
    void SetImage(bool hasItem, int index);
    // Whether a picture shows (not "(No Image)", not empty).
    bool ShowsPicture() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const ImageList& m_images;
    bool m_hasItem = false;
    int m_index = -1;
};

// Up and down arrows over a number from Minimum to Maximum; Click follows every change the
// user makes (arrow clicks, the Up and Down keys).
class UpDownArrows : public QWidget {
    Q_OBJECT
public:
    explicit UpDownArrows(QWidget* parent = nullptr);

    int Position() const { return m_position; }
    // Clamped to the range; no Click.
    void SetPosition(int value);
    int Minimum() const { return m_minimum; }
    int Maximum() const { return m_maximum; }
    void SetRange(int minimum, int maximum);
    // As a click on an arrow: one step up (+1) or down (-1) within the range.
    void Step(int steps);

signals:
    void Click(int position);

protected:
    // The focus shows as a frame in the highlight colour around the arrows.
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int m_position = 0;
    int m_minimum = 0;
    int m_maximum = 0;
};

} // namespace rv::app
