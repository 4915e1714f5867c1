// SPDX-License-Identifier: GPL-3.0-or-later
// rvplg-vbs: `rvplg vbs` without --rivelin (see launcher_main.cpp), linked with Qt Core alone.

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

} // namespace

} // namespace rv::cli

int main(int argc, char* argv[]) {
    // As in the whole tool: a write past the file-size limit fails instead of killing.
    std::signal(SIGXFSZ, SIG_IGN);
    qInstallMessageHandler(rv::cli::dropQtMessages);
    QCoreApplication application(argc, argv);
    const rv::cli::Command vbs{"vbs", rv::cli::kVbsUsage, rv::cli::kVbsSummary,
                               rv::cli::runVbsHere};
    return rv::cli::runCommand(vbs, QCoreApplication::arguments().mid(2));
}
