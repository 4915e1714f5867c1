// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/bitmap_file.h"
#include "document/image_list.h"
#include "document/image_list_stream.h"
#include "document/picture_image.h"
#include "test_support.h"

#include <QPainter>
#include <QtEndian>

using namespace rv;

namespace {

Picture pattern(int seed) {
    Picture picture(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            picture.setPixel(x, y,
                             (x + y + seed) % 5 == 0 ? argb(255, 0, 255)
                                                     : argb(x * 16, y * 16, seed * 40));
    return picture;
}

ImageList listOf(int count) {
    ImageList list;
    for (int i = 0; i < count; ++i)
        list.AddMasked(pattern(i), argb(255, 0, 255));
    return list;
}

quint16 word(const QByteArray& data, int offset) {
    return qFromLittleEndian<quint16>(data.constData() + offset);
}

} // namespace

TEST(ImageList, MaskedPicturesHaveTransparentPixels) {
    const ImageList list = listOf(1);
    EXPECT_EQ(list.Picture(0).pixel(0, 0), 0u);
    EXPECT_EQ(list.Picture(0).pixel(1, 0), argb(16, 0, 0));
    EXPECT_EQ(rv::test::errorOf([] {
                  ImageList l;
                  l.AddMasked(Picture(32, 32), 0);
              }),
              QStringLiteral("Invalid image size"));
}

TEST(ImageList, StreamHasTheDownLevelLayout) {
    const struct {
        int count;
        int capacity;
        int bitmapHeight;
    } cases[] = {{1, 4, 16}, {4, 4, 16}, {5, 8, 32}, {42, 44, 176}};
    for (const auto& c : cases) {
        const QByteArray data = listOf(c.count).StreamData();
        EXPECT_EQ(data.left(4), rv::test::hex("49 4C 01 01"));
        EXPECT_EQ(word(data, 4), c.count);
        EXPECT_EQ(word(data, 6), c.capacity);
        EXPECT_EQ(word(data, 8), 4);
        EXPECT_EQ(word(data, 10), 16);
        EXPECT_EQ(word(data, 12), 16);
        EXPECT_EQ(data.mid(14, 14), rv::test::hex("FF FF FF FF FF 10 FF FF FF FF FF FF FF FF"));
        const auto colour = readBitmapFile(QByteArrayView(data).sliced(28));
        ASSERT_TRUE(colour);
        EXPECT_EQ(colour->width, 64);
        EXPECT_EQ(colour->height, c.bitmapHeight);
        EXPECT_EQ(colour->bitCount, 32);
        const auto mask = readBitmapFile(QByteArrayView(data).sliced(28 + colour->byteSize));
        ASSERT_TRUE(mask);
        EXPECT_EQ(mask->bitCount, 1);
        EXPECT_EQ(data.size(), 28 + colour->byteSize + mask->byteSize + 22);
        EXPECT_EQ(data.right(22), QByteArray(22, '\0'));
    }
}

TEST(ImageList, StreamRoundTripsAndKeepsForeignBytes) {
    ImageList list = listOf(6);
    ImageList copy;
    copy.ReadStreamData(list.StreamData());
    EXPECT_TRUE(copy.SamePictures(list));

    // Bytes from another writer (here: the same pictures with a different trailer) are written
    // back as they came until a picture is edited.
    const QByteArray foreign = list.StreamData() + "extra";
    copy.ReadStreamData(foreign);
    EXPECT_EQ(copy.StreamData(), foreign);
    ImageList copied = copy;
    EXPECT_EQ(copied.StreamData(), foreign);
    copy.Move(0, 5);
    EXPECT_NE(copy.StreamData(), foreign);
    copy.Move(5, 0);
    EXPECT_TRUE(copy.SamePictures(list));
}

TEST(ImageList, ReadsOneTileWideAndOlderLayouts) {
    const ImageList list = listOf(3);
    // One picture per row, as newer writers lay them out.
    Picture column(16, 48);
    std::vector<bool> maskBits(16 * 48);
    for (int i = 0; i < 3; ++i)
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const Argb pixel = list.Picture(i).pixel(x, y);
                column.setPixel(x, 16 * i + y, pixel & 0xFFFFFF);
                maskBits[(16 * i + y) * 16 + x] = alphaOf(pixel) == 0;
            }
    const QByteArray colourFile = writeBitmapFile32(column);
    const QByteArray maskFile = writeBitmapFile1(16, 48, maskBits);
    QByteArray newer = list.StreamData().left(28);
    newer[2] = 0x00;
    newer[3] = 0x06;
    ImageList fromNewer;
    fromNewer.ReadStreamData(newer + colourFile + maskFile);
    EXPECT_TRUE(fromNewer.SamePictures(list));

    QByteArray older;
    older.resize(8);
    qToLittleEndian<qint32>(qint32(colourFile.size()), older.data());
    qToLittleEndian<qint32>(3, older.data() + 4);
    ImageList fromOlder;
    fromOlder.ReadStreamData(older + colourFile + maskFile);
    EXPECT_TRUE(fromOlder.SamePictures(list));
}

TEST(ImageList, UnreadableStreamsFail) {
    const QByteArray good = listOf(2).StreamData();
    const QByteArray cases[] = {
        QByteArray(),
        good.left(27),
        good.left(60),
        QByteArray(good).replace(2, 2, "\x02\x02"),                // unknown version
        QByteArray(good).replace(4, 2, QByteArray("\x10\x00", 2)), // more pictures than tiles
        QByteArray(good).replace(28, 2, "XX"),                     // no bitmap file
    };
    for (const QByteArray& data : cases) {
        ImageList list = listOf(1);
        EXPECT_EQ(rv::test::errorOf([&] { list.ReadStreamData(data); }),
                  QStringLiteral("Failed to read ImageList data from stream"));
        EXPECT_EQ(list.Count(), 0);
    }
}

TEST(ImageList, DrawKeepsTransparency) {
    const ImageList list = listOf(1);
    QImage canvas(16, 16, QImage::Format_RGB32);
    canvas.fill(qRgb(255, 0, 255));
    QPainter painter(&canvas);
    drawPicture(painter, 0, 0, list, 0);
    painter.end();
    EXPECT_EQ(canvas.pixel(0, 0), qRgb(255, 0, 255));
    EXPECT_EQ(canvas.pixel(1, 0), qRgb(16, 0, 0));
}

TEST(ImageList, DeleteMoveAndClear) {
    ImageList list = listOf(3);
    const Picture second = list.Picture(1);
    list.Delete(0);
    EXPECT_EQ(list.Picture(0), second);
    list.Move(0, 1);
    EXPECT_EQ(list.Picture(1), second);
    EXPECT_EQ(rv::test::errorOf([&] { list.Delete(5); }),
              QStringLiteral("Image index out of bounds"));
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

// A 32-bit stream without masks may hold partial alpha; the list holds what its own stream can
// hold (alpha below 128 transparent, the rest opaque), so JSON and files agree.
TEST(ImageList, PartialAlphaIsReadAsOpaqueOrTransparent) {
    Picture tiles(64, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 64; ++x)
            tiles.setPixel(x, y, argb(10, 20, 30, 255));
    tiles.setPixel(0, 0, argb(10, 20, 30, 128));
    tiles.setPixel(1, 0, argb(10, 20, 30, 127));
    QByteArray data = listOf(1).StreamData().left(28);
    data[18] = char(0xFE); // flags without the mask bit
    ImageList list;
    list.ReadStreamData(data + writeBitmapFile32(tiles));
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Picture(0).pixel(0, 0), argb(10, 20, 30, 255));
    EXPECT_EQ(list.Picture(0).pixel(1, 0), 0u);
    EXPECT_EQ(list.Picture(0).pixel(2, 0), argb(10, 20, 30, 255));

    ImageList rebuilt;
    rebuilt.Add(list.Picture(0));
    EXPECT_TRUE(rebuilt.SamePictures(list));
}
