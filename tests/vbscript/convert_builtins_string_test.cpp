// SPDX-License-Identifier: GPL-3.0-or-later
#include "builtin_call.h"
#include "test_support.h"

namespace rv::vbs {
namespace {

using namespace test;

TEST(StringBuiltins, CharacterCodes) {
    expectCalls({
        {"Asc", {S("A")}, "Integer 65"},
        {"Asc", {S("\u20ac")}, "Integer 128"},
        {"Asc", {S("\u4e00")}, "Integer 63"},
        {"Asc", {S("")}, "error 5"},
        {"Asc", {kNull}, "error 94"},
        {"AscW", {S("\uffff")}, "Integer -1"},
        {"AscB", {S("\u0141")}, "Byte 65"},
        {"Chr", {I(65)}, "String A"},
        {"Chr", {L(128)}, "String \u20ac"},
        {"Chr", {L(256)}, "error 5"},
        {"Chr", {L(-1)}, "error 5"},
        {"Chr", {kNull}, "error 94"},
        {"ChrW", {L(0x20ac)}, "String \u20ac"},
        {"ChrW", {L(-1)}, "String \uffff"},
        {"ChrW", {L(65536)}, "error 5"},
        {"Chr", {D(65.5)}, "String B"},
        {"Chr", {}, "error 450"},
    });
}

TEST(StringBuiltins, PiecesNullAndBounds) {
    expectCalls({
        {"Len", {S("abc")}, "Long 3"},
        {"Len", {kEmpty}, "Long 0"},
        {"Len", {kNull}, "Null"},
        {"Len", {D(1.5)}, "Long 3"},
        {"LenB", {S("abc")}, "Long 6"},
        {"Left", {S("abc"), I(2)}, "String ab"},
        {"Left", {S("abc"), I(9)}, "String abc"},
        {"Left", {S("abc"), I(-1)}, "error 5"},
        {"Left", {kNull, I(1)}, "Null"},
        {"Left", {S("abc"), kNull}, "error 94"},
        {"Right", {S("abc"), I(2)}, "String bc"},
        {"Mid", {S("abcdef"), I(2), I(3)}, "String bcd"},
        {"Mid", {S("abcdef"), I(5)}, "String ef"},
        {"Mid", {S("abc"), I(9)}, "String "},
        {"Mid", {S("abc"), I(0)}, "error 5"},
        {"Mid", {S("abc"), I(1), I(-1)}, "error 5"},
        {"Mid", {kNull, I(1)}, "Null"},
        {"LTrim", {S("  a b  ")}, "String a b  "},
        {"RTrim", {S("  a b  ")}, "String   a b"},
        {"Trim", {S("\t a \t")}, "String \t a \t"},
        {"Trim", {kNull}, "Null"},
        {"UCase", {S("a\u00e9")}, "String A\u00c9"},
        {"UCase", {S("a\u00e9bcdefghiJ")}, "String A\u00c9BCDEFGHIJ"},
        {"LCase", {S("AZ@[az`{AZ@[az`{A")}, "String az@[az`{az@[az`{a"},
        {"LCase", {kNull}, "Null"},
        {"Space", {I(3)}, "String    "},
        {"Space", {I(-1)}, "error 5"},
        {"String", {I(3), S("xy")}, "String xxx"},
        {"String", {I(2), I(65 + 256)}, "String AA"},
        {"String", {I(2), S("")}, "error 5"},
        {"String", {kNull, S("a")}, "Null"},
        {"StrReverse", {S("abc")}, "String cba"},
        {"StrReverse", {kNull}, "error 94"},
    });
}

TEST(StringBuiltins, SearchingWithCompareModes) {
    expectCalls({
        {"InStr", {S("abcabc"), S("c")}, "Long 3"},
        {"InStr", {I(4), S("abcabc"), S("c")}, "Long 6"},
        {"InStr", {I(1), S("ABC"), S("b"), I(1)}, "Long 2"},
        {"InStr", {I(1), S("ABC"), S("b"), I(0)}, "Long 0"},
        {"InStr", {I(1), S("ABC"), S("b"), I(2)}, "error 5"},
        {"InStr", {S("abc"), S("")}, "Long 1"},
        {"InStr", {I(4), S("abc"), S("")}, "Long 4"},
        {"InStr", {I(5), S("abc"), S("")}, "Long 0"},
        {"InStr", {S(""), S("")}, "Long 0"},
        {"InStr", {I(0), S("abc"), S("a")}, "error 5"},
        {"InStr", {kNull, S("abc"), S("a")}, "error 94"},
        {"InStr", {S("abc"), kNull}, "Null"},
        {"InStrRev", {S("abcabc"), S("bc")}, "Long 5"},
        {"InStrRev", {S("abcabc"), S("bc"), I(5)}, "Long 2"},
        {"InStrRev", {S("abcabc"), S("BC"), I(-1), I(1)}, "Long 5"},
        {"InStrRev", {S("abc"), S(""), I(2)}, "Long 2"},
        {"InStrRev", {S("abc"), S("a"), I(0)}, "error 5"},
        {"InStrRev", {S("abc"), S("a"), I(4)}, "Long 0"},
        {"StrComp", {S("a"), S("B")}, "Integer 1"},
        {"StrComp", {S("a"), S("B"), I(1)}, "Integer -1"},
        {"StrComp", {S("abc"), S("ABC"), I(1)}, "Integer 0"},
        {"StrComp", {S("a"), kNull}, "Null"},
    });
}

TEST(StringBuiltins, ReplaceStartsTheResultAtStart) {
    expectCalls({
        {"Replace", {S("aXbXc"), S("X"), S("--")}, "String a--b--c"},
        {"Replace", {S("aXbXc"), S("x"), S("-"), I(1), I(-1), I(1)}, "String a-b-c"},
        {"Replace", {S("aXbXc"), S("X"), S("-"), I(3)}, "String b-c"},
        {"Replace", {S("aXbXcX"), S("X"), S("-"), I(1), I(2)}, "String a-b-cX"},
        {"Replace", {S("abc"), S(""), S("-")}, "String abc"},
        {"Replace", {S("abc"), S("b"), S("-"), I(4)}, "String "},
        {"Replace", {S("abc"), S("b"), S("-"), I(0)}, "error 5"},
        {"Replace", {kNull, S("b"), S("-")}, "error 94"},
        {"Replace", {S("aaa"), S("aa"), S("b")}, "String ba"},
        {"Replace", {S("abcd"), S("z"), S("-"), I(2)}, "String bcd"},
        {"Replace", {S("abab"), S("ab"), S("")}, "String "},
        {"Replace", {S("abc"), S("b"), S("-"), I(1), I(0)}, "String abc"},
    });
}

TEST(StringBuiltins, ByteFormsCountTwoBytesACharacter) {
    expectCalls({
        {"LeftB", {S("abc"), I(4)}, "String ab"},
        {"RightB", {S("abc"), I(2)}, "String c"},
        {"MidB", {S("abcd"), I(3), I(4)}, "String bc"},
        {"InStrB", {S("abcd"), S("c")}, "Long 5"},
        {"InStrB", {I(3), S("abcb"), S("b")}, "Long 3"},
        {"InStrB", {S("abcd"), S("x")}, "Long 0"},
        {"LeftB", {kNull, I(1)}, "Null"},
    });
}

TEST(StringBuiltins, EscapeAndUnescape) {
    expectCalls({
        {"Escape", {S("a b")}, "String a%20b"},
        {"Unescape", {S("%u20AC%41")}, "String \u20acA"},
        {"Escape", {kNull}, "error 94"},
        {"Unescape", {kNull}, "error 94"},
    });
}

} // namespace
} // namespace rv::vbs
