// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// rvplg runs the commands on plug-in files and script runs itself, with Qt Core alone, and
// starts rvplg-full in its place for every other command (D-Bus, the widgets, the help database,
// the debugger's line editing). Both steps look at the raw arguments, before any of Qt starts.

namespace rv::cli {

// Whether rvplg runs this command line itself.
bool runsInCore(int argc, char* argv[]);

// Starts rvplg-full with the same arguments in place of this process; returns only on failure,
// with the exit status after reporting it.
int startFullTool(char* argv[]);

} // namespace rv::cli
