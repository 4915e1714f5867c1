// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/image_list.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace rv::controls {

ImageList::ImageList(int width, int height, QObject* parent)
    : QObject(parent), m_width(width), m_height(height) {}

int ImageList::Add(const QPixmap& picture) {
    m_images.append(
        picture.size() == QSize(m_width, m_height)
            ? picture
            : picture.scaled(m_width, m_height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    emit Changed();
    return Count() - 1;
}

int ImageList::AddMasked(const QImage& picture, const QColor& transparent) {
    return Add(MaskedPixmap(picture, transparent));
}

void ImageList::Clear() {
    if (m_images.isEmpty())
        return;
    m_images.clear();
    emit Changed();
}

QPixmap ImageList::Image(int index) const {
    return index >= 0 && index < Count() ? m_images[index] : QPixmap();
}

void ImageList::Draw(QPainter& painter, int x, int y, int index, bool enabled) const {
    if (index < 0 || index >= Count())
        return;
    if (enabled) {
        painter.drawPixmap(x, y, m_images[index]);
        return;
    }
    QStyleOption option;
    option.palette = QApplication::palette();
    painter.drawPixmap(
        x, y,
        QApplication::style()->generatedIconPixmap(QIcon::Disabled, m_images[index], &option));
}

QPixmap MaskedPixmap(const QImage& picture, const QColor& transparent) {
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = transparent.rgb() & 0xFFFFFF;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0xFFFFFF) == key)
                line[x] = 0;
    }
    return QPixmap::fromImage(image);
}

} // namespace rv::controls
