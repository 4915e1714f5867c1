// rivelin-host as a program, on the test's private session bus.

#include "scripting/dbus_names.h"

#include "host_app.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace rv::host {
namespace {

namespace bus = scripting::bus;

QString hostProgram() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/rivelin-host");
}

bool hostRunning() {
    return QDBusConnection::sessionBus()
        .interface()
        ->isServiceRegistered(QString(bus::serviceName))
        .value();
}

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::application();
        ASSERT_FALSE(hostRunning());
    }
    void TearDown() override {
        host.terminate();
        if (!host.waitForFinished(5000))
            host.kill();
        host.waitForFinished();
    }

    void start(const QStringList& arguments) {
        host.start(hostProgram(), arguments);
        ASSERT_TRUE(host.waitForStarted());
        ASSERT_TRUE(QTest::qWaitFor(hostRunning)) << host.readAllStandardError().toStdString();
    }
    QVariant property(const QString& path, const QString& interface, const char* name) {
        auto call = QDBusMessage::createMethodCall(
            QString(bus::serviceName), path, QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("Get"));
        call << interface << QString::fromLatin1(name);
        return QDBusConnection::sessionBus()
            .call(call)
            .arguments()
            .value(0)
            .value<QDBusVariant>()
            .variant();
    }

    QTemporaryDir temporary;
    QProcess host;
};

TEST_F(ProgramTest, ThePlugInsFolderOptionIsServedAndCreated) {
    const QString folder = temporary.path() + QStringLiteral("/new/plug-ins");
    start({QStringLiteral("--automation"), QStringLiteral("--plugins-folder"), folder});
    EXPECT_TRUE(QDir(folder).exists());
    EXPECT_EQ(property(QStringLiteral("/Application/PlugInSettings"),
                       QStringLiteral("com.corvell.Rivelin.PlugInSettings"), "PlugInsFolder"),
              folder);
    EXPECT_EQ(
        property(QString(bus::applicationPath), QString(bus::applicationInterface), "Visible"),
        false);
}

TEST_F(ProgramTest, StartedByAUserItShowsItsWindow) {
    start({QStringLiteral("-p"), temporary.path()});
    EXPECT_EQ(
        property(QString(bus::applicationPath), QString(bus::applicationInterface), "Visible"),
        true);
}

TEST_F(ProgramTest, ASecondHostForAutomationRefusesToRun) {
    start({QStringLiteral("--automation"), QStringLiteral("-p"), temporary.path()});
    QProcess second;
    second.start(hostProgram(),
                 {QStringLiteral("--automation"), QStringLiteral("-p"), temporary.path()});
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitCode(), 1);
    EXPECT_TRUE(second.readAllStandardError().contains("Rivelin already runs"));
}

TEST_F(ProgramTest, AnUncreatableFolderIsRefused) {
    QProcess second;
    second.start(hostProgram(), {QStringLiteral("-p"), QStringLiteral("/proc/no/such/folder")});
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitCode(), 1);
    EXPECT_TRUE(second.readAllStandardError().contains("cannot create the plug-ins folder"));
    EXPECT_FALSE(hostRunning());
}

TEST_F(ProgramTest, TerminationAnnouncesTheEnd) {
    start({QStringLiteral("--automation"), QStringLiteral("-p"), temporary.path()});
    // The Closing signal starts the timer.
    QTimer closing;
    closing.setInterval(std::chrono::hours(1));
    ASSERT_TRUE(QDBusConnection::sessionBus().connect(
        QString(bus::serviceName), QString(bus::applicationPath),
        QString(bus::applicationInterface), QString(bus::closingSignal), &closing, SLOT(start())));
    host.terminate();
    EXPECT_TRUE(QTest::qWaitFor([&] { return closing.isActive(); }));
    // Waiting for the signal may already have seen the process end.
    EXPECT_TRUE(host.state() == QProcess::NotRunning || host.waitForFinished(5000));
    EXPECT_EQ(host.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(host.exitCode(), 0) << host.readAllStandardError().toStdString();
    EXPECT_FALSE(hostRunning());
}

} // namespace
} // namespace rv::host
