// rivelin-host: a stand-in for Rivelin that serves Rivelin's automation object on the D-Bus
// session bus, so that the editor and `rvplg vbs --rivelin` can drive it.

#include "host/host_model.h"
#include "host/host_service.h"
#include "host/host_window.h"
#include "host/plugins_folder.h"
#include "scripting/dbus_names.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {

namespace bus = rv::scripting::bus;

int signalPipe[2] = {-1, -1};

void onTerminationSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}

// SIGTERM and SIGINT end the host like Quit does, so that editors hear of it.
void quitOnTerminationSignals() {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, &QCoreApplication::quit);
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

void fail(const QString& text) {
    std::fprintf(stderr, "rivelin-host: %s\n", qPrintable(text));
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("rivelin-host"));
    QApplication::setApplicationDisplayName(QStringLiteral("Rivelin"));
    QApplication::setDesktopFileName(QStringLiteral("com.corvell.Rivelin"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("A stand-in for Rivelin: serves Rivelin's automation object on the D-Bus "
                       "session bus as %1 %2.")
            .arg(bus::serviceName, bus::applicationPath));
    parser.addHelpOption();
    const QCommandLineOption folderOption(
        {QStringLiteral("p"), QStringLiteral("plugins-folder")},
        QStringLiteral("The folder of installed plug-ins (default: %1).")
            .arg(rv::host::defaultPlugInsFolder()),
        QStringLiteral("folder"));
    const QCommandLineOption automationOption(
        QStringLiteral("automation"),
        QStringLiteral("Started for automation: the window stays hidden until a client sets "
                       "Visible."));
    parser.addOption(folderOption);
    parser.addOption(automationOption);
    parser.process(app);

    const QString folder = rv::host::preparePlugInsFolder(
        parser.isSet(folderOption) ? parser.value(folderOption) : rv::host::defaultPlugInsFolder());
    if (folder.isEmpty()) {
        fail(QStringLiteral("cannot create the plug-ins folder %1.")
                 .arg(parser.isSet(folderOption) ? parser.value(folderOption)
                                                 : rv::host::defaultPlugInsFolder()));
        return 1;
    }

    quitOnTerminationSignals();
    rv::host::Application application(folder);
    rv::host::HostService service(application, QDBusConnection::sessionBus());
    if (!service.start()) {
        // Started from the desktop while Rivelin runs: show the running one instead.
        auto show = QDBusMessage::createMethodCall(
            QString(bus::serviceName), QString(bus::applicationPath),
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"));
        show << QString(bus::applicationInterface) << QStringLiteral("Visible")
             << QVariant::fromValue(QDBusVariant(true));
        if (!parser.isSet(automationOption) &&
            QDBusConnection::sessionBus().call(show).type() == QDBusMessage::ReplyMessage)
            return 0;
        fail(service.errorText());
        return 1;
    }

    rv::host::HostWindow window(application, service.server());
    application.setVisible(!parser.isSet(automationOption));

    QObject::connect(&application, &rv::host::Application::quitRequested, &app,
                     [] { QTimer::singleShot(0, qApp, &QCoreApplication::quit); });
    QObject::connect(&service, &rv::host::HostService::busLost, &app, &QCoreApplication::quit);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &service,
                     &rv::host::HostService::announceEnd);
    QApplication::setQuitOnLastWindowClosed(false);
    return app.exec();
}
