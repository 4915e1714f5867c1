// SPDX-License-Identifier: GPL-3.0-or-later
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
#include <optional>
#include <sys/socket.h>
#include <unistd.h>

namespace {

namespace bus = rv::scripting::bus;

// How long the host may take to end after SIGTERM before it is ended at once: announcing the
// end must not keep it alive.
constexpr unsigned terminationGraceSeconds = 5;
constexpr qsizetype maxHistoryLimit = 10'000'000;

int signalPipe[2] = {-1, -1};
volatile std::sig_atomic_t terminationRequested = 0;

void endNow(int) {
    ::_exit(1);
}

// The first signal asks the event loop to quit; a second one, or the grace period running
// out, ends the process whatever it is doing.
void onTerminationSignal(int) {
    if (terminationRequested)
        ::_exit(1);
    terminationRequested = 1;
    ::alarm(terminationGraceSeconds);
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
    action.sa_handler = endNow;
    sigaction(SIGALRM, &action, nullptr);
}

void fail(const QString& text) {
    std::fprintf(stderr, "rivelin-host: %s\n", qPrintable(text));
}

struct HostOptions {
    QCommandLineParser parser;
    QCommandLineOption folder{{QStringLiteral("p"), QStringLiteral("plugins-folder")},
                              QStringLiteral("The folder of installed plug-ins (default: %1).")
                                  .arg(rv::host::defaultPlugInsFolder()),
                              QStringLiteral("folder")};
    QCommandLineOption automation{
        QStringLiteral("automation"),
        QStringLiteral("Started for automation: the window stays hidden until a client sets "
                       "Visible.")};
    QCommandLineOption history{
        QStringLiteral("history"),
        QStringLiteral("How many automation calls and sent texts the window keeps (default: "
                       "%1); older ones are dropped.")
            .arg(rv::host::defaultHistoryLimit),
        QStringLiteral("N"), QString::number(rv::host::defaultHistoryLimit)};

    HostOptions() {
        parser.setApplicationDescription(
            QStringLiteral("A stand-in for Rivelin: serves Rivelin's automation object on the "
                           "D-Bus session bus as %1 %2.")
                .arg(bus::serviceName, bus::applicationPath));
        parser.addHelpOption();
        parser.addVersionOption();
        parser.addOptions({folder, automation, history});
    }

    // Qt's help names the program by the path it was started with, and before the application
    // object exists by a placeholder: the usage line names it as users type it.
    QString helpText() const {
        const QString text = parser.helpText();
        return QStringLiteral("Usage: rivelin-host [options]") + text.mid(text.indexOf(u'\n'));
    }

    // The history bound, or 0 when the option does not give a number from 1 up.
    qsizetype historyLimit() const {
        bool number = false;
        const qlonglong limit = parser.value(history).toLongLong(&number);
        return number && limit >= 1 && limit <= maxHistoryLimit ? qsizetype(limit) : 0;
    }
    QString historyError() const {
        return QStringLiteral("--history takes a number from 1 to %1, not \"%2\".")
            .arg(maxHistoryLimit)
            .arg(parser.value(history).left(40));
    }
};

QStringList commandLine(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

// Answers --help, --version and a bad --history, or returns nothing when the host is to run.
// It is asked before the window system is reached, so that these work without a display, and
// again once the application has taken out Qt's own options (-platform ...), which do not
// parse until then.
std::optional<int> answerOptions(HostOptions& options, const QStringList& arguments) {
    if (!options.parser.parse(arguments))
        return std::nullopt;
    if (options.parser.isSet(QStringLiteral("help"))) {
        std::fputs(qPrintable(options.helpText()), stdout);
        return 0;
    }
    if (options.parser.isSet(QStringLiteral("version"))) {
        std::printf("rivelin-host %s\n", RV_VERSION);
        return 0;
    }
    if (options.historyLimit() == 0) {
        fail(options.historyError());
        return 1;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName(QStringLiteral("rivelin-host"));
    QCoreApplication::setApplicationVersion(QStringLiteral(RV_VERSION));
    HostOptions options;
    if (const auto status = answerOptions(options, commandLine(argc, argv)))
        return *status;

    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Rivelin"));
    QApplication::setDesktopFileName(QStringLiteral("com.corvell.Rivelin"));
    if (const auto status = answerOptions(options, QCoreApplication::arguments()))
        return *status;
    // What is left: --help-all and a line that does not parse.
    QCommandLineParser& parser = options.parser;
    parser.process(app);
    const qsizetype historyLimit = options.historyLimit();

    const QString requestedFolder = parser.isSet(options.folder) ? parser.value(options.folder)
                                                                 : rv::host::defaultPlugInsFolder();
    const QString folder = rv::host::preparePlugInsFolder(requestedFolder);
    if (folder.isEmpty()) {
        fail(QStringLiteral("cannot create the plug-ins folder %1.").arg(requestedFolder));
        return 1;
    }

    quitOnTerminationSignals();
    rv::host::Application application(folder, historyLimit);
    rv::host::HostService service(application, QDBusConnection::sessionBus());
    if (!service.start()) {
        // Started from the desktop while Rivelin runs: show the running one instead.
        auto show = QDBusMessage::createMethodCall(
            QString(bus::serviceName), QString(bus::applicationPath),
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"));
        show << QString(bus::applicationInterface) << QStringLiteral("Visible")
             << QVariant::fromValue(QDBusVariant(true));
        if (!parser.isSet(options.automation) &&
            QDBusConnection::sessionBus().call(show).type() == QDBusMessage::ReplyMessage)
            return 0;
        fail(service.errorText());
        return 1;
    }

    rv::host::HostWindow window(application, service.server());
    application.setVisible(!parser.isSet(options.automation));

    QObject::connect(&application, &rv::host::Application::quitRequested, &app,
                     [] { QTimer::singleShot(0, qApp, &QCoreApplication::quit); });
    QObject::connect(&service, &rv::host::HostService::busLost, &app, &QCoreApplication::quit);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &service,
                     &rv::host::HostService::announceEnd);
    QApplication::setQuitOnLastWindowClosed(false);
    return app.exec();
}
