// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reading whole inputs with a bound: a plug-in file, a JSON form or a script is read into
// memory, and an input past its bound (a device such as /dev/zero, a pipe that never ends, a
// file far larger than any plug-in) is refused with a clear error instead of being read until
// memory runs out.

#include <QByteArray>
#include <QString>

class QIODevice;

namespace rv {

// The bounds, in bytes. They are settings of the process: a program may change them.
struct ReadLimits {
    qint64 plugInFile = qint64(256) << 20;
    qint64 json = qint64(64) << 20;
    qint64 script = qint64(64) << 20;
};
ReadLimits& readLimits();

// Reads the device to its end in pieces, regular files and devices alike. Throws rv::Error
// ("EReadError") when more than `limit` bytes come, naming the input as `name` (such as
// `file "a.rvplg"`), or with the system's text when reading fails.
QByteArray readAtMost(QIODevice& device, qint64 limit, const QString& name);

} // namespace rv
