// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Starting programs for WScript.Shell's Run and Exec. The command's %NAME% variables are
// expanded and it is split as the Windows command line is (shell_command.h); the program runs
// without a shell. A command that names no program but a document or a web address is opened
// with the desktop's default application (xdg-open), as Windows opens it with its own. cmd and
// %COMSPEC% do not exist here: they fail and say so, as does a program that is not found.

#include <QString>
#include <QStringList>

namespace rv::vbs::shell {

struct ProgramCall {
    QString program; // its path
    QStringList arguments;
};

ProgramCall programCall(const QString& command);

// Error -2147024894 (0x80070002, the system cannot find the file): what Run and Exec raise
// for a program that is not there or cannot start.
[[noreturn]] void raiseProgramNotFound();

} // namespace rv::vbs::shell
