// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vbscript/locale_info.h"

#include <QStringView>

#include <optional>

namespace rv::vbs::date {

// Text as CDate, DateValue, TimeValue and IsDate accept it: numeric dates in the locale's
// order of day, month and year (falling back to the other order when that gives no valid
// date, and to year-month-day when the first number is a four-digit year), month names in
// full or abbreviated, day names (ignored), times as h:mm[:ss] with an optional AM/PM marker,
// either alone or with a date. A missing year is the current one, a two-digit year is
// 1930-2029.
std::optional<double> parse(QStringView text, const locale::LocaleInfo& loc);

} // namespace rv::vbs::date
