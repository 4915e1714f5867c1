// SPDX-License-Identifier: GPL-3.0-or-later
#include "scripting/host_link.h"

#include "document/error.h"
#include "scripting/dbus_names.h"
#include "scripting/dbus_object.h"

#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QDBusVariant>

namespace rv::scripting {

namespace {

const QString connectErrorClass = QStringLiteral("EOleSysError");
const QString callErrorClass = QStringLiteral("EOleException");

QVariant unwrap(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<QDBusVariant>())
        return value.value<QDBusVariant>().variant();
    return value;
}

} // namespace

HostLink::HostLink(HostLinkOptions options) {
    if (!options.bus.isConnected())
        throw Error(connectErrorClass,
                    QStringLiteral("Cannot connect to Rivelin: there is no D-Bus session bus (%1)")
                        .arg(options.bus.lastError().message()));
    const QString service(bus::serviceName);
    ensureHostRunning(options.bus, service, options.start);

    remote_ = std::make_shared<DBusRemote>(options.bus, service);
    QString fault;
    application_ = remote_->model(QString(bus::applicationPath), fault);
    if (!application_)
        throw Error(connectErrorClass, QStringLiteral("Cannot connect to Rivelin: %1").arg(fault));
    if (application_->name() != bus::applicationInterface)
        throw Error(
            connectErrorClass,
            QStringLiteral("Cannot connect to Rivelin: the object %1 offers %2, not the "
                           "application interface %3")
                .arg(bus::applicationPath, application_->name(), bus::applicationInterface));

    watcher_ = new QDBusServiceWatcher(service, options.bus,
                                       QDBusServiceWatcher::WatchForUnregistration, this);
    connect(watcher_, &QDBusServiceWatcher::serviceUnregistered, this, &HostLink::noteHostEnd);
    options.bus.connect(service, QString(bus::applicationPath), QString(bus::applicationInterface),
                        QString(bus::closingSignal), this, SLOT(noteHostEnd()));
}

HostLink::~HostLink() {
    remote_->bus().disconnect(remote_->service(), QString(bus::applicationPath),
                              QString(bus::applicationInterface), QString(bus::closingSignal), this,
                              SLOT(noteHostEnd()));
}

void HostLink::noteHostEnd() {
    if (closed_)
        return;
    closed_ = true;
    QMetaObject::invokeMethod(this, &HostLink::hostClosed, Qt::QueuedConnection);
}

QDBusMessage HostLink::getApplicationProperty(const QString& name, const QString& action) const {
    const int id = application_->find(name);
    if (id < 0)
        throw Error(callErrorClass,
                    QStringLiteral("Cannot %1: Rivelin has no property %2").arg(action, name));
    const QDBusMessage reply = remote_->getProperty(QString(bus::applicationPath), *application_,
                                                    application_->member(id));
    if (reply.type() != QDBusMessage::ReplyMessage)
        throw Error(callErrorClass,
                    QStringLiteral("Cannot %1: %2").arg(action, reply.errorMessage()));
    return reply;
}

QString HostLink::plugInsFolder() const {
    const QString action = QStringLiteral("read Rivelin's plug-ins folder");
    const QVariant settings = unwrap(
        getApplicationProperty(QStringLiteral("PlugInSettings"), action).arguments().value(0));
    const QString path = settings.value<QDBusObjectPath>().path();
    if (settings.metaType() != QMetaType::fromType<QDBusObjectPath>() || path == bus::nothingPath)
        throw Error(callErrorClass,
                    QStringLiteral("Cannot %1: PlugInSettings is not an object").arg(action));
    QString fault;
    const auto model = remote_->model(path, fault);
    const int id = model ? model->find(QStringLiteral("PlugInsFolder")) : -1;
    if (id < 0)
        throw Error(callErrorClass,
                    QStringLiteral("Cannot %1: %2")
                        .arg(action, model ? QStringLiteral("PlugInSettings has no PlugInsFolder")
                                           : fault));
    const QDBusMessage reply = remote_->getProperty(path, *model, model->member(id));
    if (reply.type() != QDBusMessage::ReplyMessage)
        throw Error(callErrorClass,
                    QStringLiteral("Cannot %1: %2").arg(action, reply.errorMessage()));
    return unwrap(reply.arguments().value(0)).toString();
}

void HostLink::setVisible(bool visible) const {
    const QString action =
        visible ? QStringLiteral("make Rivelin visible") : QStringLiteral("hide Rivelin");
    const int id = application_->find(QStringLiteral("Visible"));
    if (id < 0)
        throw Error(callErrorClass,
                    QStringLiteral("Cannot %1: Rivelin has no property Visible").arg(action));
    const QDBusMessage reply = remote_->setProperty(QString(bus::applicationPath), *application_,
                                                    application_->member(id), visible);
    if (reply.type() != QDBusMessage::ReplyMessage)
        throw Error(callErrorClass,
                    QStringLiteral("Cannot %1: %2").arg(action, reply.errorMessage()));
}

vbs::Ref<vbs::Dispatch> HostLink::scriptObject() const {
    try {
        return DBusObject::create(remote_, QString(bus::applicationPath));
    } catch (const vbs::ScriptError& e) {
        throw Error(callErrorClass, e.description());
    }
}

} // namespace rv::scripting
