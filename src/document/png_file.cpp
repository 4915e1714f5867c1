// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/png_file.h"

#include <png.h>

#include <cstring>
#include <new>
#include <vector>

namespace rv {

namespace {

// As much as the Qt image reader accepts, so that a picture read before still reads.
constexpr std::uint64_t kMaxPictureBytes = 128 * 1024 * 1024;
// 100 dots per inch: what Qt wrote, so that a dump of an unchanged plug-in stays the same.
constexpr png_uint_32 kDotsPerMeter = 3937;

// Errors end the libpng call through its jump buffer (never through a C++ exception, which
// libpng's C frames are not built to pass); warnings are dropped, the caller tells of failures.
[[noreturn]] void jumpOut(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}
void ignoreWarning(png_structp, png_const_charp) {}

struct WriteTarget {
    static void write(png_structp png, png_bytep data, png_size_t size) {
        static_cast<QByteArray*>(png_get_io_ptr(png))
            ->append(reinterpret_cast<char*>(data), qsizetype(size));
    }
    static void flush(png_structp) {}
};

struct ReadSource {
    QByteArrayView data;
    qsizetype position = 0;

    static void read(png_structp png, png_bytep out, png_size_t size) {
        auto* source = static_cast<ReadSource*>(png_get_io_ptr(png));
        if (qsizetype(size) > source->data.size() - source->position)
            png_error(png, "truncated");
        std::memcpy(out, source->data.data() + source->position, size);
        source->position += qsizetype(size);
    }
};

// Rows as libpng takes and gives them: each pixel's four bytes in memory order (blue, green,
// red, alpha on this little-endian machine, which png_set_bgr maps to and from RGBA).
std::vector<png_bytep> rowsOf(Picture& picture) {
    std::vector<png_bytep> rows(std::size_t(picture.height()));
    for (int y = 0; y < picture.height(); ++y)
        rows[std::size_t(y)] = reinterpret_cast<png_bytep>(picture.line(y));
    return rows;
}

// Every object with a destructor lives in the callers: a longjmp must not skip one.
bool writeInto(png_structp png, png_infop info, QByteArray& out, Picture& picture,
               std::vector<png_bytep>& rows) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(png, &out, WriteTarget::write, WriteTarget::flush);
    png_set_IHDR(png, info, png_uint_32(picture.width()), png_uint_32(picture.height()), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_pHYs(png, info, kDotsPerMeter, kDotsPerMeter, PNG_RESOLUTION_METER);
    png_write_info(png, info);
    png_set_bgr(png);
    rows = rowsOf(picture);
    png_write_image(png, rows.data());
    png_write_end(png, info);
    return true;
}

bool readInto(png_structp png, png_infop info, ReadSource& source, Picture& picture,
              std::vector<png_bytep>& rows) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_read_fn(png, &source, ReadSource::read);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (std::uint64_t(width) * height * 4 > kMaxPictureBytes)
        return false;
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_bgr(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    picture = Picture(int(width), int(height));
    rows = rowsOf(picture);
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    return true;
}

} // namespace

QByteArray writePngFile(const Picture& picture) {
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, jumpOut, ignoreWarning);
    png_infop info = png_create_info_struct(png);
    QByteArray out;
    Picture pixels = picture; // libpng takes rows as writable pointers
    std::vector<png_bytep> rows;
    const bool written = info && writeInto(png, info, out, pixels, rows);
    png_destroy_write_struct(&png, &info);
    if (!written)
        throw std::bad_alloc(); // libpng fails to write to memory only when memory runs out
    return out;
}

std::optional<Picture> readPngFile(QByteArrayView data) {
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, jumpOut, ignoreWarning);
    png_infop info = png_create_info_struct(png);
    ReadSource source{data};
    Picture picture;
    std::vector<png_bytep> rows;
    const bool read = info && readInto(png, info, source, picture, rows);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!read)
        return std::nullopt;
    return picture;
}

} // namespace rv
