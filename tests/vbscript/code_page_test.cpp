// SPDX-License-Identifier: GPL-3.0-or-later
// The 8-bit code page both ways, with each kind of character at every place of a block of
// eight and in the tail after the last whole block: plain ASCII, Latin-1 letters (the same
// code in Unicode), the characters of 0x80-0x9F and one the code page lacks.

#include "vbscript/code_page.h"

#include <gtest/gtest.h>

using namespace rv::vbs;

namespace {

struct Sample {
    const char* name;
    unsigned char code;
    char16_t character;
};

const Sample kSamples[] = {
    {"ASCII", 'q', u'q'},
    {"question mark", '?', u'?'},
    {"Latin-1 letter", 0xE9, u'\u00E9'},
    {"no-break space", 0xA0, u'\u00A0'},
    {"euro sign", 0x80, u'\u20AC'},
    {"left quote", 0x91, u'\u2018'},
    {"Y with diaeresis", 0x9F, u'\u0178'},
    {"undefined 0x81", 0x81, u'\u0081'},
};

} // namespace

TEST(CodePage, EachCodeAtEachPlaceBothWays) {
    for (const Sample& sample : kSamples) {
        for (qsizetype length = 1; length <= 19; ++length) {
            for (qsizetype at = 0; at < length; ++at) {
                SCOPED_TRACE(testing::Message() << sample.name << " at " << at << " of " << length);
                QByteArray bytes(length, 'x');
                bytes[at] = char(sample.code);
                QString text(length, u'x');
                text[at] = QChar(sample.character);

                QString decoded = QStringLiteral("head");
                codepage::decode(bytes, decoded);
                EXPECT_EQ(decoded, QStringLiteral("head") + text);
                QByteArray encoded("head");
                EXPECT_TRUE(codepage::encode(text, encoded));
                EXPECT_EQ(encoded, QByteArray("head") + bytes);
            }
        }
    }
}

TEST(CodePage, EveryCodeComesBack) {
    QByteArray all;
    for (int code = 0; code < 256; ++code)
        all += char(code);
    QString text;
    codepage::decode(all, text);
    QByteArray back;
    EXPECT_TRUE(codepage::encode(text, back));
    EXPECT_EQ(back, all);
}

// A character outside the code page leaves the bytes as they were, wherever it stands.
TEST(CodePage, RefusesACharacterItLacks) {
    for (const char16_t missing : {u'\u0100', u'\u4E2D', u'\u0080'}) {
        for (qsizetype length = 1; length <= 19; ++length) {
            for (qsizetype at = 0; at < length; ++at) {
                QString text(length, u'\u00E9');
                text[at] = QChar(missing);
                QByteArray bytes("kept");
                EXPECT_FALSE(codepage::encode(text, bytes)) << at << " of " << length;
                EXPECT_EQ(bytes, QByteArray("kept"));
            }
        }
    }
}
