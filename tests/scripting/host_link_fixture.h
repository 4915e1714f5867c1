// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared by the host link tests: each test program runs inside a private session bus of its
// own with no host running; rivelin-host is started by the link under test and stopped at the
// end of each test, so that no process outlives the test.

#include "scripting/dbus_names.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

namespace rv::scripting::testing {

inline QCoreApplication& application() {
    static int argc = 1;
    static char name[] = "host_link_test";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

inline QDBusConnection sessionBus() {
    application();
    return QDBusConnection::sessionBus();
}

inline bool hostRunning() {
    return sessionBus().interface()->isServiceRegistered(QString(bus::serviceName)).value();
}

inline uint hostPid() {
    return sessionBus().interface()->servicePid(QString(bus::serviceName)).value();
}

inline void callHost(const QString& path, const QString& interface, const QString& member,
                     const QVariantList& arguments = {}) {
    auto call = QDBusMessage::createMethodCall(QString(bus::serviceName), path, interface, member);
    call.setArguments(arguments);
    sessionBus().call(call);
}

// A property of the host's application object, read with a plain Properties.Get.
inline QVariant applicationProperty(const QString& name) {
    auto call = QDBusMessage::createMethodCall(
        QString(bus::serviceName), QString(bus::applicationPath),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    call << QString(bus::applicationInterface) << name;
    return sessionBus().call(call).arguments().value(0).value<QDBusVariant>().variant();
}

class HostFixture : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(hostRunning()) << "a host runs before the test"; }

    // Ends the host the test started: by Quit, and by force when it does not go.
    void TearDown() override {
        if (!hostRunning())
            return;
        const uint pid = hostPid();
        callHost(QString(bus::applicationPath), QString(bus::applicationInterface),
                 QStringLiteral("Quit"));
        if (!QTest::qWaitFor([] { return !hostRunning(); }) && pid)
            ::kill(pid_t(pid), SIGKILL);
    }
};

} // namespace rv::scripting::testing
