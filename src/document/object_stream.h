// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The byte-oriented object stream of plug-in files: a signature, then object records whose
// property lists hold tagged values. Integers are little-endian two's complement.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>

namespace rv {

enum class ValueTag : std::uint8_t {
    Null = 0x00, // end of a list
    List = 0x01, // start of a collection element
    Int8 = 0x02,
    Int16 = 0x03,
    Int32 = 0x04,
    Extended = 0x05,
    String = 0x06, // short 8-bit string
    Ident = 0x07,
    False = 0x08,
    True = 0x09,
    Binary = 0x0A,
    Set = 0x0B,
    LString = 0x0C, // long 8-bit string
    Nil = 0x0D,
    Collection = 0x0E,
    Single = 0x0F,
    Currency = 0x10,
    Date = 0x11,
    WString = 0x12, // UTF-16LE
    Int64 = 0x13,
    Utf8String = 0x14,
    Double = 0x15,
};

inline constexpr char kStreamSignature[] = "TPF0";

class ObjectStreamWriter {
public:
    explicit ObjectStreamWriter(QByteArray& out) : m_out(out) {}

    void writeSignature();
    void writeTag(ValueTag tag) { m_out.append(static_cast<char>(tag)); }
    void writeListEnd() { writeTag(ValueTag::Null); }
    // Class, object and property names; a name longer than 255 bytes is cut.
    void writeName(QByteArrayView name);
    void writeInteger(std::int32_t value);
    void writeBoolean(bool value) { writeTag(value ? ValueTag::True : ValueTag::False); }
    void writeIdent(QByteArrayView ident);
    void writeString(const QString& value);
    void writeBinary(QByteArrayView data);

private:
    void writeInt32(std::int32_t value);

    QByteArray& m_out;
};

// Reads values from a byte range; every read checks the bytes that remain first, so a short
// or damaged stream fails with "Stream read error" before anything is allocated.
class ObjectStreamReader {
public:
    explicit ObjectStreamReader(QByteArrayView data) : m_data(data) {}

    qsizetype position() const { return m_pos; }
    qsizetype remaining() const { return m_data.size() - m_pos; }

    void readSignature();
    std::uint8_t peekByte() const;
    std::uint8_t readByte();
    ValueTag nextTag() const { return static_cast<ValueTag>(peekByte()); }
    ValueTag readTag() { return static_cast<ValueTag>(readByte()); }
    bool endOfList() const { return nextTag() == ValueTag::Null; }
    void readListBegin();
    void readListEnd();

    QByteArray readNameBytes();
    QString readName();
    std::int32_t readInteger();
    bool readBoolean();
    QString readIdent();
    QString readString();
    QByteArray readBinary();

private:
    QByteArrayView take(qsizetype count);
    std::int32_t readInt32();
    // A 32-bit length or count of units of the given size, checked against what remains.
    qsizetype readLength(qsizetype unitSize);

    QByteArrayView m_data;
    qsizetype m_pos = 0;
};

// The stream's own failures, as the platform's reader raises them (class EReadError).
[[noreturn]] void throwStreamReadError();
[[noreturn]] void throwInvalidPropertyValue();

} // namespace rv
