// SPDX-License-Identifier: GPL-3.0-or-later
#include "icons/artwork.h"

namespace rv::artwork {
namespace {

QString listPath(const char* list, int index, int count, int digits) {
    if (index < 0 || index >= count)
        return {};
    return QStringLiteral(":/icons/%1/%2.png")
        .arg(QLatin1String(list))
        .arg(index, digits, 10, QLatin1Char('0'));
}

} // namespace

QString toolbarImagePath(int index) {
    return listPath("toolbar", index, kToolbarImageCount, 2);
}

QString menuImagePath(int index) {
    return listPath("menu", index, kMenuImageCount, 1);
}

QString apiTreeImagePath(int index) {
    return listPath("apitree", index, kApiTreeImageCount, 2);
}

QIcon applicationIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/app/rvplgedit-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace rv::artwork
