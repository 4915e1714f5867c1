// SPDX-License-Identifier: GPL-3.0-or-later
#include "high_density_path.h"
#include "icons/artwork.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <functional>
#include <gtest/gtest.h>

namespace {

using rv::artwork::apiTreeImagePath;
using rv::artwork::menuImagePath;
using rv::artwork::toolbarImagePath;

struct ImageList {
    const char* name;
    int count;
    std::function<QString(int)> path;
};

const ImageList kImageLists[] = {
    {"toolbar", rv::artwork::kToolbarImageCount, toolbarImagePath},
    {"menu", rv::artwork::kMenuImageCount, menuImagePath},
    {"apitree", rv::artwork::kApiTreeImageCount, apiTreeImagePath},
};

bool hasVisiblePixel(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) > 0)
                return true;
    return false;
}

void PrintTo(const ImageList& list, std::ostream* out) {
    *out << list.name;
}

class ImageListTest : public testing::TestWithParam<ImageList> {};

TEST_P(ImageListTest, EveryEntryHasAVisiblePictureAtBothDensities) {
    const ImageList& list = GetParam();
    for (int i = 0; i < list.count; ++i) {
        SCOPED_TRACE(list.path(i).toStdString());
        const QImage normal(list.path(i));
        const QImage dense(highDensityPath(list.path(i)));
        ASSERT_FALSE(normal.isNull());
        ASSERT_FALSE(dense.isNull());
        EXPECT_EQ(normal.size(), QSize(16, 16));
        EXPECT_EQ(dense.size(), QSize(32, 32));
        EXPECT_TRUE(hasVisiblePixel(normal));
        EXPECT_TRUE(hasVisiblePixel(dense));
    }
}

TEST_P(ImageListTest, EntriesAreDistinctPictures) {
    const ImageList& list = GetParam();
    QSet<QByteArray> seen;
    for (int i = 0; i < list.count; ++i) {
        const QImage image = QImage(list.path(i)).convertToFormat(QImage::Format_ARGB32);
        const QByteArray bytes(reinterpret_cast<const char*>(image.constBits()),
                               image.sizeInBytes());
        EXPECT_FALSE(seen.contains(bytes)) << list.path(i).toStdString();
        seen.insert(bytes);
    }
}

TEST_P(ImageListTest, PathsStopAtTheEndOfTheList) {
    const ImageList& list = GetParam();
    EXPECT_TRUE(list.path(-1).isEmpty());
    EXPECT_TRUE(list.path(list.count).isEmpty());
    EXPECT_FALSE(list.path(list.count - 1).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Artwork, ImageListTest, testing::ValuesIn(kImageLists),
                         [](const auto& info) { return std::string(info.param.name); });

// A masked image list keeps a pixel or drops it, and a picture added from a file takes the
// colour of its top-left pixel as the transparent one.
TEST(ArtworkTest, MenuImagesAreHardMaskedWithATransparentCorner) {
    for (int i = 0; i < rv::artwork::kMenuImageCount; ++i) {
        for (const QString& path : {menuImagePath(i), highDensityPath(menuImagePath(i))}) {
            SCOPED_TRACE(path.toStdString());
            const QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
            EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const int alpha = qAlpha(image.pixel(x, y));
                    ASSERT_TRUE(alpha == 0 || alpha == 255) << x << "," << y;
                }
        }
    }
}

TEST(ArtworkTest, ScalablePicturesRender) {
    for (const char* path : {":/icons/app/rvplgedit.svg", ":/icons/app/application-x-rvplg.svg"}) {
        SCOPED_TRACE(path);
        QSvgRenderer renderer{QString::fromLatin1(path)};
        ASSERT_TRUE(renderer.isValid());
        QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        EXPECT_TRUE(hasVisiblePixel(image));
    }
}

TEST(ArtworkTest, ApplicationIconHasEveryBitmapSize) {
    const QIcon icon = rv::artwork::applicationIcon();
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QImage image = icon.pixmap(QSize(size, size), 1.0).toImage();
        EXPECT_EQ(image.size(), QSize(size, size));
        EXPECT_TRUE(hasVisiblePixel(image)) << size;
    }
}

// The desktop files install these by name; each bitmap has the size its folder says.
TEST(ArtworkTest, DesktopIconThemeFilesAreComplete) {
    const QDir hicolor(QStringLiteral(RV_SOURCE_DIR "/resources/icons/hicolor"));
    for (const char* context : {"apps/com.corvell.rvplgedit", "mimetypes/application-x-rvplg"}) {
        EXPECT_TRUE(hicolor.exists(QStringLiteral("scalable/%1.svg").arg(context))) << context;
        for (int size : {16, 32, 48, 64, 128, 256}) {
            const QString path =
                hicolor.filePath(QStringLiteral("%1x%1/%2.png").arg(size).arg(context));
            EXPECT_EQ(QImage(path).size(), QSize(size, size)) << path.toStdString();
        }
    }
}

} // namespace
