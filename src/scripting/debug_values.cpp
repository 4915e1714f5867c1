// SPDX-License-Identifier: GPL-3.0-or-later
#include "scripting/debug_values.h"

namespace rv {

QString ExecutedPlace(const vbs::DebugText* text, int line, int column) {
    const QString what = text && text->kind == vbs::TextKind::Eval ? QStringLiteral("Eval")
                                                                   : QStringLiteral("Execute");
    return QStringLiteral("<%1>:%2, column %3").arg(what).arg(line).arg(column);
}

bool IsHostText(const vbs::DebugText* text) {
    return text && text->kind == vbs::TextKind::Code;
}

QString DebugValueText(const vbs::DebugValue& value) {
    return QStringLiteral("%1= %2 (%3)")
        .arg(value.name.isEmpty() ? QString() : value.name + QLatin1Char(' '), value.shown,
             value.subtype);
}

} // namespace rv
