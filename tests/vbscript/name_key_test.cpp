// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbscript/name_key.h"

#include <gtest/gtest.h>

using namespace rv::vbs;

// Names are keyed by their lower-case form: the folding must give what QString::toLower gives,
// for ASCII names and for bracketed names with any other letters.
TEST(FoldName, AgreesWithToLower) {
    const QString names[] = {
        QString(),
        QStringLiteral("total"),
        QStringLiteral("Shared12"),
        QStringLiteral("CLASS_INITIALIZE"),
        QStringLiteral("a_Z@[`{~"), // the characters just outside A..Z stay as they are
        QStringLiteral("abcdefgH"),
        QStringLiteral("abcdefghI"),
        QStringLiteral("abcd@[`{Efgh"),
        QStringLiteral("abcdefgÄ"),
        QStringLiteral("Größe"),
        QStringLiteral("ÄNDERN"),
        QStringLiteral("İstanbul"),
        QStringLiteral("ΣΟΦΙΑ"),
        QStringLiteral("x\U0001D400y"), // a letter outside the basic plane
    };
    for (const QString& name : names)
        EXPECT_EQ(foldName(name), name.toLower()) << name.toStdString();
}

TEST(FoldName, ANameWithNoCapitalIsNotCopied) {
    const QString name = QStringLiteral("already_lower1");
    EXPECT_TRUE(foldName(name).isSharedWith(name));
}

// Comparing names without folding copies must agree with comparing their folded forms,
// whatever their lengths and letters.
TEST(SameName, AgreesWithFoldName) {
    const QString names[] = {
        QString(),
        QStringLiteral("text"),
        QStringLiteral("Text"),
        QStringLiteral("TEXT1"),
        QStringLiteral("text1"),
        QStringLiteral("tex"),
        QStringLiteral("a_Z@[`{~"),
        QStringLiteral("A_z@[`{~"),
        QStringLiteral("Größe"),
        QStringLiteral("GRÖSSE"),
        QStringLiteral("grösse"),
        QStringLiteral("İstanbul"),
        QStringLiteral("i̇stanbul"),
        QStringLiteral("istanbul"),
    };
    for (const QString& a : names)
        for (const QString& b : names)
            EXPECT_EQ(sameName(a, b), foldName(a) == foldName(b))
                << a.toStdString() << " / " << b.toStdString();
}
