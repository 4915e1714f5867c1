// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The editor's pictures, compiled into the programs that link rv_artwork. Every path names the
// 1x (16 by 16) file; QIcon picks the matching @2x file on a high-density screen by itself.

#include <QIcon>
#include <QString>

namespace rv::artwork {

// The main window's toolbar image list (ImageList_Main).
inline constexpr int kToolbarImageCount = 42;
// The built-in menu images that every new plug-in gets (ImageList_Menu).
inline constexpr int kMenuImageCount = 3;
// The node images of the scripting object model tree.
inline constexpr int kApiTreeImageCount = 21;

// ":/icons/toolbar/NN.png", ":/icons/menu/N.png", ":/icons/apitree/NN.png"; an index out of
// range gives an empty string.
QString toolbarImagePath(int index);
QString menuImagePath(int index);
QString apiTreeImagePath(int index);

// The application icon from its bitmaps (16 to 256 pixels), so that it needs no SVG support.
QIcon applicationIcon();

} // namespace rv::artwork
