// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The editor's command line: an optional plug-in file, the automation-server switches, and
// the options for documentation and checks.

#include <QString>
#include <QStringList>

#include <optional>

namespace rv::app {

struct CommandLine {
    enum class Action { Run, Help, Version, Quit, Error };
    Action action = Action::Run;
    QString file;              // opened at the first show
    QString screenshotPath;    // --screenshot: render the window offscreen and write it here
    QString screenshotView;    // properties, items, global, preview or images
    QString screenshotApiNode; // --api: the object model node whose description shows
    QString error;             // for Action::Error
};

// Reads the arguments after the program name. "REGSERVER" and "UNREGSERVER" (after a hyphen
// or a slash, in any case, anywhere) end the program at once; "AUTOMATION" and "EMBEDDING"
// change nothing.
CommandLine ParseCommandLine(const QStringList& arguments);

QString UsageText();

} // namespace rv::app
