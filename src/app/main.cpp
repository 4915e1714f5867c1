// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's program entry.

#include "app/app_info.h"
#include "app/command_line.h"
#include "app/main_window.h"
#include "app/screenshot.h"
#include "app/widget_prompter.h"
#include "icons/artwork.h"
#include "menus/bar_items.h"
#include "scripting/host_link.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>

#include <cstdio>

namespace {

QStringList argumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

int main(int argc, char** argv) {
    using rv::app::CommandLine;
    // The command line is read before the GUI starts, so --help and --version need no display.
    const CommandLine commandLine = rv::app::ParseCommandLine(argumentsOf(argc, argv));
    switch (commandLine.action) {
    case CommandLine::Action::Quit:
        return 0;
    case CommandLine::Action::Help:
        std::fputs(qUtf8Printable(rv::app::UsageText()), stdout);
        return 0;
    case CommandLine::Action::Version:
        std::printf("rvplgedit %s\n", qUtf8Printable(rv::app::ApplicationVersion()));
        return 0;
    case CommandLine::Action::Error:
        std::fprintf(stderr, "rvplgedit: %s\n%s", qUtf8Printable(commandLine.error),
                     qUtf8Printable(rv::app::UsageText()));
        return 2;
    case CommandLine::Action::Run:
        break;
    }
    const bool screenshot = !commandLine.screenshotPath.isEmpty();
    if (screenshot) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // The offscreen platform's notes on what it cannot do are no news to the user.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtCriticalMsg || type == QtFatalMsg)
                std::fprintf(stderr, "%s\n", qUtf8Printable(text));
        });
    }

    QApplication application(argc, argv);
    // The shared message boxes keep the title the application had before it set its own.
    rv::setPrompter(std::make_unique<rv::app::WidgetPrompter>(
        rv::app::DefaultApplicationCaption(QString::fromLocal8Bit(argv[0]))));
    QApplication::setApplicationName(QStringLiteral("rvplgedit"));
    QApplication::setApplicationVersion(rv::app::ApplicationVersion());
    QApplication::setOrganizationName(QStringLiteral("Corvell"));
    QApplication::setDesktopFileName(QStringLiteral("com.corvell.rvplgedit"));
    QApplication::setWindowIcon(rv::artwork::applicationIcon());
    rv::menus::setErrorReporter([](const std::exception& error) { rv::ShowStandardError(error); });

    rv::app::MainWindowOptions options;
    // The file keeps its place when the program later works from another folder.
    if (!commandLine.file.isEmpty())
        options.fileArgument = QFileInfo(commandLine.file).absoluteFilePath();
    if (screenshot) { // a picture of the window needs no Rivelin, and shows the defaults
        options.hostLink = [] { return std::unique_ptr<rv::scripting::HostLink>(); };
        options.rememberSettings = false;
    }
    rv::app::TForm_Main window(std::move(options));
    QObject::connect(&window, &rv::app::TForm_Main::hostClosedHandled, &application,
                     &QApplication::quit, Qt::QueuedConnection);
    if (screenshot)
        return rv::app::WriteScreenshot(window, commandLine.screenshotPath,
                                        commandLine.screenshotView, commandLine.screenshotApiNode);
    window.show();
    return application.exec();
}
