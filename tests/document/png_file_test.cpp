// SPDX-License-Identifier: GPL-3.0-or-later
// PNG files of pictures: every form of PNG that Qt's image reader takes gives the pixels it
// gives (so that a JSON file that built before builds the same), damaged files give nothing, and
// a picture is always written to the same bytes.

#include "document/picture_image.h"
#include "document/png_file.h"
#include "test_support.h"

#include <QImage>
#include <QtEndian>

#include <png.h>

#include <vector>

using namespace rv;

namespace {

struct PngForm {
    const char* name;
    int colourType;
    int bitDepth;
    bool interlaced = false;
    bool transparentColour = false; // a tRNS chunk
};

int channelsOf(int colourType) {
    switch (colourType) {
    case PNG_COLOR_TYPE_GRAY_ALPHA:
        return 2;
    case PNG_COLOR_TYPE_RGB:
        return 3;
    case PNG_COLOR_TYPE_RGB_ALPHA:
        return 4;
    default:
        return 1;
    }
}

// A sample of the picture: every value the depth allows turns up across the picture.
unsigned sampleAt(int x, int y, int channel, int bitDepth) {
    const unsigned max = (1u << bitDepth) - 1;
    return (unsigned(x * 37 + y * 101 + channel * 59) * 2654435761u >> 7) % (max + 1);
}

// Rows packed as PNG stores them: big-endian 16-bit samples, small samples from the high bit.
std::vector<png_byte> packedRow(int y, int width, int channels, int bitDepth) {
    std::vector<png_byte> row(std::size_t((width * channels * bitDepth + 7) / 8));
    int bit = 0;
    for (int x = 0; x < width; ++x)
        for (int c = 0; c < channels; ++c, bit += bitDepth) {
            const unsigned value = sampleAt(x, y, c, bitDepth);
            if (bitDepth == 16) {
                row[std::size_t(bit / 8)] = png_byte(value >> 8);
                row[std::size_t(bit / 8 + 1)] = png_byte(value);
            } else {
                row[std::size_t(bit / 8)] |= png_byte(value << (8 - bitDepth - bit % 8));
            }
        }
    return row;
}

void appendTo(png_structp png, png_bytep data, png_size_t size) {
    static_cast<QByteArray*>(png_get_io_ptr(png))
        ->append(reinterpret_cast<char*>(data), qsizetype(size));
}

// A PNG file of a picture of that form, 13 by 11 pixels. (A libpng error aborts the test: with
// no jump buffer set, libpng aborts.)
QByteArray pngOf(const PngForm& form) {
    constexpr int width = 13, height = 11;
    QByteArray out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, appendTo, nullptr);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), form.bitDepth, form.colourType,
                 form.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    const int entries = 1 << std::min(form.bitDepth, 8);
    std::vector<png_color> palette;
    std::vector<png_byte> paletteAlpha;
    for (int i = 0; i < entries; ++i) {
        palette.push_back({png_byte(i * 7), png_byte(255 - i), png_byte(i * 31)});
        paletteAlpha.push_back(png_byte(i * 53));
    }
    if (form.colourType == PNG_COLOR_TYPE_PALETTE)
        png_set_PLTE(png, info, palette.data(), entries);
    if (form.transparentColour) {
        png_color_16 colour{0, png_uint_16(sampleAt(0, 0, 0, form.bitDepth)),
                            png_uint_16(sampleAt(0, 0, 1, form.bitDepth)),
                            png_uint_16(sampleAt(0, 0, 2, form.bitDepth)),
                            png_uint_16(sampleAt(0, 0, 0, form.bitDepth))};
        png_set_tRNS(png, info, paletteAlpha.data(), entries, &colour);
    }
    png_write_info(png, info);
    const int passes = png_set_interlace_handling(png);
    const int channels = channelsOf(form.colourType);
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < height; ++y)
            png_write_row(png, packedRow(y, width, channels, form.bitDepth).data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

const PngForm kRgba{"RGBA 8", PNG_COLOR_TYPE_RGB_ALPHA, 8};

quint32 crc32(QByteArrayView bytes) {
    quint32 crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= uchar(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 1 ? 0xEDB88320 ^ (crc >> 1) : crc >> 1;
    }
    return ~crc;
}

// The PNG with one byte changed: a byte of the data of the chunk that starts at `chunk`, its
// checksum made right again so that the reader meets the change itself.
QByteArray withChunkByte(QByteArray png, qsizetype chunk, qsizetype offset, char value) {
    const auto length = qsizetype(qFromBigEndian<quint32>(png.constData() + chunk));
    png[chunk + 8 + offset] = value;
    qToBigEndian(crc32(QByteArrayView(png).sliced(chunk + 4, length + 4)),
                 png.data() + chunk + 8 + length);
    return png;
}

} // namespace

TEST(PngFile, ReadsEveryFormAsQtDoes) {
    const PngForm forms[] = {
        {"grey 1", PNG_COLOR_TYPE_GRAY, 1},
        {"grey 2", PNG_COLOR_TYPE_GRAY, 2},
        {"grey 4", PNG_COLOR_TYPE_GRAY, 4},
        {"grey 8", PNG_COLOR_TYPE_GRAY, 8},
        {"grey 16", PNG_COLOR_TYPE_GRAY, 16},
        {"grey 8 with a transparent grey", PNG_COLOR_TYPE_GRAY, 8, false, true},
        {"grey 16 with a transparent grey", PNG_COLOR_TYPE_GRAY, 16, false, true},
        {"grey and alpha 8", PNG_COLOR_TYPE_GRAY_ALPHA, 8},
        {"grey and alpha 16", PNG_COLOR_TYPE_GRAY_ALPHA, 16},
        {"palette 1", PNG_COLOR_TYPE_PALETTE, 1},
        {"palette 2", PNG_COLOR_TYPE_PALETTE, 2},
        {"palette 4", PNG_COLOR_TYPE_PALETTE, 4},
        {"palette 8", PNG_COLOR_TYPE_PALETTE, 8},
        {"palette 4 with alpha", PNG_COLOR_TYPE_PALETTE, 4, false, true},
        {"palette 8 with alpha", PNG_COLOR_TYPE_PALETTE, 8, false, true},
        {"RGB 8", PNG_COLOR_TYPE_RGB, 8},
        {"RGB 16", PNG_COLOR_TYPE_RGB, 16},
        {"RGB 8 with a transparent colour", PNG_COLOR_TYPE_RGB, 8, false, true},
        kRgba,
        {"RGBA 16", PNG_COLOR_TYPE_RGB_ALPHA, 16},
        {"grey 2 interlaced", PNG_COLOR_TYPE_GRAY, 2, true},
        {"palette 8 with alpha, interlaced", PNG_COLOR_TYPE_PALETTE, 8, true, true},
        {"RGB 16 interlaced", PNG_COLOR_TYPE_RGB, 16, true},
        {"RGBA 8 interlaced", PNG_COLOR_TYPE_RGB_ALPHA, 8, true},
    };
    for (const PngForm& form : forms) {
        SCOPED_TRACE(form.name);
        const QByteArray png = pngOf(form);
        const QImage qt = QImage::fromData(png, "PNG");
        ASSERT_FALSE(qt.isNull());
        const std::optional<Picture> picture = readPngFile(png);
        ASSERT_TRUE(picture);
        EXPECT_TRUE(*picture == pictureOf(qt));
    }
}

// Qt's reader shifts the channels of this form (its pictures came out as noise); the samples
// rounded to 8 bits are what the file holds, the transparent colour transparent.
TEST(PngFile, ReadsSixteenBitRgbWithATransparentColour) {
    const std::optional<Picture> picture = readPngFile(
        pngOf({"RGB 16 with a transparent colour", PNG_COLOR_TYPE_RGB, 16, false, true}));
    ASSERT_TRUE(picture);
    const auto eightBit = [](unsigned sample) { return int((sample * 255 + 32767) / 65535); };
    for (int y = 0; y < picture->height(); ++y)
        for (int x = 0; x < picture->width(); ++x) {
            const Argb expected =
                argb(eightBit(sampleAt(x, y, 0, 16)), eightBit(sampleAt(x, y, 1, 16)),
                     eightBit(sampleAt(x, y, 2, 16)), x == 0 && y == 0 ? 0 : 255);
            EXPECT_EQ(picture->pixel(x, y), expected) << x << ", " << y;
        }
}

TEST(PngFile, DamagedFilesGiveNothing) {
    const QByteArray good = pngOf(kRgba);
    constexpr qsizetype kHeader = 8, kHeaderChecksum = 29, kPixels = 33; // where chunks start
    QByteArray wrongChecksum = good;
    wrongChecksum[kHeaderChecksum] = char(~good[kHeaderChecksum]);
    const struct {
        const char* name;
        QByteArray data;
    } cases[] = {
        {"nothing", QByteArray()},
        {"the signature alone", good.left(8)},
        {"not a PNG", QByteArray("GIF89a") + good.mid(6)},
        {"cut in the header", good.left(20)},
        {"cut in the pixel data", good.left(good.size() / 2)},
        {"without its end chunk", good.left(good.size() - 12)},
        {"a wrong header checksum", wrongChecksum},
        {"a width of 0", withChunkByte(good, kHeader, 3, 0)},
        {"a bit depth RGBA does not have", withChunkByte(good, kHeader, 8, 4)},
        {"broken compressed data", withChunkByte(good, kPixels, 2, char(0xFF))},
        {"a picture of 100000 by 100000",
         QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgABhqAAAYagCAYAAACoUgvIAAAAC0lEQVR4nGNggA"
                                "EAAAoAAX+AdF4AAAAASUVORK5CYII=")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(readPngFile(c.data));
    }
}

TEST(PngFile, WritesTheSameBytesForTheSamePicture) {
    Picture picture(2, 2);
    picture.setPixel(0, 0, argb(255, 0, 0));
    picture.setPixel(1, 1, argb(0, 0, 255));
    // As Qt's PNG writer wrote it, so that dumps of unchanged plug-ins stay the same.
    EXPECT_EQ(writePngFile(picture).toHex(),
              "89504e470d0a1a0a0000000d494844520000000200000002080600000072b60d24000000097048597300"
              "000f6100000f6101a83fa7690000001249444154089963f8cfc0f09f0101feff070021f003fdde93e927"
              "0000000049454e44ae426082");
    for (const Picture& any : {picture, *readPngFile(pngOf(kRgba))}) {
        const QByteArray png = writePngFile(any);
        EXPECT_EQ(writePngFile(any), png);
        EXPECT_TRUE(readPngFile(png) == any);
    }
}
