// SPDX-License-Identifier: GPL-3.0-or-later
// rvplg-core: the commands that need Qt Core alone (see launcher_main.cpp): those on plug-in
// files, and `rvplg vbs` without --rivelin.

#include "cli/command.h"
#include "cli/command_vbs.h"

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
    // As in the whole tool: a write past the file-size limit fails instead of killing.
    std::signal(SIGXFSZ, SIG_IGN);
    qInstallMessageHandler(rv::cli::dropQtMessages);
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    const QString name = arguments.value(0);
    const rv::cli::Command* command =
        name == u"vbs" ? &rv::cli::kVbs : rv::cli::findCommandIn(rv::cli::fileCommands(), name);
    if (!command) { // rvplg starts this program for these commands alone
        rv::cli::printError(QStringLiteral("rvplg-core: unknown command \"%1\"").arg(name));
        return rv::cli::kUsageStatus;
    }
    return rv::cli::runCommand(*command, arguments.mid(1));
}
