// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Uncompressed Windows bitmap files, as image-list streams carry them.

#include "document/picture.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>
#include <vector>

namespace rv {

// A bitmap file as stored, viewed in place (the input must outlive it): raw pixel values are
// palette indexes up to 8 bits per pixel and packed BGR(A) values above; y counts rows from the
// top of the picture.
struct RawBitmap {
    int width = 0;
    int height = 0;
    int bitCount = 0;
    bool topDown = false;
    std::vector<Argb> palette;
    QByteArrayView pixels;
    qsizetype stride = 0;
    qsizetype byteSize = 0; // bytes of the file taken from the input

    quint32 value(int x, int y) const;
    // The colour of a pixel, opaque; the alpha byte of 32-bit pixels is left to the caller.
    Argb colour(int x, int y) const;
    int alpha(int x, int y) const { return bitCount == 32 ? int(value(x, y) >> 24) : 255; }
};

// Reads a bitmap file from the start of the data: a 14-byte file header ("BM"), an information
// header of at least 40 bytes, the palette, then the pixel rows. The size field of the file
// header is not trusted. Nothing is allocated before the pixel data is known to be there.
std::optional<RawBitmap> readBitmapFile(QByteArrayView data);

// A 32-bit bitmap file of a picture whose alpha bytes are written as given.
QByteArray writeBitmapFile32(const Picture& picture);
// A 1-bit bitmap file with the palette black, white; a set bit is a true value.
QByteArray writeBitmapFile1(int width, int height, const std::vector<bool>& bits);

} // namespace rv
