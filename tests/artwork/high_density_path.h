// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The file that QIcon takes for a picture on a screen of device pixel ratio 2.
inline QString highDensityPath(const QString& path) {
    return QString(path).replace(QLatin1String(".png"), QLatin1String("@2x.png"));
}
