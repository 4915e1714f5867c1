// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

namespace rv {

// Plug-in IDs: GUID texts in braces, 38 characters, stored in lower case.
bool IsValidPlugInID(const QString& text);
QString NewPlugInID();

// The document digest: MD5 of the serialized plug-in, written like a braced GUID with
// upper-case digits and the 16 bytes in their natural order (no group is byte-swapped).
// The stream is read from its start to its end in pieces of up to 500 bytes; its position
// ends at its end.
QString DigestOfStream(QIODevice& stream);
QString DigestOfBytes(const QByteArray& bytes);

} // namespace rv
