// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Menu pictures and files: reading a picture file as a 16 by 16 menu image whose top-left
// pixel's colour is transparent, and writing one as a bitmap with magenta where it is
// transparent.

#include <QString>

namespace rv {
class ImageList;
}

namespace rv::app {

// "Bitmaps (*.bmp)|*.bmp" and the like for every format Qt's image plug-ins read here, led by
// one entry for all of them.
QString PictureOpenFilter();

// Appends the picture of the file to the list. Fails with the reader's own text when the file
// cannot be read, and with "Invalide image size.  Must be 16 by 16." for another size.
void AddPictureFile(ImageList& images, const QString& path);

// Writes picture index of the list as a bitmap file of the list's size; transparent pixels are
// magenta. Fails with an rv::Error when the file cannot be written.
void ExportPictureFile(const ImageList& images, int index, const QString& path);

} // namespace rv::app
