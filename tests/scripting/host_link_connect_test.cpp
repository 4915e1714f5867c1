// SPDX-License-Identifier: GPL-3.0-or-later
#include "host_link_fixture.h"

#include "document/error.h"
#include "scripting/host_link.h"

#include <QDir>
#include <QSignalSpy>
#include <QStandardPaths>

namespace rv::scripting {
namespace {

using testing::HostFixture;
using testing::hostRunning;
using testing::sessionBus;

using HostLinkTest = HostFixture;

bool hostVisible() {
    return testing::applicationProperty(QStringLiteral("Visible")).toBool();
}

TEST_F(HostLinkTest, ConnectStartsTheHostReadsTheFolderAndShowsIt) {
    HostLink link;
    EXPECT_TRUE(hostRunning());

    const QString folder = link.plugInsFolder();
    EXPECT_EQ(folder, QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                          QStringLiteral("/rivelin/plug-ins"));
    EXPECT_TRUE(QDir(folder).exists());

    EXPECT_FALSE(hostVisible()); // started for automation: hidden until asked
    link.setVisible(true);
    EXPECT_TRUE(hostVisible());
}

TEST_F(HostLinkTest, ASecondLinkSharesTheRunningHost) {
    HostLink first;
    const uint pid = testing::hostPid();
    HostLink second;
    EXPECT_EQ(testing::hostPid(), pid);
}

TEST_F(HostLinkTest, HostClosedArrivesOnceWhenTheHostQuits) {
    HostLink link;
    QSignalSpy closed(&link, &HostLink::hostClosed);
    testing::callHost(QString(bus::applicationPath), QString(bus::applicationInterface),
                      QStringLiteral("Quit"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return closed.count() > 0; }));
    EXPECT_TRUE(link.isClosed());
    // The Closing signal and the vanishing name both arrive; the editor is told once.
    (void)QTest::qWaitFor([] { return !hostRunning(); });
    QCoreApplication::processEvents();
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(HostLinkTest, HostClosedArrivesWhenTheHostIsKilled) {
    HostLink link;
    QSignalSpy closed(&link, &HostLink::hostClosed);
    ASSERT_EQ(::kill(pid_t(testing::hostPid()), SIGKILL), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return closed.count() > 0; }));
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(HostLinkTest, HostClosedIsDeliveredThroughTheEventLoop) {
    HostLink link;
    QSignalSpy closed(&link, &HostLink::hostClosed);
    testing::callHost(QString(bus::applicationPath), QString(bus::applicationInterface),
                      QStringLiteral("Quit"));
    // Without the event loop running, nothing is delivered: a user action in progress is
    // never interrupted.
    QThread::msleep(300);
    EXPECT_EQ(closed.count(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return closed.count() == 1; }));
}

TEST_F(HostLinkTest, ACallAfterTheHostEndedFailsWithItsCause) {
    HostLink link;
    ASSERT_EQ(::kill(pid_t(testing::hostPid()), SIGKILL), 0);
    (void)QTest::qWaitFor([] { return !hostRunning(); });
    try {
        link.plugInsFolder();
        FAIL() << "reading the folder of an ended host succeeded";
    } catch (const Error& e) {
        EXPECT_TRUE(
            e.message().startsWith(QStringLiteral("Cannot read Rivelin's plug-ins folder: ")))
            << e.message().toStdString();
    }
}

// Every failure to connect names its cause.
struct ConnectFailure {
    const char* title;
    std::function<HostLinkOptions()> options;
    QString expectedStart;
};

void PrintTo(const ConnectFailure& failure, std::ostream* out) {
    *out << failure.title;
}

class HostLinkFailureTest : public HostFixture,
                            public ::testing::WithParamInterface<ConnectFailure> {};

TEST_P(HostLinkFailureTest, ThrowsAnErrorNamingTheCause) {
    try {
        HostLink link(GetParam().options());
        FAIL() << "connected";
    } catch (const Error& e) {
        EXPECT_EQ(e.className(), QStringLiteral("EOleSysError"));
        EXPECT_TRUE(e.message().startsWith(GetParam().expectedStart)) << e.message().toStdString();
    }
    EXPECT_FALSE(hostRunning());
}

HostLinkOptions withProgram(const QString& program) {
    HostLinkOptions options;
    options.start.program = program;
    return options;
}

INSTANTIATE_TEST_SUITE_P(
    , HostLinkFailureTest,
    ::testing::Values(
        ConnectFailure{
            "NoSessionBus",
            [] {
                HostLinkOptions options;
                options.bus = QDBusConnection::connectToBus(
                    QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("none"));
                return options;
            },
            QStringLiteral("Cannot connect to Rivelin: there is no D-Bus session bus (")},
        ConnectFailure{"NoHostProgram",
                       [] { return withProgram(QStringLiteral("/nonexistent/rivelin-host")); },
                       QStringLiteral("Cannot start Rivelin: the session bus cannot start "
                                      "com.corvell.Rivelin (")},
        ConnectFailure{"HostProgramEndsAtOnce",
                       [] { return withProgram(QStringLiteral("/bin/false")); },
                       QStringLiteral("Cannot start Rivelin: /bin/false ended before it appeared "
                                      "on the session bus as com.corvell.Rivelin")}),
    [](const auto& info) { return std::string(info.param.title); });

} // namespace
} // namespace rv::scripting
