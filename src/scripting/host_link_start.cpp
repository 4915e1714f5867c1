// SPDX-License-Identifier: GPL-3.0-or-later
#include "scripting/host_link_start.h"

#include "document/error.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <csignal>

namespace rv::scripting {

namespace {

const QString errorClass = QStringLiteral("EOleSysError");

bool isRegistered(QDBusConnection& bus, const QString& service) {
    const auto reply = bus.interface()->isServiceRegistered(service);
    return reply.isValid() && reply.value();
}

QString hostProgram(const HostStartOptions& options) {
    return options.program.isEmpty()
               ? QCoreApplication::applicationDirPath() + QStringLiteral("/rivelin-host")
               : options.program;
}

// Waits for a started process to take the name, without running the event loop: start-up is
// one step of the editor's set-up, and nothing else may happen in between.
void awaitService(QDBusConnection& bus, const QString& service, const QString& program, qint64 pid,
                  int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!isRegistered(bus, service)) {
        if (::kill(pid_t(pid), 0) != 0)
            throw Error(errorClass,
                        QStringLiteral("Cannot start Rivelin: %1 ended before it appeared on the "
                                       "session bus as %2")
                            .arg(program, service));
        if (deadline.hasExpired())
            throw Error(errorClass,
                        QStringLiteral("Cannot start Rivelin: %1 did not appear on the session "
                                       "bus as %2 within %3 seconds")
                            .arg(program, service)
                            .arg(timeoutMs / 1000.0));
        QThread::msleep(20);
    }
}

} // namespace

void ensureHostRunning(QDBusConnection& bus, const QString& service,
                       const HostStartOptions& options) {
    if (isRegistered(bus, service))
        return;
    const auto started = bus.interface()->startService(service);
    if (started.isValid() || isRegistered(bus, service))
        return;

    const QString program = hostProgram(options);
    const QString busCause = QStringLiteral("the session bus cannot start %1 (%2)")
                                 .arg(service, started.error().message());
    if (!QFileInfo(program).isExecutable())
        throw Error(errorClass, QStringLiteral("Cannot start Rivelin: %1, and there is no program "
                                               "%2 to start")
                                    .arg(busCause, program));
    qint64 pid = 0;
    if (!QProcess::startDetached(program, {QStringLiteral("--automation")}, {}, &pid))
        throw Error(errorClass, QStringLiteral("Cannot start Rivelin: %1, and %2 could not be run")
                                    .arg(busCause, program));
    awaitService(bus, service, program, pid, options.timeoutMs);
}

} // namespace rv::scripting
