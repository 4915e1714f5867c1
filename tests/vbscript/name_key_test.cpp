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
