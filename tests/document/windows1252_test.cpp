// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/windows1252.h"

#include <gtest/gtest.h>

using namespace rv;

namespace {

// What the code page gives for one byte.
QChar expectedChar(unsigned char byte) {
    if (byte == 0x80)
        return QChar(0x20AC);
    if (byte == 0x9F)
        return QChar(0x0178);
    return QChar(byte);
}

} // namespace

TEST(Windows1252, TextsWithoutTheHighControlsAreLatin1) {
    const QByteArray texts[] = {QByteArray(), QByteArray("Sub OnExecute_Item0()\r\n\tBeep"),
                                QByteArray("caf\xE9 \xA0\xFF"), QByteArray("a\0b", 3)};
    for (const QByteArray& text : texts)
        EXPECT_EQ(decodeWindows1252(text), QString::fromLatin1(text)) << text.toHex().data();
}

// A byte that differs from Latin-1 is found wherever it stands, in whole words of the text
// and in its tail alike.
TEST(Windows1252, AHighControlAnywhereIsDecoded) {
    for (const unsigned char high : {0x80, 0x9F}) {
        for (qsizetype length : {1, 7, 8, 9, 20}) {
            for (qsizetype at = 0; at < length; ++at) {
                QByteArray bytes(length, 'x');
                bytes[at] = char(high);
                QString expected(length, u'x');
                expected[at] = expectedChar(high);
                EXPECT_EQ(decodeWindows1252(bytes), expected)
                    << "byte " << int(high) << " at " << at << " of " << length;
            }
        }
    }
}

TEST(Windows1252, NeighboursOfTheHighControlsStayLatin1) {
    const QByteArray bytes("\x7F\xA0\xC0\xE0\x60\x40\x20\x00\x7F\xA0", 10);
    EXPECT_EQ(decodeWindows1252(bytes), QString::fromLatin1(bytes));
}
