// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The picture stream of an image list, as the Windows common controls write it ("IL" header,
// a colour bitmap file, a mask bitmap file), and the older layout of a byte size, an image
// count and two bitmap files.

#include "document/picture.h"

#include <QByteArray>

#include <vector>

namespace rv {

struct ImageListPictures {
    int width = 0;
    int height = 0;
    std::vector<Picture> pictures; // ARGB; transparent pixels are 0
};

// Reads either layout; the older one carries no picture size, so the list's own size is given.
// Fails with EReadError "Failed to read ImageList data from stream".
ImageListPictures decodeImageListStream(const QByteArray& data, int listWidth, int listHeight);

// Writes the down-level "IL" layout (version 0x0101): 32-bit colour tiles, four per row, and a
// 1-bit mask in which a set bit is transparent.
QByteArray encodeImageListStream(int width, int height, const std::vector<Picture>& pictures);

} // namespace rv
