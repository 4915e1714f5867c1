// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/artwork.h"

#include "controls/image_list.h"
#include "document/image_list.h"
#include "document/picture_image.h"
#include "icons/artwork.h"

#include <QImage>

#include <vector>

namespace rv::app {

QIcon ToolbarIcon(int index) {
    const QString path = artwork::toolbarImagePath(index);
    return path.isEmpty() ? QIcon() : QIcon(path);
}

controls::ImageList* LoadToolbarImages(QObject* parent) {
    // Decoded once per process: every window after the first starts without reading them.
    static const std::vector<QPixmap> pictures = [] {
        std::vector<QPixmap> decoded;
        for (int index = 0; index < artwork::kToolbarImageCount; ++index)
            decoded.emplace_back(artwork::toolbarImagePath(index));
        return decoded;
    }();
    auto* list = new controls::ImageList(16, 16, parent);
    for (const QPixmap& picture : pictures)
        list->Add(picture);
    return list;
}

void LoadBuiltInMenuImages(ImageList& images) {
    images.Clear();
    for (int index = 0; index < artwork::kMenuImageCount; ++index)
        images.Add(pictureOf(QImage(artwork::menuImagePath(index))));
}

} // namespace rv::app
