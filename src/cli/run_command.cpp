// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command.h"
#include "cli/terminal_text.h"
#include "document/error.h"

#include <cstdio>

namespace rv::cli {

int runCommand(const Command& command, const QStringList& arguments) {
    try {
        return command.run(arguments);
    } catch (const UsageError& error) {
        printError(QStringLiteral("rvplg: %1").arg(error.message));
        std::fprintf(stderr, "Usage: rvplg %s\n", command.usage);
        return kUsageStatus;
    } catch (const rv::Error& error) {
        printError(error.message());
    }
    return 1;
}

void printError(const QString& message) {
    std::fprintf(stderr, "%s\n", qUtf8Printable(terminalText(message)));
}

void dropQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg)
        std::fprintf(stderr, "rvplg: %s\n", qUtf8Printable(message));
}

} // namespace rv::cli
