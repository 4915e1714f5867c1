// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The editor's pictures: the 42-entry toolbar image list and the three built-in menu images
// every new plug-in starts with. Each picture comes at 1x and 2x, so it stays crisp on HiDPI
// screens.

#include <QIcon>

class QObject;

namespace rv {
class ImageList;
}
namespace rv::controls {
class ImageList;
}

namespace rv::app {

// Entry index of the toolbar image list; a null icon outside it.
QIcon ToolbarIcon(int index);
// The toolbar image list for the kit's controls (the out-bar button), owned by the parent.
controls::ImageList* LoadToolbarImages(QObject* parent);
// Replaces the list's pictures by the three built-in menu images.
void LoadBuiltInMenuImages(ImageList& images);

} // namespace rv::app
