// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/picture_files.h"

#include "document/muted_stderr.h"

#include "document/error.h"
#include "document/image_list.h"
#include "document/picture_image.h"

#include <QImageReader>
#include <QPainter>
#include <QSaveFile>

namespace rv::app {

namespace {

constexpr QRgb kExportBackground = qRgb(255, 0, 255); // clFuchsia

} // namespace

QString PictureOpenFilter() {
    QStringList patterns;
    QStringList entries;
    for (const QByteArray& format : QImageReader::supportedImageFormats()) {
        const QString suffix = QString::fromLatin1(format).toLower();
        patterns << QStringLiteral("*.") + suffix;
        entries << QStringLiteral("%1 (*.%2)|*.%2").arg(suffix.toUpper(), suffix);
    }
    entries.prepend(QStringLiteral("All pictures|") + patterns.join(u';'));
    return entries.join(u'|');
}

void AddPictureFile(ImageList& images, const QString& path) {
    QImageReader reader(path);
    QImage picture;
    {
        const StandardErrorMuted muted; // the error box says what went wrong
        picture = reader.read();
    }
    if (picture.isNull())
        throw Error(QStringLiteral("EInvalidGraphic"), reader.errorString());
    if (picture.width() != 16 || picture.height() != 16)
        throw Error(QStringLiteral("EInvalidOperation"),
                    QStringLiteral("Invalide image size.  Must be 16 by 16."));
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    // A picture whose top-left pixel is transparent keeps its own transparency; any other one
    // is keyed on its top-left pixel's colour.
    if (qAlpha(picture.pixel(0, 0)) < 128) {
        images.Add(pictureOf(picture));
        return;
    }
    // As a bitmap: drawn over white, so half-transparent pixels keep their look.
    QImage bitmap(picture.size(), QImage::Format_ARGB32);
    bitmap.fill(Qt::white);
    QPainter(&bitmap).drawImage(0, 0, picture);
    images.AddMasked(pictureOf(bitmap), bitmap.pixel(0, 0));
}

void ExportPictureFile(const ImageList& images, int index, const QString& path) {
    QImage bitmap(images.Width(), images.Height(), QImage::Format_RGB32);
    bitmap.fill(kExportBackground);
    {
        QPainter painter(&bitmap);
        drawPicture(painter, 0, 0, images, index);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !bitmap.save(&file, "BMP") || !file.commit())
        throw Error(QStringLiteral("EFCreateError"),
                    QStringLiteral("Cannot create file \"%1\". %2").arg(path, file.errorString()));
}

} // namespace rv::app
