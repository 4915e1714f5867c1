// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/line_input.h"

#include <unistd.h>

namespace rv::cli {

namespace {

TerminalLineInput terminalLineInput = nullptr;

} // namespace

std::optional<QString> StreamLineInput::read(const QString&) {
    QString line;
    if (!in_.readLineInto(&line))
        return std::nullopt;
    return line;
}

void provideTerminalLineInput(TerminalLineInput make) {
    terminalLineInput = make;
}

std::unique_ptr<LineInput> consoleLineInput(QTextStream& in) {
    if (terminalLineInput && isatty(STDIN_FILENO) && isatty(STDOUT_FILENO))
        return terminalLineInput();
    return std::make_unique<StreamLineInput>(in);
}

} // namespace rv::cli
