// SPDX-License-Identifier: GPL-3.0-or-later
// rivelin-host as a program, on the test's private session bus.

#include "scripting/dbus_names.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>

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
    void SetUp() override { ASSERT_FALSE(hostRunning()); }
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

// Calls that reach a host that is ending are answered as by a host that has gone (462 for a
// script), never as calls to an object that does not exist.
TEST_F(ProgramTest, CallsWhileEndingFindTheHostGone) {
    start({QStringLiteral("--automation"), QStringLiteral("-p"), temporary.path()});
    auto get = QDBusMessage::createMethodCall(
        QString(bus::serviceName), QString(bus::applicationPath),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QString(bus::applicationInterface) << QStringLiteral("Name");
    const QStringList gone = {QString(bus::errorClosed),
                              QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown"),
                              QStringLiteral("org.freedesktop.DBus.Error.NameHasNoOwner"),
                              QStringLiteral("org.freedesktop.DBus.Error.NoReply")};
    host.terminate();
    for (int i = 0; i < 10000; ++i) {
        const QDBusMessage reply = QDBusConnection::sessionBus().call(get, QDBus::Block, 5000);
        if (reply.type() == QDBusMessage::ReplyMessage)
            continue;
        ASSERT_TRUE(gone.contains(reply.errorName())) << reply.errorName().toStdString();
        if (reply.errorName() != QString(bus::errorClosed))
            break;
    }
    EXPECT_TRUE(host.waitForFinished(5000));
}

// What the program answers before it reaches a display: the window system here is one that
// cannot start, unless Qt's own -platform option picks another.
struct NoDisplayRun {
    const char* title;
    QStringList arguments;
    int exitCode;
    const char* output; // found in standard output or standard error
};

void PrintTo(const NoDisplayRun& r, std::ostream* out) {
    *out << r.title;
}

constexpr const char* helpStart = "Usage: rivelin-host [options]\nA stand-in for Rivelin";

class NoDisplayTest : public ::testing::TestWithParam<NoDisplayRun> {};

TEST_P(NoDisplayTest, AnswersWithoutADisplay) {
    const NoDisplayRun& run = GetParam();
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    program.setProcessEnvironment(environment);
    program.start(hostProgram(), run.arguments);
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), run.exitCode);
    const QByteArray output = program.readAllStandardOutput() + program.readAllStandardError();
    EXPECT_TRUE(output.contains(run.output)) << output.toStdString();
    EXPECT_FALSE(hostRunning());
}

INSTANTIATE_TEST_SUITE_P(
    , NoDisplayTest,
    ::testing::Values(NoDisplayRun{"Help", {QStringLiteral("--help")}, 0, helpStart},
                      NoDisplayRun{"HelpAfterQtOptions",
                                   {QStringLiteral("-platform"), QStringLiteral("offscreen"),
                                    QStringLiteral("-h")},
                                   0,
                                   helpStart},
                      NoDisplayRun{"Version", {QStringLiteral("--version")}, 0, "rivelin-host "},
                      NoDisplayRun{"HistoryZero",
                                   {QStringLiteral("--history"), QStringLiteral("0")},
                                   1,
                                   "--history takes a number from 1"},
                      NoDisplayRun{"HistoryNotANumber",
                                   {QStringLiteral("--history=many")},
                                   1,
                                   "--history takes a number from 1"}),
    [](const auto& info) { return std::string(info.param.title); });

TEST_F(ProgramTest, TheHistoryOptionBoundsWhatIsKeptNotWhatIsCounted) {
    start({QStringLiteral("--automation"), QStringLiteral("--history"), QStringLiteral("100"),
           QStringLiteral("-p"), temporary.path()});
    auto send =
        QDBusMessage::createMethodCall(QString(bus::serviceName), QString(bus::applicationPath),
                                       QString(bus::applicationInterface), QStringLiteral("Send"));
    send << QStringLiteral("Mail") << QStringLiteral("hello");
    QDBusMessage reply;
    for (int i = 0; i < 1000; ++i)
        reply = QDBusConnection::sessionBus().call(send);
    EXPECT_EQ(reply.arguments().value(0).toInt(), 1000) << reply.errorMessage().toStdString();
}

// A call larger than what the bus connection holds in memory at once (63 MB) is refused, and
// the host goes on answering: its connection used to stop reading for good after one, at
// times the first, always within a few.
TEST_F(ProgramTest, OversizeCallsAreRefusedAndTheNextOnesAnswered) {
    start({QStringLiteral("--automation"), QStringLiteral("-p"), temporary.path()});
    auto send =
        QDBusMessage::createMethodCall(QString(bus::serviceName), QString(bus::applicationPath),
                                       QString(bus::applicationInterface), QStringLiteral("Send"));
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        send.setArguments({QStringLiteral("Mail"), QString(67'000'000 + i, u'x')});
        const QDBusMessage refused =
            QDBusConnection::sessionBus().call(send, QDBus::Block, 120'000);
        EXPECT_EQ(refused.type(), QDBusMessage::ErrorMessage);
        EXPECT_TRUE(refused.errorMessage().contains(u"Rivelin takes at most 1048576"))
            << refused.errorMessage().toStdString();
        send.setArguments({QStringLiteral("Mail"), QStringLiteral("small")});
        const QDBusMessage answered = QDBusConnection::sessionBus().call(send, QDBus::Block, 5'000);
        ASSERT_EQ(answered.arguments().value(0).toInt(), i)
            << answered.errorMessage().toStdString();
    }
}

// A bus that stops answering (here: a private bus daemon that is stopped) must not keep a host
// that was told to end alive.
TEST(ProgramOnADeadBus, TerminationEndsTheHost) {
    QProcess daemon;
    daemon.start(QStringLiteral("dbus-daemon"),
                 {QStringLiteral("--session"), QStringLiteral("--nofork"),
                  QStringLiteral("--print-address=1")});
    ASSERT_TRUE(daemon.waitForStarted());
    ASSERT_TRUE(QTest::qWaitFor([&] { return daemon.canReadLine(); }));
    const QString address = QString::fromUtf8(daemon.readLine()).trimmed();
    QDBusConnection deadBus = QDBusConnection::connectToBus(address, QStringLiteral("dead-bus"));
    ASSERT_TRUE(deadBus.isConnected());

    QTemporaryDir folder;
    QProcess host;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
    host.setProcessEnvironment(environment);
    host.start(hostProgram(),
               {QStringLiteral("--automation"), QStringLiteral("-p"), folder.path()});
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return deadBus.interface()->isServiceRegistered(QString(bus::serviceName)).value();
    }));
    QDBusConnection::disconnectFromBus(QStringLiteral("dead-bus"));

    ::kill(pid_t(daemon.processId()), SIGSTOP);
    QElapsedTimer clock;
    clock.start();
    host.terminate();
    EXPECT_TRUE(host.waitForFinished(10000));
    EXPECT_LT(clock.elapsed(), 8000);
    ::kill(pid_t(daemon.processId()), SIGCONT);
    daemon.terminate();
    daemon.waitForFinished();
    if (host.state() != QProcess::NotRunning) {
        host.kill();
        host.waitForFinished();
    }
}

} // namespace
} // namespace rv::host
