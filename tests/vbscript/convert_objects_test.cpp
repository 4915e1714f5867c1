// SPDX-License-Identifier: GPL-3.0-or-later
#include "builtin_call.h"
#include "test_support.h"

#include "vbscript/dictionary.h"
#include "vbscript/regexp_object.h"

namespace rv::vbs {
namespace {

using namespace test;

// Calls a member the way compiled code does (resolve once, invoke by id) and describes the
// result or the error.
QString member(Dispatch& object, const char* name, std::vector<Variant> args = {},
               unsigned flags = invoke::Get) {
    try {
        const DispId id = object.memberId(QString::fromLatin1(name));
        std::vector<Variant*> refs;
        for (Variant& a : args)
            refs.push_back(&a);
        return describeValue(object.invoke(id, flags, Args(refs.data(), int(refs.size()))));
    } catch (const ScriptError& e) {
        return QStringLiteral("error %1").arg(e.number());
    }
}

QString put(Dispatch& object, const char* name, std::vector<Variant> args) {
    return member(object, name, std::move(args), invoke::PropertyPut);
}

QString forEach(Dispatch& object) {
    QStringList values;
    Ref<Enumerator> e = object.enumerate();
    Variant v;
    while (e->next(v))
        values << v.valueOf().toString();
    return values.join(QLatin1Char('|'));
}

class DictionaryTest : public ::testing::Test {
protected:
    TestContext ctx;
    Ref<Dispatch> d = ctx.createObject(QStringLiteral("Scripting.Dictionary"));
};

TEST_F(DictionaryTest, AddItemsKeysAndOrder) {
    EXPECT_EQ(member(*d, "Add", {S("b"), I(2)}), "Empty");
    EXPECT_EQ(member(*d, "Add", {S("a"), I(1)}), "Empty");
    EXPECT_EQ(member(*d, "Add", {S("b"), I(3)}), "error 457");
    EXPECT_EQ(member(*d, "Add", {S("B"), I(3)}), "Empty"); // binary compare: another key
    EXPECT_EQ(member(*d, "Count"), "Long 3");
    EXPECT_EQ(member(*d, "Keys"), "Variant(b|a|B)");
    EXPECT_EQ(member(*d, "Items"), "Variant(2|1|3)");
    EXPECT_EQ(forEach(*d), "b|a|B");
    EXPECT_EQ(member(*d, "Item", {S("a")}), "Integer 1");
    EXPECT_EQ(member(*d, "Exists", {S("zz")}), "Boolean False");
    // Reading a missing item adds it with an Empty value.
    EXPECT_EQ(member(*d, "Item", {S("zz")}), "Empty");
    EXPECT_EQ(member(*d, "Exists", {S("zz")}), "Boolean True");
    EXPECT_EQ(put(*d, "Item", {S("a"), S("x")}), "Empty");
    EXPECT_EQ(put(*d, "Item", {S("new"), S("y")}), "Empty");
    EXPECT_EQ(member(*d, "Items"), "Variant(2|x|3||y)");
    EXPECT_EQ(member(*d, "", {}), "error 438");
}

TEST_F(DictionaryTest, RemoveRenameAndErrors) {
    for (const char* key : {"a", "b", "c"})
        member(*d, "Add", {S(key), S(key)});
    EXPECT_EQ(member(*d, "Remove", {S("b")}), "Empty");
    EXPECT_EQ(member(*d, "Remove", {S("b")}), "error 32811");
    EXPECT_EQ(put(*d, "Key", {S("a"), S("z")}), "Empty");
    EXPECT_EQ(member(*d, "Keys"), "Variant(z|c)");
    EXPECT_EQ(member(*d, "Item", {S("z")}), "String a");
    EXPECT_EQ(put(*d, "Key", {S("nope"), S("q")}), "error 32811");
    EXPECT_EQ(put(*d, "Key", {S("z"), S("c")}), "error 457");
    EXPECT_EQ(member(*d, "Key", {S("z")}), "error 438");
    EXPECT_EQ(member(*d, "Add", {Arr({}), I(1)}), "error 13");
    EXPECT_EQ(put(*d, "CompareMode", {I(1)}), "error 5");
    EXPECT_EQ(member(*d, "RemoveAll"), "Empty");
    EXPECT_EQ(member(*d, "Count"), "Long 0");
    EXPECT_EQ(member(*d, "Add", {S("x")}), "error 450");
}

TEST_F(DictionaryTest, KeysCompareByKindAndValue) {
    EXPECT_EQ(put(*d, "CompareMode", {I(1)}), "Empty");
    EXPECT_EQ(member(*d, "CompareMode"), "Long 1");
    member(*d, "Add", {S("Key"), I(1)});
    EXPECT_EQ(member(*d, "Exists", {S("KEY")}), "Boolean True");
    EXPECT_EQ(member(*d, "Add", {S("kEY"), I(2)}), "error 457");
    member(*d, "Add", {I(1), S("one")});
    EXPECT_EQ(member(*d, "Exists", {D(1.0)}), "Boolean True");
    EXPECT_EQ(member(*d, "Exists", {L(1)}), "Boolean True");
    EXPECT_EQ(member(*d, "Exists", {S("1")}), "Boolean False");
    EXPECT_EQ(member(*d, "Exists", {kEmpty}), "Boolean False");
    const Variant object(ctx.createObject(QStringLiteral("Scripting.Dictionary")));
    member(*d, "Add", {object, S("obj")});
    EXPECT_EQ(member(*d, "Item", {object}), "String obj");
    const Variant other(ctx.createObject(QStringLiteral("Scripting.Dictionary")));
    EXPECT_EQ(member(*d, "Exists", {other}), "Boolean False");
}

TEST_F(DictionaryTest, TextCompareFoldsCaseBeyondAscii) {
    struct Case {
        const char* stored;
        const char* probe;
        bool binary, text;
    };
    const Case cases[] = {
        {"Key", "Key", true, true},
        {"Key", "kEY", false, true},
        {"\u00C4rger", "\u00E4RGER", false, true},     // Latin-1 letters
        {"\u0391\u03A3", "\u03B1\u03C3", false, true}, // Greek
        {"\U00010400x", "\U00010428X", false, true},   // Deseret: outside the BMP
        {"Stra\u00DFe", "STRASSE", false, false},      // no one-to-many folding
        {"ab", "abc", false, false},
        {"", "", true, true},
    };
    for (const Case& c : cases)
        for (const int mode : {0, 1}) {
            Dictionary dict;
            dict.setCompareMode(mode);
            dict.add(Variant(c.stored), L(1));
            EXPECT_EQ(dict.exists(Variant(c.probe)), mode == 0 ? c.binary : c.text)
                << c.stored << " / " << c.probe << " mode " << mode;
        }
}

TEST_F(DictionaryTest, ManyRemovalsKeepOrderAndLookups) {
    auto& dict = static_cast<Dictionary&>(*d);
    for (int i = 0; i < 200; ++i)
        dict.add(L(i), L(i * 2));
    for (int i = 0; i < 200; i += 2)
        dict.remove(L(i));
    EXPECT_EQ(dict.count(), 100);
    EXPECT_EQ(dict.keys().front().toLong(), 1);
    EXPECT_EQ(dict.keys().back().toLong(), 199);
    EXPECT_EQ(dict.item(L(151)).toLong(), 302);
    EXPECT_FALSE(dict.exists(L(150)));
}

TEST_F(DictionaryTest, LongChurnOfAddsRemovesAndRenames) {
    // Keys i are added as text, every seventh renamed to the number -i, and each removed
    // again 40 steps later: the index sees removals and renames all the time.
    auto& dict = static_cast<Dictionary&>(*d);
    const auto key = [](int i, bool renamed) {
        return renamed && i % 7 == 0 ? L(-i) : Variant(QString::number(i));
    };
    for (int i = 0; i < 3000; ++i) {
        dict.add(key(i, false), L(i));
        if (i % 7 == 0)
            dict.rename(key(i, false), key(i, true));
        if (i >= 40)
            dict.remove(key(i - 40, true));
    }
    EXPECT_EQ(dict.count(), 40);
    EXPECT_TRUE(dict.exists(S("2999")));
    EXPECT_TRUE(dict.exists(L(-2989)));
    EXPECT_FALSE(dict.exists(S("2989")));
    EXPECT_FALSE(dict.exists(S("2959")));
    EXPECT_EQ(dict.item(L(-2982)).toLong(), 2982);
    EXPECT_EQ(dict.keys().front().toString(), QStringLiteral("2960"));
}

class RegExpTest : public ::testing::Test {
protected:
    TestContext ctx;
    Ref<Dispatch> re = ctx.createObject(QStringLiteral("VBScript.RegExp"));
    void set(const char* pattern, bool global = false, bool ignoreCase = false) {
        put(*re, "Pattern", {S(pattern)});
        put(*re, "Global", {B(global)});
        put(*re, "IgnoreCase", {B(ignoreCase)});
    }
};

TEST_F(RegExpTest, PropertiesAndTest) {
    EXPECT_EQ(member(*re, "Pattern"), "String ");
    EXPECT_EQ(member(*re, "Global"), "Boolean False");
    set("^a.c$", false, true);
    EXPECT_EQ(member(*re, "Test", {S("ABC")}), "Boolean True");
    put(*re, "IgnoreCase", {B(false)});
    EXPECT_EQ(member(*re, "Test", {S("ABC")}), "Boolean False");
    set("^b");
    EXPECT_EQ(member(*re, "Test", {S("a\nb")}), "Boolean False");
    put(*re, "Multiline", {B(true)});
    EXPECT_EQ(member(*re, "Test", {S("a\nb")}), "Boolean True");
    set("(a");
    EXPECT_EQ(member(*re, "Test", {S("a")}), "error 5020");
    EXPECT_EQ(member(*re, "Execute", {S("a")}), "error 5020");
    EXPECT_EQ(member(*re, "Test"), "error 450");
}

TEST_F(RegExpTest, ExecuteGivesMatchesWithSubMatches) {
    set("(\\w)(\\d)?", true);
    const QString none = member(*re, "Execute", {S("")});
    EXPECT_EQ(none, "IMatchCollection2");
    Ref<Dispatch> matches = re->get(QStringLiteral("Execute"), {S("  a1 b")}).toObject();
    EXPECT_EQ(member(*matches, "Count"), "Long 2");
    EXPECT_EQ(forEach(*matches), "a1|b");
    Ref<Dispatch> second = matches->get(QStringLiteral("Item"), {I(1)}).toObject();
    EXPECT_EQ(member(*second, "FirstIndex"), "Long 5");
    EXPECT_EQ(member(*second, "Length"), "Long 1");
    Ref<Dispatch> subs = second->get(QStringLiteral("SubMatches")).toObject();
    EXPECT_EQ(member(*subs, "Count"), "Long 2");
    EXPECT_EQ(member(*subs, "Item", {I(0)}), "String b");
    EXPECT_EQ(member(*subs, "Item", {I(1)}), "Empty");
    EXPECT_EQ(member(*subs, "Item", {I(2)}), "error 5");
    EXPECT_EQ(member(*matches, "Item", {I(2)}), "error 5");
    EXPECT_EQ(describeValue(second->invoke(kDispIdValue, invoke::Get, Args())), "String b");
    put(*re, "Global", {B(false)});
    Ref<Dispatch> first = re->get(QStringLiteral("Execute"), {S("  a1 b")}).toObject();
    EXPECT_EQ(member(*first, "Count"), "Long 1");
}

TEST_F(RegExpTest, ReplaceHonoursGlobalAndTokens) {
    set("(\\w+)\\s(\\w+)");
    EXPECT_EQ(member(*re, "Replace", {S("one two three four"), S("$2 $1")}),
              "String two one three four");
    put(*re, "Global", {B(true)});
    EXPECT_EQ(member(*re, "Replace", {S("one two three four"), S("$2 $1")}),
              "String two one four three");
    set("o", true);
    EXPECT_EQ(member(*re, "Replace", {S("foo"), S("[$&$$]")}), "String f[o$][o$]");
}

TEST(ObjectRegistration, NewRegExpAndProgIds) {
    const BuiltinRegistry& r = BuiltinRegistry::standard();
    EXPECT_NE(r.classFactory(QStringLiteral("regexp")), nullptr);
    EXPECT_NE(r.progIdFactory(QStringLiteral("vbscript.regexp")), nullptr);
    EXPECT_NE(r.progIdFactory(QStringLiteral("SCRIPTING.DICTIONARY")), nullptr);
}

} // namespace
} // namespace rv::vbs
