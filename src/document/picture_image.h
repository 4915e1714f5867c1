// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The plug-in model's pictures as Qt images, for the editor and the menus.

#include "document/image_list.h"
#include "document/picture.h"

#include <QImage>

class QPainter;

namespace rv {

// An ARGB32 image of the picture.
QImage imageOf(const Picture& picture);
// The picture of an image of any format.
Picture pictureOf(const QImage& image);

// Draws a picture of the list with its transparency at the given point, in its enabled look;
// nothing for an index out of the list.
void drawPicture(QPainter& painter, int x, int y, const ImageList& list, int index);

} // namespace rv
