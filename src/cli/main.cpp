// SPDX-License-Identifier: GPL-3.0-or-later
// rvplg: the command-line tool over the plug-in libraries.

#include "cli/command.h"
#include "cli/command_vbs.h"
#include "cli/terminal_line_input.h"
#include "cli/terminal_text.h"
#include "document/error.h"

#include <QApplication>
#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <iterator>

namespace rv::cli {

namespace {

// The commands beside those on plug-in files, listed after them.
const Command kOtherCommands[] = {
    {"vbs", kVbsUsage, kVbsSummary, runVbsCommand},
    {"menu", "menu FILE [--context] [--ctrl] [--rivelin] [--debug] [--click PATH]...",
     "the plug-in's live \"Send To\" menu as text; clicks entries along PATH (captions joined by "
     "/); with --debug its handlers run under the console debugger",
     runMenu, true},
    {"api", "api [--db FILE] [PATH]",
     "the scripting object model tree; with PATH (captions joined by /) that node opened and its "
     "page as HTML",
     runApi, true},
    {"check", "check FILE... [--format text|json|sarif] [--werror] [--rivelin] [--db FILE]",
     "static checks of plug-ins and .vbs files: one line a problem; exit status 1 on errors (with "
     "--werror also on warnings)",
     runCheck},
};

void printHelp(FILE* out) {
    std::fprintf(out, "Usage: rvplg COMMAND ARGUMENTS...\n\n"
                      "Inspects, converts, builds and assembles Rivelin \"Send To\" plug-ins.\n\n"
                      "Commands:\n");
    for (const auto commands : {fileCommands(), std::span<const Command>(kOtherCommands)})
        for (const Command& command : commands)
            std::fprintf(out, "  %-24s %s\n", command.usage, command.summary);
    std::fprintf(out,
                 "\nOptions:\n  --help     this text (after a command: that command's usage)\n"
                 "  --version  the version\n\n"
                 "Exit status: 0 on success, 1 on failure, %d on wrong usage.\n",
                 kUsageStatus);
}

// --help or -h among a command's own arguments (not among those it passes on after "--").
bool asksForHelp(const QStringList& arguments) {
    const QStringList own = arguments.mid(0, arguments.indexOf(QStringLiteral("--")));
    return own.contains(QStringLiteral("--help")) || own.contains(QStringLiteral("-h"));
}

void printCommandHelp(const Command& command) {
    std::printf("Usage: rvplg %s\n\n%s.\n", command.usage, command.summary);
}

const Command* findCommand(const QString& name) {
    const Command* command = findCommandIn(fileCommands(), name);
    return command ? command : findCommandIn(kOtherCommands, name);
}

} // namespace

int run(const QStringList& arguments) {
    if (arguments.isEmpty()) {
        printHelp(stderr);
        return kUsageStatus;
    }
    const QString& first = arguments.front();
    if (first == u"--help" || first == u"-h" || first == u"help") {
        printHelp(stdout);
        return 0;
    }
    if (first == u"--version") {
        std::printf("rvplg %s\n", RV_VERSION);
        return 0;
    }
    const Command* command = findCommand(first);
    if (!command) {
        printError(QStringLiteral("rvplg: unknown command \"%1\"").arg(shortenedForMessage(first)));
        std::fputc('\n', stderr);
        printHelp(stderr);
        return kUsageStatus;
    }
    if (asksForHelp(arguments.mid(1))) {
        printCommandHelp(*command);
        return 0;
    }
    return runCommand(*command, arguments.mid(1));
}

} // namespace rv::cli

int main(int argc, char* argv[]) {
    // A write past the file-size limit fails with the system's text ("File too large") and the
    // previous file stays whole, rather than the process being killed half-way.
    std::signal(SIGXFSZ, SIG_IGN);
    qInstallMessageHandler(rv::cli::dropQtMessages);
    rv::cli::useTerminalLineEditing();
    const rv::cli::Command* command =
        argc > 1 ? rv::cli::findCommand(QString::fromLocal8Bit(argv[1])) : nullptr;
    if (command && command->needsWidgets) {
        // Menus are built and opened without a screen.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication application(argc, argv);
        return rv::cli::run(QCoreApplication::arguments().mid(1));
    }
    QCoreApplication application(argc, argv);
    return rv::cli::run(QCoreApplication::arguments().mid(1));
}
