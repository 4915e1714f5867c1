// SPDX-License-Identifier: GPL-3.0-or-later
// rvplg: the commands that need Qt Core alone, those on plug-in files and `vbs` without
// --rivelin or --debug, run here; every other command line goes to rvplg-full (full_tool.h).

#include "cli/command.h"
#include "cli/command_vbs.h"
#include "cli/full_tool.h"

#include <QCoreApplication>

#include <csignal>

namespace rv::cli {

namespace {

int runVbsHere(const QStringList& args) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    QTextStream in(stdin);
    return runVbsCommand(args, out, err, in);
}

const Command kVbs{"vbs", kVbsUsage, kVbsSummary, runVbsHere};

} // namespace

} // namespace rv::cli

int main(int argc, char* argv[]) {
    if (!rv::cli::runsInCore(argc, argv))
        return rv::cli::startFullTool(argv);
    // As in the whole tool: a write past the file-size limit fails instead of killing.
    std::signal(SIGXFSZ, SIG_IGN);
    qInstallMessageHandler(rv::cli::dropQtMessages);
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    const QString name = arguments.value(0);
    const rv::cli::Command* command =
        name == u"vbs" ? &rv::cli::kVbs : rv::cli::findCommandIn(rv::cli::fileCommands(), name);
    if (!command) { // runsInCore() and the commands here name the same commands
        rv::cli::printError(QStringLiteral("rvplg: unknown command \"%1\"").arg(name));
        return rv::cli::kUsageStatus;
    }
    return rv::cli::runCommand(*command, arguments.mid(1));
}
