// SPDX-License-Identifier: GPL-3.0-or-later
// The vb... constants.

#include "vbscript/builtins_library.h"

namespace rv::vbs {

void registerConstants(BuiltinRegistry& r) {
    const std::pair<const char*, std::int32_t> numbers[] = {
        // compare modes
        {"vbBinaryCompare", 0},
        {"vbTextCompare", 1},
        {"vbDatabaseCompare", 2},
        // days of the week and the first week of the year
        {"vbUseSystemDayOfWeek", 0},
        {"vbSunday", 1},
        {"vbMonday", 2},
        {"vbTuesday", 3},
        {"vbWednesday", 4},
        {"vbThursday", 5},
        {"vbFriday", 6},
        {"vbSaturday", 7},
        {"vbUseSystem", 0},
        {"vbFirstJan1", 1},
        {"vbFirstFourDays", 2},
        {"vbFirstFullWeek", 3},
        // FormatDateTime
        {"vbGeneralDate", 0},
        {"vbLongDate", 1},
        {"vbShortDate", 2},
        {"vbLongTime", 3},
        {"vbShortTime", 4},
        // tristates
        {"vbTrue", -1},
        {"vbFalse", 0},
        {"vbUseDefault", -2},
        // VarType
        {"vbEmpty", 0},
        {"vbNull", 1},
        {"vbInteger", 2},
        {"vbLong", 3},
        {"vbSingle", 4},
        {"vbDouble", 5},
        {"vbCurrency", 6},
        {"vbDate", 7},
        {"vbString", 8},
        {"vbObject", 9},
        {"vbError", 10},
        {"vbBoolean", 11},
        {"vbVariant", 12},
        {"vbDataObject", 13},
        {"vbDecimal", 14},
        {"vbByte", 17},
        {"vbArray", 8192},
        // MsgBox buttons, icons, defaults, modality and results
        {"vbOKOnly", 0},
        {"vbOKCancel", 1},
        {"vbAbortRetryIgnore", 2},
        {"vbYesNoCancel", 3},
        {"vbYesNo", 4},
        {"vbRetryCancel", 5},
        {"vbCritical", 16},
        {"vbQuestion", 32},
        {"vbExclamation", 48},
        {"vbInformation", 64},
        {"vbDefaultButton1", 0},
        {"vbDefaultButton2", 256},
        {"vbDefaultButton3", 512},
        {"vbDefaultButton4", 768},
        {"vbApplicationModal", 0},
        {"vbSystemModal", 4096},
        {"vbOK", 1},
        {"vbCancel", 2},
        {"vbAbort", 3},
        {"vbRetry", 4},
        {"vbIgnore", 5},
        {"vbYes", 6},
        {"vbNo", 7},
    };
    // Typed as the same number written as a literal: Integer when it fits, else Long.
    for (const auto& [name, value] : numbers)
        r.addConstant(QString::fromLatin1(name), value >= -32768 && value <= 32767
                                                     ? Variant::integer(std::int16_t(value))
                                                     : Variant(value));
    // Colours, the later MsgBox options and vbObjectError are Long whatever their value.
    const std::pair<const char*, std::int32_t> longs[] = {
        {"vbMsgBoxHelpButton", 16384},
        {"vbMsgBoxSetForeground", 65536},
        {"vbMsgBoxRight", 524288},
        {"vbMsgBoxRtlReading", 1048576},
        {"vbBlack", 0},
        {"vbRed", 0xFF},
        {"vbGreen", 0xFF00},
        {"vbYellow", 0xFFFF},
        {"vbBlue", 0xFF0000},
        {"vbMagenta", 0xFF00FF},
        {"vbCyan", 0xFFFF00},
        {"vbWhite", 0xFFFFFF},
        {"vbObjectError", static_cast<std::int32_t>(0x80040000u)},
    };
    for (const auto& [name, value] : longs)
        r.addConstant(QString::fromLatin1(name), Variant(value));
    const std::pair<const char*, const char16_t*> strings[] = {
        {"vbCr", u"\r"},        {"vbLf", u"\n"},   {"vbCrLf", u"\r\n"},
        {"vbNewLine", u"\r\n"}, {"vbTab", u"\t"},  {"vbVerticalTab", u"\v"},
        {"vbFormFeed", u"\f"},  {"vbBack", u"\b"}, {"vbNullString", u""},
    };
    for (const auto& [name, value] : strings)
        r.addConstant(QString::fromLatin1(name), Variant(QString::fromUtf16(value)));
    r.addConstant(QStringLiteral("vbNullChar"), Variant(QString(QChar(0))));
}

} // namespace rv::vbs
