// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Starting Rivelin on demand, as Windows starts a COM local server: the bus starts it from its
// service file; where the bus cannot (no service file installed, as in a fresh build folder),
// rivelin-host is started from the folder of the running program.

#include <QDBusConnection>
#include <QString>

namespace rv::scripting {

struct HostStartOptions {
    QString program;       // rivelin-host to start when the bus cannot; empty: beside this program
    int timeoutMs = 15000; // how long to wait for a started host to appear on the bus
};

// Returns when the service has an owner on the bus; throws rv::Error naming the cause when
// it cannot be started.
void ensureHostRunning(QDBusConnection& bus, const QString& service,
                       const HostStartOptions& options);

} // namespace rv::scripting
