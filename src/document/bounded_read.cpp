// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/bounded_read.h"

#include "document/error.h"

#include <QIODevice>
#include <QLocale>

namespace rv {

namespace {

constexpr qint64 kPieceSize = 64 * 1024;

[[noreturn]] void tooLarge(const QString& name, qint64 limit) {
    throw Error(QStringLiteral("EReadError"),
                QStringLiteral("Cannot read %1: it is larger than %2, the most that is read.")
                    .arg(name, QLocale::c().formattedDataSize(limit, 0,
                                                              QLocale::DataSizeTraditionalFormat)));
}

} // namespace

ReadLimits& readLimits() {
    static ReadLimits limits;
    return limits;
}

QByteArray readAtMost(QIODevice& device, qint64 limit, const QString& name) {
    if (!device.isSequential() && device.size() - device.pos() > limit)
        tooLarge(name, limit);
    QByteArray data;
    char piece[kPieceSize];
    for (;;) {
        const qint64 count = device.read(piece, kPieceSize);
        if (count < 0)
            throw Error(QStringLiteral("EReadError"),
                        QStringLiteral("Cannot read %1. %2").arg(name, device.errorString()));
        if (count == 0)
            return data;
        if (data.size() + count > limit)
            tooLarge(name, limit);
        data.append(piece, count);
    }
}

} // namespace rv
