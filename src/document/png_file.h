// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// PNG files of pictures, as plug-in dumps carry them.

#include "document/picture.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace rv {

// An 8-bit RGBA file; the same picture always gives the same bytes.
QByteArray writePngFile(const Picture& picture);

// The picture of a PNG file of any colour type and bit depth, interlaced or not: palette and
// grey pictures in their colours, the transparent colour (tRNS) as transparent pixels, 16-bit
// samples rounded to 8 bits. Nothing for data that is not a whole PNG file, or for a picture
// of more than 128 MB in memory. Says nothing on standard error.
std::optional<Picture> readPngFile(QByteArrayView data);

} // namespace rv
