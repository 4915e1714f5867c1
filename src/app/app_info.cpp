// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app_info.h"

#include <QtGlobal>

namespace rv::app {

QString ApplicationVersion() {
    return QStringLiteral(RV_VERSION);
}

QString AboutText() {
    return QStringLiteral("%1\nVersion %2\n\n"
                          "Free software under the GNU GPL version 3 or later; it comes with "
                          "no warranty.\n\n"
                          "Built with Qt %3 (running on Qt %4), licensed under the GNU LGPL "
                          "version 3.\n"
                          "Script editors: QScintilla, licensed under the GNU GPL version 3.\n"
                          "Toolbar and menu pictures: the Tango Desktop Project icons, "
                          "released into the public domain.")
        .arg(QString::fromUtf8(kApplicationTitle), ApplicationVersion(),
             QStringLiteral(QT_VERSION_STR), QString::fromLatin1(qVersion()));
}

} // namespace rv::app
