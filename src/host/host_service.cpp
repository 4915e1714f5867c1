// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/host_service.h"

#include "scripting/dbus_names.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QTimer>

#include <dbus/dbus.h>

#include <limits>

namespace rv::host {

namespace bus = scripting::bus;

HostService::HostService(AutomationObject& application, QDBusConnection connection)
    : server_(application), connection_(std::move(connection)) {}

namespace {

// The longest the host waits for the bus while it ends: a bus that has gone dead must not
// keep it alive.
constexpr int endTimeoutMs = 1000;

// The bus library stops reading a connection while the messages it read and that are still
// alive exceed a limit (63 MB unless set), and starts again from the thread that frees the
// message that brings them below it. Qt handles calls on the main thread while the connection
// lives on a thread of its own, and a socket notifier cannot be enabled from another thread:
// after one call of more than the limit the host would never read again. Without a limit of
// the connection's own the bus daemon's bounds apply (it queues little more than a gigabyte
// for one connection, one message at most 128 MB), and reading never stops.
void liftReadLimit(const QDBusConnection& connection) {
    if (auto* raw = static_cast<DBusConnection*>(connection.internalPointer()))
        dbus_connection_set_max_received_size(raw, std::numeric_limits<long>::max());
}

} // namespace

HostService::~HostService() {
    announceEnd();
    connection_.unregisterObject(QString(bus::applicationPath), QDBusConnection::UnregisterTree);
}

bool HostService::start() {
    if (!connection_.isConnected()) {
        error_ = QStringLiteral("No D-Bus session bus: %1").arg(connection_.lastError().message());
        return false;
    }
    liftReadLimit(connection_);
    if (!connection_.registerVirtualObject(QString(bus::applicationPath), &server_,
                                           QDBusConnection::SubPath)) {
        error_ = QStringLiteral("Cannot register %1 on the session bus.").arg(bus::applicationPath);
        return false;
    }
    const auto reply = connection_.interface()->registerService(
        QString(bus::serviceName), QDBusConnectionInterface::DontQueueService,
        QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered) {
        error_ = reply.isValid() ? QStringLiteral("Rivelin already runs on this session bus (the "
                                                  "name %1 is taken).")
                                       .arg(bus::serviceName)
                                 : reply.error().message();
        connection_.unregisterObject(QString(bus::applicationPath),
                                     QDBusConnection::UnregisterTree);
        return false;
    }
    started_ = true;
    // Qt reports no lost connection, so look now and then; the host must not outlive its bus.
    auto* watch = new QTimer(this);
    connect(watch, &QTimer::timeout, this, [this] {
        if (!connection_.isConnected())
            emit busLost();
    });
    watch->start(1000);
    return true;
}

void HostService::announceEnd() {
    if (!started_)
        return;
    started_ = false;
    // Calls that reach the objects from now on are told Rivelin has gone; the objects stay
    // registered so that none is told the object does not exist.
    server_.close();
    if (!connection_.isConnected())
        return;
    connection_.send(QDBusMessage::createSignal(QString(bus::applicationPath),
                                                QString(bus::applicationInterface),
                                                QString(bus::closingSignal)));
    // Releasing the name is a call to the bus, answered after the signal has gone out, so both
    // are on the wire before the process ends; a bus that does not answer in time is left.
    auto release = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ReleaseName"));
    release << QString(bus::serviceName);
    connection_.call(release, QDBus::Block, endTimeoutMs);
    // Calls the bus passed on before the name went are queued for the objects by now; they are
    // answered here, as by a host that has gone. Left in the queue, Qt would answer them as
    // calls to no object when the process ends.
    QCoreApplication::sendPostedEvents();
}

} // namespace rv::host
