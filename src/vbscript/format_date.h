// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vbscript/locale_info.h"

#include <QString>

namespace rv::vbs::format {

// A date written with a picture of the regional settings (see LocaleInfo).
QString datePattern(QStringView pattern, double date, const locale::LocaleInfo& loc);

// FormatDateTime's named formats (vbGeneralDate 0, vbLongDate 1, vbShortDate 2, vbLongTime 3,
// vbShortTime 4); vbGeneralDate is also how CStr writes a date.
QString generalDate(double date, const locale::LocaleInfo& loc);
QString longDate(double date, const locale::LocaleInfo& loc);
QString shortDate(double date, const locale::LocaleInfo& loc);
QString longTime(double date, const locale::LocaleInfo& loc);
QString shortTime(double date, const locale::LocaleInfo& loc);

} // namespace rv::vbs::format
