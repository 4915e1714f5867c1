// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/object_stream.h"

#include "document/error.h"
#include "document/windows1252.h"

#include <QtEndian>

#include <algorithm>

namespace rv {

namespace {

constexpr qsizetype kShortStringMax = 255;

bool isAscii(const QString& text) {
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

// The size of the text's UTF-8 form, and whether it holds a surrogate without its partner
// (which has no UTF-8 form at all).
struct Utf8Size {
    qsizetype bytes = 0;
    bool loneSurrogate = false;
};

Utf8Size utf8Size(const QString& text) {
    Utf8Size size;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (unit < 0x80) {
            size.bytes += 1;
        } else if (unit < 0x800) {
            size.bytes += 2;
        } else if (QChar::isHighSurrogate(unit) && i + 1 < text.size() &&
                   text[i + 1].isLowSurrogate()) {
            size.bytes += 4;
            ++i;
        } else {
            size.loneSurrogate = size.loneSurrogate || QChar::isSurrogate(unit);
            size.bytes += 3;
        }
    }
    return size;
}

} // namespace

void throwStreamReadError() {
    throw Error(QStringLiteral("EReadError"), QStringLiteral("Stream read error"));
}

void throwInvalidPropertyValue() {
    throw Error(QStringLiteral("EReadError"), QStringLiteral("Invalid property value"));
}

// ---- writing

void ObjectStreamWriter::writeSignature() {
    m_out.append(kStreamSignature, 4);
}

void ObjectStreamWriter::writeName(QByteArrayView name) {
    const qsizetype length = std::min(name.size(), kShortStringMax);
    m_out.append(static_cast<char>(length));
    m_out.append(name.first(length));
}

void ObjectStreamWriter::writeInt32(std::int32_t value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    m_out.append(bytes, 4);
}

void ObjectStreamWriter::writeInteger(std::int32_t value) {
    if (value >= -128 && value <= 127) {
        writeTag(ValueTag::Int8);
        m_out.append(static_cast<char>(value));
    } else if (value >= -32768 && value <= 32767) {
        writeTag(ValueTag::Int16);
        char bytes[2];
        qToLittleEndian(static_cast<std::int16_t>(value), bytes);
        m_out.append(bytes, 2);
    } else {
        writeTag(ValueTag::Int32);
        writeInt32(value);
    }
}

void ObjectStreamWriter::writeIdent(QByteArrayView ident) {
    writeTag(ValueTag::Ident);
    writeName(ident);
}

// The form of a string follows from its text: UTF-16 when that is at most half the size of its
// UTF-8 form, plain bytes when it is pure ASCII, UTF-8 otherwise. A text that has no UTF-8 form
// (a surrogate without its partner) is kept as UTF-16 so that it survives unchanged.
void ObjectStreamWriter::writeString(const QString& value) {
    const Utf8Size size = utf8Size(value);
    if (size.bytes >= 2 * value.size() || size.loneSurrogate) {
        writeTag(ValueTag::WString);
        writeInt32(static_cast<std::int32_t>(value.size()));
        for (const QChar c : value) {
            char bytes[2];
            qToLittleEndian(c.unicode(), bytes);
            m_out.append(bytes, 2);
        }
    } else if (isAscii(value)) {
        if (value.size() <= kShortStringMax) {
            writeTag(ValueTag::String);
            m_out.append(static_cast<char>(value.size()));
        } else {
            writeTag(ValueTag::LString);
            writeInt32(static_cast<std::int32_t>(value.size()));
        }
        m_out.append(value.toLatin1());
    } else {
        const QByteArray utf8 = value.toUtf8();
        writeTag(ValueTag::Utf8String);
        writeInt32(static_cast<std::int32_t>(utf8.size()));
        m_out.append(utf8);
    }
}

void ObjectStreamWriter::writeBinary(QByteArrayView data) {
    writeTag(ValueTag::Binary);
    writeInt32(static_cast<std::int32_t>(data.size()));
    m_out.append(data);
}

// ---- reading

QByteArrayView ObjectStreamReader::take(qsizetype count) {
    if (count < 0 || count > remaining())
        throwStreamReadError();
    const QByteArrayView bytes = m_data.sliced(m_pos, count);
    m_pos += count;
    return bytes;
}

void ObjectStreamReader::readSignature() {
    if (remaining() < 4 || m_data.sliced(m_pos, 4) != QByteArrayView(kStreamSignature, 4))
        throw Error(QStringLiteral("EReadError"), QStringLiteral("Invalid stream format"));
    m_pos += 4;
}

std::uint8_t ObjectStreamReader::peekByte() const {
    if (remaining() < 1)
        throwStreamReadError();
    return static_cast<std::uint8_t>(m_data[m_pos]);
}

std::uint8_t ObjectStreamReader::readByte() {
    const std::uint8_t value = peekByte();
    ++m_pos;
    return value;
}

void ObjectStreamReader::readListBegin() {
    if (readTag() != ValueTag::List)
        throwInvalidPropertyValue();
}

void ObjectStreamReader::readListEnd() {
    if (readTag() != ValueTag::Null)
        throwInvalidPropertyValue();
}

QByteArray ObjectStreamReader::readNameBytes() {
    const qsizetype length = readByte();
    return take(length).toByteArray();
}

QString ObjectStreamReader::readName() {
    return decodeWindows1252(readNameBytes());
}

std::int32_t ObjectStreamReader::readInt32() {
    return qFromLittleEndian<std::int32_t>(take(4).data());
}

qsizetype ObjectStreamReader::readLength(qsizetype unitSize) {
    const std::int32_t count = readInt32();
    if (count < 0 || count > remaining() / unitSize)
        throwStreamReadError();
    return count;
}

std::int32_t ObjectStreamReader::readInteger() {
    switch (readTag()) {
    case ValueTag::Int8:
        return static_cast<std::int8_t>(readByte());
    case ValueTag::Int16:
        return qFromLittleEndian<std::int16_t>(take(2).data());
    case ValueTag::Int32:
        return readInt32();
    default:
        throwInvalidPropertyValue();
    }
}

QString ObjectStreamReader::readIdent() {
    switch (readTag()) {
    case ValueTag::Ident:
        return readName();
    case ValueTag::False:
        return QStringLiteral("False");
    case ValueTag::True:
        return QStringLiteral("True");
    case ValueTag::Nil:
        return QStringLiteral("nil");
    case ValueTag::Null:
        return QStringLiteral("Null");
    default:
        throwInvalidPropertyValue();
    }
}

bool ObjectStreamReader::readBoolean() {
    const QString ident = readIdent();
    if (ident.compare(u"True", Qt::CaseInsensitive) == 0)
        return true;
    if (ident.compare(u"False", Qt::CaseInsensitive) == 0)
        return false;
    throwInvalidPropertyValue();
}

QString ObjectStreamReader::readString() {
    switch (readTag()) {
    case ValueTag::String:
        return decodeWindows1252(take(readByte()));
    case ValueTag::LString:
        return decodeWindows1252(take(readLength(1)));
    case ValueTag::WString: {
        const QByteArrayView units = take(2 * readLength(2));
        QString text(units.size() / 2, Qt::Uninitialized);
        for (qsizetype i = 0; i < text.size(); ++i)
            text[i] = QChar(qFromLittleEndian<char16_t>(units.data() + 2 * i));
        return text;
    }
    case ValueTag::Utf8String:
        return QString::fromUtf8(take(readLength(1)));
    default:
        throwInvalidPropertyValue();
    }
}

QByteArray ObjectStreamReader::readBinary() {
    if (readTag() != ValueTag::Binary)
        throwInvalidPropertyValue();
    return take(readLength(1)).toByteArray();
}

} // namespace rv
