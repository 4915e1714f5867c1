// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbscript/number_text.h"

#include "vbscript/convert.h"

namespace rv::vbs {

std::optional<double> textToNumber(QStringView text) {
    return convert::parseNumber(text);
}

std::optional<double> textToDate(QStringView text) {
    return convert::parseDate(text);
}

QString doubleToText(double v) {
    return convert::doubleToString(v);
}

QString singleToText(float v) {
    return convert::singleToString(v);
}

QString currencyToText(std::int64_t scaledBy10000) {
    return convert::currencyToString(scaledBy10000);
}

QString dateToText(double oleDate) {
    return convert::dateToString(oleDate);
}

} // namespace rv::vbs
