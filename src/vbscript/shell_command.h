// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Command lines and environment variables as WScript.Shell reads them.
//
// A command line is split as the Windows command line is: blanks separate arguments, double
// quotes group ("C:\My Files\x" is one), "" inside quotes is one quote, and backslashes are
// plain except before a quote (2n backslashes and a quote give n backslashes, 2n+1 give n and
// a literal quote). The program, the first part, is taken up to the next blank or between
// quotes, backslashes as they are.
//
// Names of environment variables are found as given, then without regard to case (a script
// written for Windows says %Path%), then as the Windows names that have a meaning here:
// TEMP and TMP (the temporary folder), USERNAME (the user), USERPROFILE (the home folder).

#include <QString>
#include <QStringList>

#include <optional>

namespace rv::vbs::shell {

QStringList splitCommandLine(const QString& command);

std::optional<QString> environmentValue(const QString& name);
// %NAME% replaced by the variable's value; a name that is not set stays as written.
QString expandEnvironmentStrings(const QString& text);

} // namespace rv::vbs::shell
