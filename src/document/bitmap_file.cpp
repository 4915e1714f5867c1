// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/bitmap_file.h"

#include <QtEndian>

namespace rv {

namespace {

constexpr qsizetype kFileHeaderSize = 14;
constexpr qsizetype kInfoHeaderSize = 40;
constexpr int kMaxDimension = 32768;

template <typename T> T readLE(QByteArrayView data, qsizetype offset) {
    return qFromLittleEndian<T>(data.data() + offset);
}

template <typename T> void appendLE(QByteArray& out, T value) {
    char bytes[sizeof(T)];
    qToLittleEndian(value, bytes);
    out.append(bytes, sizeof(T));
}

qsizetype rowStride(int width, int bitCount) {
    return ((qsizetype(width) * bitCount + 31) / 32) * 4;
}

void appendHeaders(QByteArray& out, int width, int height, int bitCount, int paletteEntries) {
    const qsizetype offBits = kFileHeaderSize + kInfoHeaderSize + 4 * paletteEntries;
    const qsizetype imageSize = rowStride(width, bitCount) * height;
    out.append("BM", 2);
    appendLE<quint32>(out, quint32(offBits + imageSize));
    appendLE<quint32>(out, 0);
    appendLE<quint32>(out, quint32(offBits));
    appendLE<quint32>(out, kInfoHeaderSize);
    appendLE<qint32>(out, width);
    appendLE<qint32>(out, height);
    appendLE<quint16>(out, 1);
    appendLE<quint16>(out, quint16(bitCount));
    appendLE<quint32>(out, 0); // no compression
    appendLE<quint32>(out, quint32(imageSize));
    appendLE<qint32>(out, 0);
    appendLE<qint32>(out, 0);
    appendLE<quint32>(out, 0);
    appendLE<quint32>(out, 0);
}

quint32 readPixelValue(const uchar* row, int x, int bitCount) {
    switch (bitCount) {
    case 1:
        return (row[x / 8] >> (7 - x % 8)) & 1;
    case 4:
        return (row[x / 2] >> (x % 2 ? 0 : 4)) & 0xF;
    case 8:
        return row[x];
    case 16:
        return qFromLittleEndian<quint16>(row + 2 * x);
    case 24:
        return quint32(row[3 * x]) | quint32(row[3 * x + 1]) << 8 | quint32(row[3 * x + 2]) << 16;
    default:
        return qFromLittleEndian<quint32>(row + 4 * x);
    }
}

} // namespace

quint32 RawBitmap::value(int x, int y) const {
    const int storedRow = topDown ? y : height - 1 - y;
    return readPixelValue(reinterpret_cast<const uchar*>(pixels.data() + storedRow * stride), x,
                          bitCount);
}

Argb RawBitmap::colour(int x, int y) const {
    const quint32 v = value(x, y);
    if (bitCount <= 8)
        return v < palette.size() ? palette[v] : argb(0, 0, 0);
    if (bitCount == 16) { // 5-5-5
        const auto scale = [](quint32 c) { return int((c << 3) | (c >> 2)); };
        return argb(scale((v >> 10) & 0x1F), scale((v >> 5) & 0x1F), scale(v & 0x1F));
    }
    return argb(int((v >> 16) & 0xFF), int((v >> 8) & 0xFF), int(v & 0xFF));
}

std::optional<RawBitmap> readBitmapFile(QByteArrayView data) {
    if (data.size() < kFileHeaderSize + kInfoHeaderSize || data[0] != 'B' || data[1] != 'M')
        return std::nullopt;
    const auto infoSize = readLE<quint32>(data, kFileHeaderSize);
    const auto width = readLE<qint32>(data, kFileHeaderSize + 4);
    const auto rawHeight = readLE<qint32>(data, kFileHeaderSize + 8);
    const auto bitCount = readLE<quint16>(data, kFileHeaderSize + 14);
    const auto compression = readLE<quint32>(data, kFileHeaderSize + 16);
    const auto coloursUsed = readLE<quint32>(data, kFileHeaderSize + 32);
    const bool knownDepth = bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 ||
                            bitCount == 24 || bitCount == 32;
    if (infoSize < kInfoHeaderSize || infoSize > quint32(data.size()) || !knownDepth ||
        compression != 0 || width <= 0 || width > kMaxDimension || rawHeight == 0 ||
        rawHeight < -kMaxDimension || rawHeight > kMaxDimension)
        return std::nullopt;

    RawBitmap bitmap;
    bitmap.width = width;
    bitmap.height = rawHeight < 0 ? -rawHeight : rawHeight;
    bitmap.bitCount = bitCount;
    qsizetype pos = kFileHeaderSize + infoSize;
    if (bitCount <= 8) {
        const quint32 entries = coloursUsed ? coloursUsed : (1u << bitCount);
        if (entries > 256 || qsizetype(entries) * 4 > data.size() - pos)
            return std::nullopt;
        for (quint32 i = 0; i < entries; ++i, pos += 4)
            bitmap.palette.push_back(
                argb(uchar(data[pos + 2]), uchar(data[pos + 1]), uchar(data[pos])));
    }
    bitmap.topDown = rawHeight < 0;
    bitmap.stride = rowStride(width, bitCount);
    if (bitmap.stride * bitmap.height > data.size() - pos)
        return std::nullopt;
    bitmap.pixels = data.sliced(pos, bitmap.stride * bitmap.height);
    bitmap.byteSize = pos + bitmap.pixels.size();
    return bitmap;
}

QByteArray writeBitmapFile32(const Picture& picture) {
    QByteArray out;
    appendHeaders(out, picture.width(), picture.height(), 32, 0);
    for (int y = picture.height() - 1; y >= 0; --y) {
        const Argb* line = picture.line(y);
        for (int x = 0; x < picture.width(); ++x)
            appendLE<quint32>(out, line[x]);
    }
    return out;
}

QByteArray writeBitmapFile1(int width, int height, const std::vector<bool>& bits) {
    QByteArray out;
    appendHeaders(out, width, height, 1, 2);
    appendLE<quint32>(out, 0x00000000);
    appendLE<quint32>(out, 0x00FFFFFF);
    const qsizetype stride = rowStride(width, 1);
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(stride, '\0');
        for (int x = 0; x < width; ++x)
            if (bits[std::size_t(y) * width + x])
                row[x / 8] = char(uchar(row[x / 8]) | (0x80 >> (x % 8)));
        out.append(row);
    }
    return out;
}

} // namespace rv
