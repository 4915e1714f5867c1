// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/plugin_id.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QUuid>

namespace rv {

namespace {

constexpr qsizetype kGuidTextLength = 38;
constexpr qint64 kDigestPieceSize = 500;

bool isHexDigit(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool isHyphenPosition(qsizetype i) {
    return i == 9 || i == 14 || i == 19 || i == 24;
}

QString formatDigest(const QByteArray& digest) {
    const QString hex = QString::fromLatin1(digest.toHex().toUpper());
    return u'{' + hex.mid(0, 8) + u'-' + hex.mid(8, 4) + u'-' + hex.mid(12, 4) + u'-' +
           hex.mid(16, 4) + u'-' + hex.mid(20, 12) + u'}';
}

} // namespace

bool IsValidPlugInID(const QString& text) {
    if (text.size() != kGuidTextLength || text.front() != u'{' || text.back() != u'}')
        return false;
    for (qsizetype i = 1; i < kGuidTextLength - 1; ++i) {
        const QChar c = text.at(i);
        if (isHyphenPosition(i) ? c != u'-' : !isHexDigit(c))
            return false;
    }
    return true;
}

QString NewPlugInID() {
    return QUuid::createUuid().toString(QUuid::WithBraces).toLower();
}

QString DigestOfStream(QIODevice& stream) {
    QCryptographicHash coder(QCryptographicHash::Md5);
    stream.seek(0);
    char piece[kDigestPieceSize];
    while (!stream.atEnd()) {
        const qint64 read = stream.read(piece, kDigestPieceSize);
        if (read <= 0)
            break;
        coder.addData(QByteArrayView(piece, read));
    }
    return formatDigest(coder.result());
}

QString DigestOfBytes(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return DigestOfStream(buffer);
}

} // namespace rv
