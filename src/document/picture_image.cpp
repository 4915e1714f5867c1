// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/picture_image.h"

#include <QPainter>

#include <algorithm>

namespace rv {

QImage imageOf(const Picture& picture) {
    QImage image(picture.width(), picture.height(), QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y)
        std::copy_n(picture.line(y), picture.width(), reinterpret_cast<QRgb*>(image.scanLine(y)));
    return image;
}

Picture pictureOf(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    Picture picture(argb.width(), argb.height());
    for (int y = 0; y < argb.height(); ++y)
        std::copy_n(reinterpret_cast<const QRgb*>(argb.constScanLine(y)), argb.width(),
                    picture.line(y));
    return picture;
}

void drawPicture(QPainter& painter, int x, int y, const ImageList& list, int index) {
    if (index >= 0 && index < list.Count())
        painter.drawImage(x, y, imageOf(list.Picture(index)));
}

} // namespace rv
