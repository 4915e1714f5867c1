// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QObject>
#include <QPixmap>
#include <QVector>

class QPainter;

namespace rv::controls {

// A list of pictures of one size, drawn by index: what the kit's buttons take
// their images from. Changed() tells the controls that show it to re-size and
// repaint; its destruction (QObject::destroyed) makes them drop it.
class ImageList : public QObject {
    Q_OBJECT
public:
    ImageList(int width, int height, QObject* parent = nullptr);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int Count() const { return static_cast<int>(m_images.size()); }

    // Adds a picture (scaled to the list's size when it differs) and answers its index.
    int Add(const QPixmap& picture);
    // Adds a picture in which every pixel of the colour transparent becomes transparent.
    int AddMasked(const QImage& picture, const QColor& transparent);
    void Clear();

    QPixmap Image(int index) const;
    // Draws entry index at x, y; disabled in the style's own disabled rendering.
    // An index outside the list draws nothing.
    void Draw(QPainter& painter, int x, int y, int index, bool enabled = true) const;

signals:
    void Changed();

private:
    int m_width;
    int m_height;
    QVector<QPixmap> m_images;
};

// A copy of picture whose pixels of the given colour are transparent.
QPixmap MaskedPixmap(const QImage& picture, const QColor& transparent);

} // namespace rv::controls
