// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/plugin_id.h"
#include "test_support.h"

#include <QBuffer>
#include <QCryptographicHash>

using namespace rv;

TEST(PlugInId, DigestTextVectors) {
    EXPECT_EQ(DigestOfBytes(QByteArray()),
              QStringLiteral("{D41D8CD9-8F00-B204-E980-0998ECF8427E}"));
    EXPECT_EQ(DigestOfBytes("abc"), QStringLiteral("{90015098-3CD2-4FB0-D696-3F7D28E17F72}"));
}

TEST(PlugInId, DigestCoversEveryPieceOfLongStreams) {
    for (const int size : {499, 500, 501, 1000, 1234}) {
        QByteArray bytes(size, '\0');
        for (int i = 0; i < size; ++i)
            bytes[i] = char(i * 7);
        const QString hex = QString::fromLatin1(
            QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().toUpper());
        const QString digest = DigestOfBytes(bytes);
        EXPECT_EQ(QString(digest).remove(u'{').remove(u'}').remove(u'-'), hex) << size;

        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        buffer.seek(size / 2);
        EXPECT_EQ(DigestOfStream(buffer), digest);
        EXPECT_EQ(buffer.pos(), size);
    }
}

TEST(PlugInId, ValidIds) {
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"{6B29FC40-CA47-1067-B31D-00DD010662DA}", true},
        {"{6b29fc40-ca47-1067-b31d-00dd010662da}", true},
        {"{6b29FC40-cA47-1067-B31d-00DD010662dA}", true},
        {"{00000000-0000-0000-0000-000000000000}", true},
        {"6B29FC40-CA47-1067-B31D-00DD010662DA", false},
        {"{6B29FC40-CA47-1067-B31D-00DD010662DA} ", false},
        {"{6B29FC40-CA47-1067-B31D-00DD010662DX}", false},
        {"{6B29FC40CCA47-1067-B31D-00DD010662DA}", false},
        {"(6B29FC40-CA47-1067-B31D-00DD010662DA)", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsValidPlugInID(QString::fromLatin1(c.text)), c.valid) << c.text;
}

TEST(PlugInId, NewIdsAreValidAndLowerCase) {
    const QString id = NewPlugInID();
    EXPECT_TRUE(IsValidPlugInID(id));
    EXPECT_EQ(id, id.toLower());
    EXPECT_NE(id, NewPlugInID());
}
