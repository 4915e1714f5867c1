// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbscript/regexp_engine.h"

#include "test_support.h"

#include <gtest/gtest.h>

namespace rv::vbs {
namespace {

using regexp::Engine;

struct Case {
    const char16_t* pattern;
    const char16_t* subject;
    bool ignoreCase;
    bool multiline;
    const char16_t* joinedMatches; // every match of a global search, joined with '|'
};

QString allMatches(const Case& c) {
    Engine engine;
    EXPECT_EQ(engine.compile(c.pattern, c.ignoreCase, c.multiline), 0)
        << QString::fromUtf16(c.pattern).toStdString();
    QStringList values;
    for (const auto& m : engine.matchAll(QString::fromUtf16(c.subject), true))
        values << m.value;
    return values.join(QLatin1Char('|'));
}

TEST(RegExpDialect, TranslatesTheDialectFaithfully) {
    const Case cases[] = {
        {u"a.c", u"abc a\nc a\rc", false, false, u"abc"},
        {u"^\\w+", u"one\ntwo", false, false, u"one"},
        {u"^\\w+", u"one\ntwo\r\nthree", false, true, u"one|two|three"},
        {u"\\w+$", u"one\ntwo\n", false, false, u""},
        {u"\\w+$", u"one\ntwo", false, true, u"one|two"},
        {u"\\d+", u"a12b345", false, false, u"12|345"},
        {u"[a-c]+", u"xxABCabc", true, false, u"ABCabc"},
        {u"[^]", u"a\n", false, false, u"a|\n"},
        {u"a[]b", u"ab", false, false, u""},
        {u"\\s+", u"a\u00a0 b", false, false, u"\u00a0 "},
        {u"[\\s]", u"a b", false, false, u" "},
        {u"\\x41\\u0042\\103", u"ABC", false, false, u"ABC"},
        {u"\\cJ", u"a\nb", false, false, u"\n"},
        {u"\\a\\e\\z", u"aez", false, false, u"aez"},
        {u"\\v", u"a\u000bb\nc", false, false, u"\u000b"},
        {u"(a)\\1", u"aa ab", false, false, u"aa"},
        {u"\\1(a)", u"a", false, false, u"a"},
        {u"(a)|\\1b", u"b", false, false, u"b"},
        {u"a{2}", u"aaaaa", false, false, u"aa|aa"},
        {u"a{,2}", u"a{,2}", false, false, u"a{,2}"},
        {u"x{", u"x{", false, false, u"x{"},
        {u"]", u"]", false, false, u"]"},
        {u"a*", u"baa", false, false, u"|aa|"},
        {u"a*?", u"aa", false, false, u"||"},
        {u"(?=a)a", u"ba", false, false, u"a"},
        {u"(?:ab)+", u"ababx", false, false, u"abab"},
        {u"[\\d-z]+", u"1-z", false, false, u"1-z"},
        {u"\\bfoo\\b", u"foo food", false, false, u"foo"},
        {u"\\u00e9", u"\u00c9", true, false, u"\u00c9"},
        {u"\U0001F600+", u"\U0001F600\U0001F600", false, false, u"\U0001F600\U0001F600"},
        {u"", u"ab", false, false, u"||"},
        {u"\\8", u"8", false, false, u"8"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(allMatches(c), QString::fromUtf16(c.joinedMatches))
            << QString::fromUtf16(c.pattern).toStdString();
}

TEST(RegExpDialect, PatternErrorsHaveTheirNumbers) {
    const std::pair<const char16_t*, int> cases[] = {
        {u"*a", 5018},       {u"a**", 5018},    {u"a|+", 5018}, {u"(+)", 5018},
        {u"^*", 5018},       {u"[abc", 5019},   {u"(ab", 5020}, {u"a)", 5017},
        {u"[z-a]", 5021},    {u"a{3,2}", 5017}, {u"a\\", 5017}, {u"(?<=a)", 5017},
        {u"(?P<n>a)", 5017},
    };
    for (const auto& [pattern, error] : cases) {
        Engine engine;
        EXPECT_EQ(engine.compile(pattern, false, false), error)
            << QString::fromUtf16(pattern).toStdString();
    }
}

TEST(RegExpDialect, SubMatchesAndPositions) {
    Engine engine;
    ASSERT_EQ(engine.compile(u"(\\w)(\\d)?", false, false), 0);
    const auto matches = engine.matchAll(QStringLiteral("  a1 b"), true);
    ASSERT_EQ(matches.size(), 2u);
    EXPECT_EQ(matches[0].index, 2);
    EXPECT_EQ(matches[0].value, "a1");
    EXPECT_EQ(matches[0].groups[1], QStringLiteral("1"));
    EXPECT_EQ(matches[1].index, 5);
    EXPECT_FALSE(matches[1].groups[1].has_value());
    EXPECT_EQ(engine.matchAll(QStringLiteral("  a1 b"), false).size(), 1u);
}

TEST(RegExpDialect, ReplacementTokens) {
    Engine engine;
    ASSERT_EQ(engine.compile(u"(\\w+)@(\\w+)", false, false), 0);
    const QString subject = QStringLiteral("<a@b> <c@d>");
    const std::pair<const char*, const char*> cases[] = {
        {"$2@$1", "<b@a> <d@c>"},     {"[$&]", "<[a@b]> <[c@d]>"}, {"$$1", "<$1> <$1>"},
        {"$3$0$", "<$3$0$> <$3$0$>"}, {"$10", "<a0> <c0>"},
    };
    for (const auto& [replacement, expected] : cases)
        EXPECT_EQ(engine.replace(subject, QString::fromLatin1(replacement), true), expected)
            << replacement;
    EXPECT_EQ(engine.replace(subject, QStringLiteral("($`|$')"), false), "<(<|> <c@d>)> <c@d>");
    Engine empty;
    ASSERT_EQ(empty.compile(u"x*", false, false), 0);
    EXPECT_EQ(empty.replace(QStringLiteral("abc"), QStringLiteral("-"), true), "-a-b-c-");
}

} // namespace
} // namespace rv::vbs
