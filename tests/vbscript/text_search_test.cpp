// SPDX-License-Identifier: GPL-3.0-or-later
// The finder against Qt's own search on texts of two letters, where near matches (the ends
// right, a middle character wrong) and matches across each block of eight characters
// abound: every needle and haystack length up to a few blocks, from every start.

#include "vbscript/text_search.h"

#include <QRandomGenerator>
#include <QString>

#include <gtest/gtest.h>

using namespace rv::vbs;

namespace {

QString twoLetterText(QRandomGenerator& random, qsizetype length) {
    QString text;
    for (qsizetype i = 0; i < length; ++i)
        text += random.bounded(4) == 0 ? u'b' : u'a';
    return text;
}

// Qt's matches that do not overlap, at most `most` (all when negative).
std::vector<qsizetype> qtFindsAll(const QString& haystack, const QString& needle, qsizetype most) {
    std::vector<qsizetype> found;
    for (qsizetype at = 0; most < 0 || qsizetype(found.size()) < most; at += needle.size()) {
        at = haystack.indexOf(needle, at);
        if (at < 0)
            break;
        found.push_back(at);
    }
    return found;
}

} // namespace

TEST(TextFinder, FindsWhatQtFinds) {
    QRandomGenerator random(32);
    for (qsizetype needleLength = 1; needleLength <= 19; ++needleLength) {
        for (qsizetype length = 0; length <= 40; ++length) {
            const QString haystack = twoLetterText(random, length);
            const QString needle = twoLetterText(random, needleLength);
            const TextFinder finder(needle, Qt::CaseSensitive);
            for (const qsizetype most : {-1, 0, 1, 3})
                ASSERT_EQ(finder.findAll(haystack, most), qtFindsAll(haystack, needle, most))
                    << qPrintable(needle) << " in " << qPrintable(haystack) << ", " << most;
            for (qsizetype from = 0; from <= length + 1; ++from) {
                ASSERT_EQ(finder.find(haystack, from), QStringView(haystack).indexOf(needle, from))
                    << qPrintable(needle) << " in " << qPrintable(haystack) << " from " << from;
            }
        }
    }
}

TEST(TextFinder, FindsEveryPlaceOfAMatch) {
    const QString needle = QStringLiteral("xyz");
    const TextFinder finder(needle, Qt::CaseSensitive);
    for (qsizetype at = 0; at <= 30; ++at) {
        QString haystack(33, u'-');
        haystack.replace(at, needle.size(), needle);
        EXPECT_EQ(finder.find(haystack, 0), at);
        EXPECT_EQ(finder.find(haystack, at + 1), -1);
    }
}

TEST(TextFinder, IgnoresCaseWhenAsked) {
    const QString needle = QStringLiteral("WoRd");
    const TextFinder finder(needle, Qt::CaseInsensitive);
    EXPECT_EQ(finder.find(u"a word, a WORD", 0), 2);
    EXPECT_EQ(finder.find(u"a word, a WORD", 3), 10);
    EXPECT_EQ(finder.find(u"a word", 7), -1);
    EXPECT_EQ(finder.findAll(u"WORDword wOrD", -1), (std::vector<qsizetype>{0, 4, 9}));
    EXPECT_EQ(finder.findAll(u"WORDword wOrD", 2), (std::vector<qsizetype>{0, 4}));
}
