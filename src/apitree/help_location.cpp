// SPDX-License-Identifier: GPL-3.0-or-later
#include "apitree/help_location.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace rv::apitree {

QString HelpDatabaseFullPath(const QString& folder) {
    QString path = folder;
    if (!path.endsWith(u'/'))
        path += u'/';
    return path + QLatin1StringView(kHelpDatabaseFileName);
}

QStringList SampleDatabaseCandidates() {
    const QString relative =
        QStringLiteral("/../share/rvplg/") + QLatin1StringView(kHelpDatabaseFileName);
    return {QDir::cleanPath(QCoreApplication::applicationDirPath() + relative),
            QStringLiteral(RV_INSTALL_DATADIR "/rvplg/") +
                QLatin1StringView(kHelpDatabaseFileName)};
}

QString HelpDatabaseLocation() {
    const QSettings settings(QSettings::SystemScope, QStringLiteral("Harrowby"),
                             QStringLiteral("Common Data"));
    const QString key = QStringLiteral("API DB/1.0/Path");
    if (settings.contains(key))
        return HelpDatabaseFullPath(settings.value(key).toString());
    for (const QString& candidate : SampleDatabaseCandidates())
        if (QFileInfo(candidate).isFile())
            return candidate;
    return {};
}

} // namespace rv::apitree
