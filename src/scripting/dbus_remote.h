// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor's side of a connection to a remote automation server on D-Bus: the bus, the
// server's name, and the member models of its objects, read by introspection once per object.
// Shared by the host link and every script object of the server's objects.

#include "scripting/dbus_member_model.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QHash>

namespace rv::scripting {

class DBusRemote {
public:
    DBusRemote(QDBusConnection bus, QString service);

    QDBusConnection bus() const { return bus_; }
    const QString& service() const { return service_; }

    // The automation interface of the object at path; null when the object does not answer or
    // offers none, with errorText naming the cause. Objects of one interface share one model.
    std::shared_ptr<const DBusInterfaceModel> model(const QString& path, QString& errorText);

    // Blocking calls: the reply, or an error message.
    QDBusMessage getProperty(const QString& path, const DBusInterfaceModel& model,
                             const DBusMember& property) const;
    QDBusMessage setProperty(const QString& path, const DBusInterfaceModel& model,
                             const DBusMember& property, const QVariant& busValue) const;
    QDBusMessage callMethod(const QString& path, const DBusInterfaceModel& model,
                            const DBusMember& method, const QVariantList& busArguments) const;

private:
    QDBusConnection bus_;
    QString service_;
    QHash<QString, std::shared_ptr<const DBusInterfaceModel>> models_;     // by object path
    QHash<QString, std::shared_ptr<const DBusInterfaceModel>> interfaces_; // by interface name
};

} // namespace rv::scripting
