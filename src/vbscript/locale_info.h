// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

namespace rv::vbs::locale {

// What the script locale (an LCID, as GetLocale/SetLocale see it) fixes for conversions and
// formatting. Patterns use the picture letters of the platform's regional settings:
// d dd ddd dddd M MM MMM MMMM y yy yyyy for dates, h hh H HH m mm s ss t tt for times,
// 'quoted' literal text.
struct LocaleInfo {
    int lcid = 0;
    QString name; // "en-US"
    QString decimal;
    QString group;
    QString dateSeparator;
    QString timeSeparator;
    QString shortDate;
    QString longDate;
    QString longTime;
    QString am;
    QString pm;
    QString currencySymbol;
    int positiveCurrency = 0; // 0 "$1", 1 "1$", 2 "$ 1", 3 "1 $"
    int negativeCurrency = 0; // the sixteen negative currency forms of the regional settings
    int negativeNumber = 1;   // 0 "(1)", 1 "-1", 2 "- 1", 3 "1-", 4 "1 -"
    int digits = 2;           // default fraction digits of FormatNumber/FormatPercent
    int currencyDigits = 2;
    bool leadingZero = true;
    int firstDayOfWeek = 1;  // 1 Sunday ... 7 Saturday (vbSunday based)
    QStringList monthNames;  // 12 entries
    QStringList monthAbbrev; // 12 entries
    QStringList dayNames;    // 7 entries, Sunday first
    QStringList dayAbbrev;   // 7 entries, Sunday first
};

// The locale with this LCID, or nullptr when the engine does not know it.
const LocaleInfo* find(int lcid);
// An LCID for a locale name such as "en-us", "de_DE" or "French"; nullopt when unknown.
std::optional<int> lcidFromName(QStringView name);
// The LCID of the process locale where it maps to a known one, else 1033 (en-US).
int systemLcid();

// The current thread's script locale (the process locale until set).
const LocaleInfo& current();
void setCurrent(const LocaleInfo& info);

} // namespace rv::vbs::locale
