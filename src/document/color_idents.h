// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/image_list.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace rv {

// The names under which colour values are stored in object streams (clNone, clBtnFace, ...).
std::optional<ColorValue> colorFromIdent(const QString& ident);
// The name of a colour value, or an empty array when it has none (it is then stored as an
// integer).
QByteArray colorToIdent(ColorValue value);

} // namespace rv
