// SPDX-License-Identifier: GPL-3.0-or-later
// Parts copied into shared blocks behave as QStrings of their own: each reads back its
// characters with a '\0' after them, outlives the blocks' owner, and a change to one part
// (in place or by growing) leaves every other part as it was.

#include "vbscript/part_blocks.h"

#include <gtest/gtest.h>

#include <vector>

using namespace rv::vbs;

namespace {

// Parts of the lengths given, each of a letter of its own so that an overwrite shows.
std::vector<QString> expectedParts(const std::vector<qsizetype>& lengths) {
    std::vector<QString> parts;
    for (size_t i = 0; i < lengths.size(); ++i)
        parts.push_back(QString(lengths[i], QChar(u'a' + char16_t(i % 26))));
    return parts;
}

std::vector<QString> copied(const std::vector<QString>& parts) {
    PartBlocks blocks;
    std::vector<QString> copies;
    for (const QString& part : parts)
        copies.push_back(blocks.copy(part));
    return copies;
}

void expectSameParts(const std::vector<QString>& copies, const std::vector<QString>& parts) {
    ASSERT_EQ(copies.size(), parts.size());
    for (size_t i = 0; i < parts.size(); ++i) {
        EXPECT_EQ(copies[i], parts[i]) << "part " << i;
        EXPECT_EQ(copies[i].utf16()[copies[i].size()], 0) << "part " << i;
    }
}

constexpr qsizetype kBlock = PartBlocks::kBlockChars;

const std::vector<std::vector<qsizetype>> kLayouts{
    {0, 0, 0},
    {1, 2, 3, 0, 5},
    {kBlock - 1, 0, 3},         // a part that fills a block with its '\0'
    {kBlock - 2, 1, 1},         // the next part does not fit behind it
    {kBlock, 4, kBlock + 7, 2}, // too long for a block
    {700, 700, 700, 700, 700},
};

} // namespace

TEST(PartBlocks, CopiesReadBackWithTheirEnds) {
    for (const auto& lengths : kLayouts)
        expectSameParts(copied(expectedParts(lengths)), expectedParts(lengths));
}

TEST(PartBlocks, ChangingOnePartLeavesTheOthers) {
    using Change = void (*)(QString&);
    const std::vector<std::pair<const char*, Change>> changes{
        {"append", [](QString& s) { s.append(QStringLiteral("XYZ")); }},
        {"write in place", [](QString& s) { s.fill(u'#'); }},
        {"chop", [](QString& s) { s.chop(1); }},
        {"prepend", [](QString& s) { s.prepend(u'<'); }},
    };
    for (const auto& lengths : kLayouts) {
        for (const auto& [name, change] : changes) {
            for (size_t changed = 0; changed < lengths.size(); ++changed) {
                SCOPED_TRACE(testing::Message() << name << " part " << changed);
                std::vector<QString> expected = expectedParts(lengths);
                std::vector<QString> copies = copied(expected);
                change(copies[changed]);
                change(expected[changed]);
                expectSameParts(copies, expected);
            }
        }
    }
}

// The last part left of a block may grow into the room its neighbours had.
TEST(PartBlocks, ALonePartGrowsInPlace) {
    QString kept;
    {
        const std::vector<QString> copies = copied(expectedParts({3, 10, 10}));
        kept = copies[0];
    }
    kept.append(QString(40, u'z'));
    EXPECT_EQ(kept, QStringLiteral("aaa") + QString(40, u'z'));
    EXPECT_EQ(kept.utf16()[kept.size()], 0);
}

// Parts dropped while their block still takes more (a failed Split) leave the block to the
// parts after them.
TEST(PartBlocks, PartsDroppedAsTheyAreMade) {
    PartBlocks blocks;
    const QString word = QStringLiteral("word");
    for (int i = 0; i < 3 * int(PartBlocks::kBlockChars); ++i)
        EXPECT_EQ(blocks.copy(word), word);
    const QString kept = blocks.copy(word);
    EXPECT_EQ(kept, word);
}
