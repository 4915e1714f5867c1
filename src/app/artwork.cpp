#include "app/artwork.h"

#include "controls/image_list.h"
#include "document/image_list.h"

#include <QImage>

namespace rv::app {

QIcon ToolbarIcon(int index) {
    if (index < 0 || index >= kToolbarImageCount)
        return {};
    // QIcon finds the @2x file beside the 1x one by itself.
    return QIcon(QStringLiteral(":/icons/toolbar/%1.png").arg(index, 2, 10, QLatin1Char('0')));
}

controls::ImageList* LoadToolbarImages(QObject* parent) {
    auto* list = new controls::ImageList(16, 16, parent);
    for (int index = 0; index < kToolbarImageCount; ++index)
        list->Add(ToolbarIcon(index).pixmap(QSize(16, 16), 2.0));
    return list;
}

void LoadBuiltInMenuImages(ImageList& images) {
    images.Clear();
    for (int index = 0; index < kBuiltInMenuImageCount; ++index) {
        const QImage picture(QStringLiteral(":/icons/menu/%1.png").arg(index));
        if (!picture.isNull())
            images.Add(picture.convertToFormat(QImage::Format_ARGB32));
    }
}

} // namespace rv::app
