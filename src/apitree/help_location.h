// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the scripting help database is: the folder in the shared setting (system scope,
// organisation "Harrowby", application "Common Data", key "API DB/1.0/Path") plus "hbapi.dat".
// Without that setting, the sample database that ships with the editor: beside the program in
// the build folder or an installation (<program folder>/../share/rvplg), then the installed data
// folder.

#include <QString>
#include <QStringList>

namespace rv::apitree {

inline constexpr const char* kHelpDatabaseFileName = "hbapi.dat";

// The folder plus a separator when it does not end with one, plus "hbapi.dat".
QString HelpDatabaseFullPath(const QString& folder);

// The places of the shipped sample database, in the order they are tried.
QStringList SampleDatabaseCandidates();

// The full path from the setting; when there is no setting, the first sample database that
// exists; the empty string when there is neither (the open then fails with its warning).
QString HelpDatabaseLocation();

} // namespace rv::apitree
