// SPDX-License-Identifier: GPL-3.0-or-later
// Runs with a device pixel ratio of 2 (the program's main sets the scale factor).

#include "high_density_path.h"
#include "icons/artwork.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

// Pixmaps keep their pixels premultiplied; the file's pixels take the same rounding to compare.
QImage premultiplied(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST(ArtworkHighDensityTest, IconTakesTheDoubleSizeFile) {
    ASSERT_EQ(qApp->devicePixelRatio(), 2.0);
    const QString paths[] = {rv::artwork::toolbarImagePath(9), rv::artwork::menuImagePath(0),
                             rv::artwork::apiTreeImagePath(20)};
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        const QIcon icon(path);
        const QPixmap dense = icon.pixmap(QSize(16, 16), 2.0);
        EXPECT_EQ(dense.size(), QSize(32, 32));
        EXPECT_EQ(premultiplied(dense.toImage()), premultiplied(QImage(highDensityPath(path))));
        const QPixmap normal = icon.pixmap(QSize(16, 16), 1.0);
        EXPECT_EQ(premultiplied(normal.toImage()), premultiplied(QImage(path)));
    }
}

} // namespace
