// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbscript/convert.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace rv::vbs {
namespace {

using test::LocaleGuard;

TEST(ConvertNumber, DoubleToStringUsesFifteenDigitsAndExponentBeyondTheFixedRange) {
    const LocaleGuard us(1033);
    const std::pair<double, const char*> cases[] = {
        {0, "0"},
        {1.5, "1.5"},
        {-2.25, "-2.25"},
        {1.0 / 3, "0.333333333333333"},
        {0.1 + 0.2, "0.3"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {1234567890123456.0, "1.23456789012346E+15"},
        {999999999999999.9, "1E+15"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {-1.5e-7, "-1.5E-07"},
        {1e100, "1E+100"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(convert::doubleToString(value), QString::fromLatin1(text)) << value;
}

TEST(ConvertNumber, SingleAndCurrencyToString) {
    const LocaleGuard us(1033);
    EXPECT_EQ(convert::singleToString(1.0f / 3), "0.3333333");
    EXPECT_EQ(convert::singleToString(3.14159274f), "3.141593");
    EXPECT_EQ(convert::singleToString(1e7f), "1E+07");
    EXPECT_EQ(convert::singleToString(1234567.0f), "1234567");
    EXPECT_EQ(convert::currencyToString(15000), "1.5");
    EXPECT_EQ(convert::currencyToString(-1), "-0.0001");
    EXPECT_EQ(convert::currencyToString(120000), "12");
    EXPECT_EQ(convert::currencyToString(std::numeric_limits<qint64>::min()),
              "-922337203685477.5808");
}

TEST(ConvertNumber, TextFollowsTheScriptLocale) {
    const LocaleGuard de(1031);
    EXPECT_EQ(convert::doubleToString(1.5), "1,5");
    EXPECT_EQ(convert::doubleToString(-2.5e20), "-2,5E+20");
    EXPECT_EQ(convert::currencyToString(12345), "1,2345");
    EXPECT_EQ(convert::parseNumber(u"1.000,5"), 1000.5);
    EXPECT_EQ(convert::parseNumber(u"2,5 \u20ac"), 2.5);
    EXPECT_FALSE(convert::parseNumber(u"$5"));
}

TEST(ConvertNumber, ParseNumberAcceptsWhatImplicitConversionAccepts) {
    const LocaleGuard us(1033);
    const std::pair<const char16_t*, double> cases[] = {
        {u" 12 ", 12},           {u"-1.5", -1.5},     {u"+7", 7},          {u"1,000.5", 1000.5},
        {u"1e3", 1000},          {u"1.5E-2", 0.015},  {u"1D2", 100},       {u"&HFF", 255},
        {u"&hffff", -1},         {u"&H8000", -32768}, {u"&H10000", 65536}, {u"&HFFFFFFFF", -1},
        {u"&O17", 15},           {u"(5)", -5},        {u"5-", -5},         {u"$5", 5},
        {u"-$1,234.5", -1234.5}, {u".5", 0.5},        {u"5.", 5},          {u"\t3\n", 3},
    };
    for (const auto& [text, value] : cases) {
        const auto parsed = convert::parseNumber(text);
        ASSERT_TRUE(parsed) << QString::fromUtf16(text).toStdString();
        EXPECT_EQ(*parsed, value) << QString::fromUtf16(text).toStdString();
    }
    for (const char16_t* text : {u"", u"  ", u"abc", u"1e", u"1 2", u"--1", u"&H", u"&HG", u"1.2.3",
                                 u"(-5)", u"(5", u"12abc", u",5", u"&H123456789"}) {
        const auto parsed = convert::parseNumber(text);
        EXPECT_TRUE(!parsed || std::isinf(*parsed)) << QString::fromUtf16(text).toStdString();
    }
    EXPECT_TRUE(std::isinf(*convert::parseNumber(u"1e400")));
}

TEST(ConvertNumber, RoundHalfEven) {
    const std::tuple<double, int, double> cases[] = {
        {2.5, 0, 2},     {3.5, 0, 4},       {-2.5, 0, -2},    {-3.5, 0, -4},
        {2.4999, 0, 2},  {0.125, 2, 0.12},  {0.375, 2, 0.38}, {1.23456, 3, 1.235},
        {-0.5, 0, -0.0}, {1e300, 2, 1e300}, {12.5, -1, 12},
    };
    for (const auto& [value, digits, expected] : cases)
        EXPECT_DOUBLE_EQ(convert::roundHalfEven(value, digits), expected) << value << " " << digits;
}

TEST(ConvertNumber, EscapeAndUnescape) {
    const QString text = QString::fromUtf16(u"a b+c/@*_-.\u00e4\u20ac%");
    const QString escaped = convert::escape(text);
    EXPECT_EQ(escaped, "a%20b+c/@*_-.%E4%u20AC%25");
    EXPECT_EQ(convert::unescape(escaped), text);
    EXPECT_EQ(convert::unescape(u"%zz%u12%4"), "%zz%u12%4");
    EXPECT_EQ(convert::unescape(u"%41%u0042"), "AB");
}

TEST(ConvertLocale, UnknownLocaleIsRefusedAndKnownOnesStick) {
    const LocaleGuard us(1033);
    EXPECT_FALSE(convert::setLocaleId(12345));
    EXPECT_EQ(convert::localeId(), 1033);
    EXPECT_TRUE(convert::setLocaleId(2057));
    EXPECT_EQ(convert::localeId(), 2057);
}

} // namespace
} // namespace rv::vbs
