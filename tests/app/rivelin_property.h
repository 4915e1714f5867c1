// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a test reads back from the rivelin-host it runs against: a property of Rivelin's
// application object, over the session bus.

#include "scripting/dbus_names.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariant>

namespace rv::test {

inline QVariant rivelinProperty(const QString& name) {
    auto call = QDBusMessage::createMethodCall(
        QString(scripting::bus::serviceName), QString(scripting::bus::applicationPath),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    call << QString(scripting::bus::applicationInterface) << name;
    return QDBusConnection::sessionBus()
        .call(call)
        .arguments()
        .value(0)
        .value<QDBusVariant>()
        .variant();
}

} // namespace rv::test
