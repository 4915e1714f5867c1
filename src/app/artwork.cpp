#include "app/artwork.h"

#include "controls/image_list.h"
#include "document/image_list.h"
#include "icons/artwork.h"

#include <QImage>

namespace rv::app {

QIcon ToolbarIcon(int index) {
    const QString path = artwork::toolbarImagePath(index);
    return path.isEmpty() ? QIcon() : QIcon(path);
}

controls::ImageList* LoadToolbarImages(QObject* parent) {
    auto* list = new controls::ImageList(16, 16, parent);
    for (int index = 0; index < artwork::kToolbarImageCount; ++index)
        list->Add(QPixmap(artwork::toolbarImagePath(index)));
    return list;
}

void LoadBuiltInMenuImages(ImageList& images) {
    images.Clear();
    for (int index = 0; index < artwork::kMenuImageCount; ++index)
        images.Add(QImage(artwork::menuImagePath(index)).convertToFormat(QImage::Format_ARGB32));
}

} // namespace rv::app
