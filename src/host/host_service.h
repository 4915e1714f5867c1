// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Puts the object model on the session bus under Rivelin's name and announces the host's end:
// the Closing signal, then the name is released, so that a connected editor learns of it at
// once (it also learns when the host dies, from the name vanishing).

#include "host/automation_server.h"

#include <QDBusConnection>

namespace rv::host {

class HostService : public QObject {
    Q_OBJECT
public:
    HostService(AutomationObject& application, QDBusConnection connection);
    ~HostService() override;

    // Registers the objects and takes the name; false (with errorText()) when the bus refuses,
    // for example because another Rivelin already runs.
    bool start();
    const QString& errorText() const { return error_; }
    AutomationServer& server() { return server_; }

    // Answers every further call as a host that has gone, sends Closing and gives up the name,
    // waiting for the bus no longer than a second; safe to call more than once.
    void announceEnd();

signals:
    // The bus connection was lost: the host has no one left to serve.
    void busLost();

private:
    AutomationServer server_;
    QDBusConnection connection_;
    QString error_;
    bool started_ = false;
};

} // namespace rv::host
