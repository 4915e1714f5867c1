// SPDX-License-Identifier: GPL-3.0-or-later
#include "scripting/dbus_remote.h"

#include <QDBusVariant>

namespace rv::scripting {

namespace {

const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

} // namespace

DBusRemote::DBusRemote(QDBusConnection bus, QString service)
    : bus_(std::move(bus)), service_(std::move(service)) {}

std::shared_ptr<const DBusInterfaceModel> DBusRemote::model(const QString& path,
                                                            QString& errorText) {
    if (auto cached = models_.value(path))
        return cached;
    const QDBusMessage reply = bus_.call(QDBusMessage::createMethodCall(
        service_, path, QStringLiteral("org.freedesktop.DBus.Introspectable"),
        QStringLiteral("Introspect")));
    if (reply.type() != QDBusMessage::ReplyMessage) {
        errorText = QStringLiteral("the object %1 of %2 does not answer (%3)")
                        .arg(path, service_, reply.errorMessage());
        return nullptr;
    }
    QString fault;
    auto model = DBusInterfaceModel::parse(reply.arguments().value(0).toString(), &fault);
    if (!model) {
        errorText = QStringLiteral("in the object %1 of %2, %3").arg(path, service_, fault);
        return nullptr;
    }
    if (auto known = interfaces_.value(model->name()))
        model = known;
    else
        interfaces_.insert(model->name(), model);
    models_.insert(path, model);
    return model;
}

QDBusMessage DBusRemote::getProperty(const QString& path, const DBusInterfaceModel& model,
                                     const DBusMember& property) const {
    auto call =
        QDBusMessage::createMethodCall(service_, path, propertiesInterface, QStringLiteral("Get"));
    call << model.name() << property.name;
    return bus_.call(call);
}

QDBusMessage DBusRemote::setProperty(const QString& path, const DBusInterfaceModel& model,
                                     const DBusMember& property, const QVariant& busValue) const {
    auto call =
        QDBusMessage::createMethodCall(service_, path, propertiesInterface, QStringLiteral("Set"));
    call << model.name() << property.name << QVariant::fromValue(QDBusVariant(busValue));
    return bus_.call(call);
}

QDBusMessage DBusRemote::callMethod(const QString& path, const DBusInterfaceModel& model,
                                    const DBusMember& method,
                                    const QVariantList& busArguments) const {
    auto call = QDBusMessage::createMethodCall(service_, path, model.name(), method.name);
    call.setArguments(busArguments);
    return bus_.call(call);
}

} // namespace rv::scripting
