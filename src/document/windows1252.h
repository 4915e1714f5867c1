// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

namespace rv {

// 8-bit strings in plug-in files (and in names of the object stream) come from the Windows
// code page 1252; bytes 0x80 to 0x9F differ from Latin-1 there.
QString decodeWindows1252(QByteArrayView bytes);

} // namespace rv
