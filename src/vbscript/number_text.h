// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers and dates as text, as the engine's implicit conversions need them (CStr, "1" + 2,
// comparisons). Thin seam over the conversion layer, so the core has one place to call.

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace rv::vbs {

std::optional<double> textToNumber(QStringView text);
std::optional<double> textToDate(QStringView text);
QString doubleToText(double v);
QString singleToText(float v);
QString currencyToText(std::int64_t scaledBy10000);
QString dateToText(double oleDate);

} // namespace rv::vbs
