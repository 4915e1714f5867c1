// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Completion and call tips for the script memos, from the help database, as lines of
// QScintilla's API format ("Name(Parameter, [Optional])", one entry a line):
//   - the members of Rivelin's Application object, both as "Rivelin.Name" and as the bare global
//     "Name" (scripts see them both ways);
//   - the members of ISendMenuItem as "AItem.Name";
//   - the VBScript built-ins: the functions and statements of the VBScript library's Global
//     object and its constants.
// Hidden members are left out. Inherited members are included.

#include <QStringList>

namespace rv::apitree {

class HelpDatabase;

QStringList ApiEntries(HelpDatabase& database);

} // namespace rv::apitree
