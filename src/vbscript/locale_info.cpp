// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbscript/locale_info.h"

#include <array>
#include <vector>

namespace rv::vbs::locale {

namespace {

// The regional defaults of the locales the engine knows. Names of months and days come from
// Qt's locale data for the same language.
struct Row {
    int lcid;
    const char* name;
    const char* qtName;
    const char16_t* decimal;
    const char16_t* group;
    const char16_t* dateSeparator;
    const char16_t* shortDate;
    const char16_t* longDate;
    const char16_t* longTime;
    const char16_t* am;
    const char16_t* pm;
    const char16_t* currency;
    int positiveCurrency;
    int negativeCurrency;
    int negativeNumber;
    int firstDayOfWeek;
};

constexpr std::array kRows{
    Row{1033, "en-US", "en_US", u".", u",", u"/", u"M/d/yyyy", u"dddd, MMMM d, yyyy", u"h:mm:ss tt",
        u"AM", u"PM", u"$", 0, 0, 1, 1},
    Row{2057, "en-GB", "en_GB", u".", u",", u"/", u"dd/MM/yyyy", u"dd MMMM yyyy", u"HH:mm:ss",
        u"AM", u"PM", u"\u00a3", 0, 1, 1, 2},
    Row{3081, "en-AU", "en_AU", u".", u",", u"/", u"d/MM/yyyy", u"dddd, d MMMM yyyy", u"h:mm:ss tt",
        u"AM", u"PM", u"$", 0, 1, 1, 2},
    Row{4105, "en-CA", "en_CA", u".", u",", u"/", u"dd/MM/yyyy", u"MMMM d, yyyy", u"h:mm:ss tt",
        u"AM", u"PM", u"$", 0, 1, 1, 1},
    Row{1031, "de-DE", "de_DE", u",", u".", u".", u"dd.MM.yyyy", u"dddd, d. MMMM yyyy", u"HH:mm:ss",
        u"", u"", u"\u20ac", 3, 8, 1, 2},
    Row{3079, "de-AT", "de_AT", u",", u".", u".", u"dd.MM.yyyy", u"dddd, d. MMMM yyyy", u"HH:mm:ss",
        u"", u"", u"\u20ac", 2, 9, 1, 2},
    Row{2055, "de-CH", "de_CH", u".", u"'", u".", u"dd.MM.yyyy", u"dddd, d. MMMM yyyy", u"HH:mm:ss",
        u"", u"", u"CHF", 2, 2, 1, 2},
    Row{1036, "fr-FR", "fr_FR", u",", u"\u00a0", u"/", u"dd/MM/yyyy", u"dddd d MMMM yyyy",
        u"HH:mm:ss", u"", u"", u"\u20ac", 3, 8, 1, 2},
    Row{1040, "it-IT", "it_IT", u",", u".", u"/", u"dd/MM/yyyy", u"dddd d MMMM yyyy", u"HH:mm:ss",
        u"", u"", u"\u20ac", 3, 8, 1, 2},
    Row{3082, "es-ES", "es_ES", u",", u".", u"/", u"dd/MM/yyyy", u"dddd, d' de 'MMMM' de 'yyyy",
        u"H:mm:ss", u"", u"", u"\u20ac", 3, 8, 1, 2},
    Row{1034, "es-ES_tradnl", "es_ES", u",", u".", u"/", u"dd/MM/yyyy",
        u"dddd, d' de 'MMMM' de 'yyyy", u"H:mm:ss", u"", u"", u"\u20ac", 3, 8, 1, 2},
    Row{1043, "nl-NL", "nl_NL", u",", u".", u"-", u"d-M-yyyy", u"dddd d MMMM yyyy", u"HH:mm:ss",
        u"", u"", u"\u20ac", 2, 12, 1, 2},
    Row{1053, "sv-SE", "sv_SE", u",", u"\u00a0", u"-", u"yyyy-MM-dd", u"'den 'd MMMM yyyy",
        u"HH:mm:ss", u"", u"", u"kr", 3, 8, 1, 2},
    Row{1030, "da-DK", "da_DK", u",", u".", u"-", u"dd-MM-yyyy", u"d. MMMM yyyy", u"HH:mm:ss", u"",
        u"", u"kr.", 2, 12, 1, 2},
    Row{1044, "nb-NO", "nb_NO", u",", u"\u00a0", u".", u"dd.MM.yyyy", u"d. MMMM yyyy", u"HH:mm:ss",
        u"", u"", u"kr", 2, 9, 1, 2},
    Row{1035, "fi-FI", "fi_FI", u",", u"\u00a0", u".", u"d.M.yyyy", u"d. MMMM'ta 'yyyy", u"H:mm:ss",
        u"", u"", u"\u20ac", 3, 8, 1, 2},
    Row{1045, "pl-PL", "pl_PL", u",", u"\u00a0", u".", u"dd.MM.yyyy", u"d MMMM yyyy", u"HH:mm:ss",
        u"", u"", u"z\u0142", 3, 8, 1, 2},
    Row{1029, "cs-CZ", "cs_CZ", u",", u"\u00a0", u".", u"dd.MM.yyyy", u"dddd d. MMMM yyyy",
        u"H:mm:ss", u"dop.", u"odp.", u"K\u010d", 3, 8, 1, 2},
    Row{1049, "ru-RU", "ru_RU", u",", u"\u00a0", u".", u"dd.MM.yyyy", u"d MMMM yyyy '\u0433.'",
        u"H:mm:ss", u"", u"", u"\u20bd", 3, 8, 1, 2},
    Row{1046, "pt-BR", "pt_BR", u",", u".", u"/", u"dd/MM/yyyy", u"dddd, d' de 'MMMM' de 'yyyy",
        u"HH:mm:ss", u"", u"", u"R$", 2, 9, 1, 1},
    Row{2070, "pt-PT", "pt_PT", u",", u"\u00a0", u"/", u"dd/MM/yyyy",
        u"dddd, d' de 'MMMM' de 'yyyy", u"HH:mm:ss", u"", u"", u"\u20ac", 3, 8, 1, 2},
    Row{1041, "ja-JP", "ja_JP", u".", u",", u"/", u"yyyy/MM/dd", u"yyyy'\u5e74'M'\u6708'd'\u65e5'",
        u"H:mm:ss", u"\u5348\u524d", u"\u5348\u5f8c", u"\u00a5", 0, 1, 1, 1},
    Row{2052, "zh-CN", "zh_CN", u".", u",", u"/", u"yyyy/M/d", u"yyyy'\u5e74'M'\u6708'd'\u65e5'",
        u"H:mm:ss", u"\u4e0a\u5348", u"\u4e0b\u5348", u"\u00a5", 0, 1, 1, 2},
    Row{1042, "ko-KR", "ko_KR", u".", u",", u"-", u"yyyy-MM-dd",
        u"yyyy'\ub144' M'\uc6d4' d'\uc77c' dddd", u"tt h:mm:ss", u"\uc624\uc804", u"\uc624\ud6c4",
        u"\u20a9", 0, 1, 1, 1},
};

QStringList names(const QLocale& ql, bool months, QLocale::FormatType type) {
    QStringList list;
    if (months) {
        for (int m = 1; m <= 12; ++m)
            list << ql.standaloneMonthName(m, type);
    } else {
        // Qt counts Monday as 1 and Sunday as 7; the engine counts Sunday first.
        list << ql.standaloneDayName(7, type);
        for (int d = 1; d <= 6; ++d)
            list << ql.standaloneDayName(d, type);
    }
    return list;
}

LocaleInfo build(const Row& row) {
    LocaleInfo info;
    const QLocale ql(QString::fromLatin1(row.qtName));
    info.lcid = row.lcid;
    info.name = QString::fromLatin1(row.name);
    info.decimal = QString::fromUtf16(row.decimal);
    info.group = QString::fromUtf16(row.group);
    info.dateSeparator = QString::fromUtf16(row.dateSeparator);
    info.timeSeparator = QStringLiteral(":");
    info.shortDate = QString::fromUtf16(row.shortDate);
    info.longDate = QString::fromUtf16(row.longDate);
    info.longTime = QString::fromUtf16(row.longTime);
    info.am = QString::fromUtf16(row.am);
    info.pm = QString::fromUtf16(row.pm);
    info.currencySymbol = QString::fromUtf16(row.currency);
    info.positiveCurrency = row.positiveCurrency;
    info.negativeCurrency = row.negativeCurrency;
    info.negativeNumber = row.negativeNumber;
    info.firstDayOfWeek = row.firstDayOfWeek;
    if (row.lcid == 1033) {
        // Fixed English names: the default locale must not depend on Qt's data version.
        info.monthNames =
            QStringList{"January", "February", "March",     "April",   "May",      "June",
                        "July",    "August",   "September", "October", "November", "December"};
        info.monthAbbrev = QStringList{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        info.dayNames = QStringList{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                    "Thursday", "Friday", "Saturday"};
        info.dayAbbrev = QStringList{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    } else {
        info.monthNames = names(ql, true, QLocale::LongFormat);
        info.monthAbbrev = names(ql, true, QLocale::ShortFormat);
        info.dayNames = names(ql, false, QLocale::LongFormat);
        info.dayAbbrev = names(ql, false, QLocale::ShortFormat);
    }
    return info;
}

const std::vector<LocaleInfo>& table() {
    static const std::vector<LocaleInfo> locales = [] {
        std::vector<LocaleInfo> list;
        for (const Row& row : kRows)
            list.push_back(build(row));
        return list;
    }();
    return locales;
}

thread_local const LocaleInfo* tCurrent = nullptr;

} // namespace

const LocaleInfo* find(int lcid) {
    for (const LocaleInfo& info : table())
        if (info.lcid == lcid)
            return &info;
    return nullptr;
}

std::optional<int> lcidFromName(QStringView name) {
    QString wanted = name.trimmed().toString();
    wanted.replace(QLatin1Char('_'), QLatin1Char('-'));
    for (const LocaleInfo& info : table())
        if (info.name.compare(wanted, Qt::CaseInsensitive) == 0)
            return info.lcid;
    // A bare language ("de", "German") picks the first locale of that language.
    const QLocale ql(wanted);
    if (ql.language() == QLocale::C)
        return std::nullopt;
    for (const Row& row : kRows)
        if (QLocale(QString::fromLatin1(row.qtName)).language() == ql.language())
            return row.lcid;
    return std::nullopt;
}

int systemLcid() {
    const QString name = QLocale::system().name();
    if (name == QLatin1String("C") || name == QLatin1String("POSIX"))
        return 1033;
    for (const Row& row : kRows)
        if (name == QLatin1String(row.qtName))
            return row.lcid;
    return 1033;
}

const LocaleInfo& current() {
    if (tCurrent == nullptr)
        tCurrent = find(systemLcid());
    return *tCurrent;
}

void setCurrent(const LocaleInfo& info) {
    tCurrent = &info;
}

} // namespace rv::vbs::locale
