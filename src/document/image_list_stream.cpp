// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/image_list_stream.h"

#include "document/bitmap_file.h"
#include "document/error.h"
#include "document/image_list.h"

#include <QtEndian>

#include <optional>

namespace rv {

namespace {

constexpr qsizetype kHeaderSize = 28;
constexpr quint16 kDownLevelVersion = 0x0101;
constexpr quint16 kMaskFlag = 0x0001;
constexpr quint16 kWrittenFlags = 0x10FF; // device-dependent colour, with mask
constexpr int kTilesPerRow = 4;
constexpr int kGrowth = 4;
constexpr qsizetype kTrailingZeros = 22;

[[noreturn]] void fail() {
    throw Error(QStringLiteral("EReadError"),
                QStringLiteral("Failed to read ImageList data from stream"));
}

template <typename T> T readLE(const QByteArray& data, qsizetype offset) {
    return qFromLittleEndian<T>(data.constData() + offset);
}

template <typename T> void appendLE(QByteArray& out, T value) {
    char bytes[sizeof(T)];
    qToLittleEndian(value, bytes);
    out.append(bytes, sizeof(T));
}

int tileCapacity(const RawBitmap& bitmap, int width, int height) {
    return (bitmap.width / width) * (bitmap.height / height);
}

bool maskBitSet(const RawBitmap& mask, int x, int y) {
    if (mask.bitCount == 1)
        return mask.value(x, y) != 0;
    return (mask.colour(x, y) & 0xFFFFFF) == 0xFFFFFF;
}

// Cuts `count` tiles of width by height out of the colour bitmap (and the mask, when there is
// one), left to right and top to bottom.
std::vector<Picture> cutTiles(const RawBitmap& colour, const std::optional<RawBitmap>& mask,
                              int count, int width, int height) {
    if (count < 0 || count > tileCapacity(colour, width, height))
        fail();
    if (mask && count > tileCapacity(*mask, width, height))
        fail();
    const int perRow = colour.width / width;
    bool hasAlpha = false;
    if (!mask && colour.bitCount == 32)
        for (int y = 0; y < colour.height && !hasAlpha; ++y)
            for (int x = 0; x < colour.width && !hasAlpha; ++x)
                hasAlpha = colour.alpha(x, y) != 0;

    std::vector<Picture> pictures;
    pictures.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        const int left = (i % perRow) * width;
        const int top = (i / perRow) * height;
        Picture picture(width, height);
        for (int y = 0; y < height; ++y) {
            Argb* line = picture.line(y);
            for (int x = 0; x < width; ++x) {
                const int sx = left + x, sy = top + y;
                const Argb rgb = colour.colour(sx, sy);
                if (mask)
                    line[x] = maskBitSet(*mask, sx, sy) ? 0 : (rgb | 0xFF000000);
                else if (hasAlpha) // a picture is opaque or transparent, as ImageList::Add makes it
                    line[x] = colour.alpha(sx, sy) < 128 ? 0 : (rgb | 0xFF000000);
                else
                    line[x] = rgb | 0xFF000000;
            }
        }
        pictures.push_back(std::move(picture));
    }
    return pictures;
}

ImageListPictures decodeCommonControlsStream(const QByteArray& data) {
    if (data.size() < kHeaderSize)
        fail();
    const auto version = readLE<quint16>(data, 2);
    if (version != kDownLevelVersion && (version & 0xFF00) != 0x0600)
        fail();
    const auto count = readLE<qint16>(data, 4);
    const auto width = readLE<qint16>(data, 10);
    const auto height = readLE<qint16>(data, 12);
    const auto flags = readLE<quint16>(data, 18);
    if (!ImageList::IsValidSize(width, height))
        fail();

    const QByteArrayView rest = QByteArrayView(data).sliced(kHeaderSize);
    const std::optional<RawBitmap> colour = readBitmapFile(rest);
    if (!colour)
        fail();
    std::optional<RawBitmap> mask;
    if (flags & kMaskFlag) {
        mask = readBitmapFile(rest.sliced(colour->byteSize));
        if (!mask)
            fail();
    }
    return {width, height, cutTiles(*colour, mask, count, width, height)};
}

ImageListPictures decodeOlderStream(const QByteArray& data, int width, int height) {
    if (data.size() < 8 || !ImageList::IsValidSize(width, height))
        fail();
    const auto size = readLE<qint32>(data, 0);
    const auto count = readLE<qint32>(data, 4);
    if (size < 0 || size > data.size() - 8)
        fail();
    const QByteArrayView view(data);
    const std::optional<RawBitmap> colour = readBitmapFile(view.sliced(8, size));
    const std::optional<RawBitmap> mask = readBitmapFile(view.sliced(8 + size));
    if (!colour || !mask)
        fail();
    return {width, height, cutTiles(*colour, mask, count, width, height)};
}

} // namespace

ImageListPictures decodeImageListStream(const QByteArray& data, int listWidth, int listHeight) {
    const bool commonControls = data.size() >= 8 && data[0] == 'I' && data[1] == 'L' &&
                                readLE<qint32>(data, 0) != readLE<qint32>(data, 4);
    return commonControls ? decodeCommonControlsStream(data)
                          : decodeOlderStream(data, listWidth, listHeight);
}

QByteArray encodeImageListStream(int width, int height, const std::vector<Picture>& pictures) {
    const int count = int(pictures.size());
    const int capacity = std::max(kGrowth, (count + kGrowth - 1) / kGrowth * kGrowth);
    const int rows = (capacity + kTilesPerRow - 1) / kTilesPerRow;
    const int bitmapWidth = kTilesPerRow * width;
    const int bitmapHeight = rows * height;

    // Colour tiles keep their colour with a zero alpha byte, as a device-dependent bitmap does;
    // transparency lives in the mask alone.
    Picture colour(bitmapWidth, bitmapHeight);
    std::vector<bool> mask(std::size_t(bitmapWidth) * bitmapHeight, false);
    for (int i = 0; i < count; ++i) {
        const int left = (i % kTilesPerRow) * width;
        const int top = (i / kTilesPerRow) * height;
        for (int y = 0; y < height; ++y) {
            const Argb* source = pictures[std::size_t(i)].line(y);
            Argb* target = colour.line(top + y) + left;
            for (int x = 0; x < width; ++x) {
                const bool transparent = alphaOf(source[x]) < 128;
                target[x] = transparent ? 0 : (source[x] & 0x00FFFFFF);
                mask[std::size_t(top + y) * bitmapWidth + left + x] = transparent;
            }
        }
    }

    QByteArray out;
    out.append("IL", 2);
    appendLE<quint16>(out, kDownLevelVersion);
    appendLE<quint16>(out, quint16(count));
    appendLE<quint16>(out, quint16(capacity));
    appendLE<quint16>(out, quint16(kGrowth));
    appendLE<quint16>(out, quint16(width));
    appendLE<quint16>(out, quint16(height));
    appendLE<quint32>(out, 0xFFFFFFFF); // no background colour
    appendLE<quint16>(out, kWrittenFlags);
    for (int overlay = 0; overlay < 4; ++overlay)
        appendLE<qint16>(out, -1);
    out.append(writeBitmapFile32(colour));
    out.append(writeBitmapFile1(bitmapWidth, bitmapHeight, mask));
    out.append(kTrailingZeros, '\0');
    return out;
}

} // namespace rv
