// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbscript/date_serial.h"
#include "vbscript/format_date.h"
#include "vbscript/format_number.h"

#include "test_support.h"

#include <gtest/gtest.h>

namespace rv::vbs {
namespace {

using format::NumberStyle;

const locale::LocaleInfo& loc(int lcid) {
    return *locale::find(lcid);
}

TEST(FormatNumber, OptionalArgumentsAndLocaleDefaults) {
    const auto& us = loc(1033);
    const std::pair<NumberStyle, const char*> cases[] = {
        {{}, "1,234.50"},
        {{0, -2, -2, -2}, "1,235"},
        {{3, -2, -2, 0}, "1234.500"},
    };
    for (const auto& [style, text] : cases)
        EXPECT_EQ(format::formatNumber(1234.5, style, us), text);
    EXPECT_EQ(format::formatNumber(-0.5, {2, 0, -2, -2}, us), "-.50");
    EXPECT_EQ(format::formatNumber(-0.5, {2, -1, -1, -2}, us), "(0.50)");
    EXPECT_EQ(format::formatNumber(0.125, {2, -2, -2, -2}, us), "0.13");
    EXPECT_EQ(format::formatNumber(999.996, {}, us), "1,000.00");
    EXPECT_EQ(format::formatNumber(1234567.891, {}, loc(1031)), "1.234.567,89");
    EXPECT_EQ(format::formatPercent(0.256, {}, us), "25.60%");
    EXPECT_EQ(format::formatPercent(-0.5, {0, -2, -2, -2}, us), "-50%");
}

TEST(FormatNumber, CurrencyPlacesSymbolAndSignAsTheLocaleSays) {
    EXPECT_EQ(format::formatCurrency(1234.5, {}, loc(1033)), "$1,234.50");
    EXPECT_EQ(format::formatCurrency(-1234.5, {}, loc(1033)), "($1,234.50)");
    EXPECT_EQ(format::formatCurrency(-1234.5, {-1, -2, 0, -2}, loc(1033)), "-$1,234.50");
    EXPECT_EQ(format::formatCurrency(-1234.5, {}, loc(1031)), "-1.234,50 \u20ac");
    EXPECT_EQ(format::formatCurrency(-2, {0, -2, -1, -2}, loc(1031)), "(2 \u20ac)");
    EXPECT_EQ(format::formatCurrency(1, {}, loc(2057)), "\u00a31.00");
}

TEST(FormatNumber, RadixOfNegativesIsTwosComplement) {
    EXPECT_EQ(format::radix(255, 16, false), "FF");
    EXPECT_EQ(format::radix(-1, 16, true), "FFFF");
    EXPECT_EQ(format::radix(-1, 16, false), "FFFFFFFF");
    EXPECT_EQ(format::radix(-32769, 16, false), "FFFF7FFF");
    EXPECT_EQ(format::radix(8, 8, false), "10");
    EXPECT_EQ(format::radix(-1, 8, true), "177777");
}

TEST(FormatDate, NamedFormatsAndPictures) {
    const auto& us = loc(1033);
    const double value = static_cast<double>(date::daysFromCivil(2020, 1, 2)) + 0.75;
    EXPECT_EQ(format::longDate(value, us), "Thursday, January 2, 2020");
    EXPECT_EQ(format::shortDate(value, us), "1/2/2020");
    EXPECT_EQ(format::longTime(value, us), "6:00:00 PM");
    EXPECT_EQ(format::shortTime(value, us), "18:00");
    EXPECT_EQ(format::longDate(value, loc(1031)), "Donnerstag, 2. Januar 2020");
    EXPECT_EQ(format::datePattern(u"yy-MMM-dd ddd 'o''clock' h t", value, us),
              "20-Jan-02 Thu o'clock 6 P");
}

} // namespace
} // namespace rv::vbs
