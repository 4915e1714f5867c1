// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/plugins_folder.h"

#include <QDir>
#include <QStandardPaths>

namespace rv::host {

QString defaultPlugInsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/rivelin/plug-ins");
}

QString preparePlugInsFolder(const QString& folder) {
    const QString path = QDir::cleanPath(QDir::current().absoluteFilePath(folder));
    if (!QDir().mkpath(path))
        return {};
    return path;
}

} // namespace rv::host
