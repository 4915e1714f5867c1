// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `rvplg vbs [--rivelin] [--debug] FILE... [-- ARGS]`: runs VBScript files in a console host. The
// files share one namespace and run in order. MsgBox writes its prompt to standard output, InputBox
// reads a line from standard input, and the object WScript offers Echo, Arguments (the ARGS) and
// Quit. With --rivelin the host connects to Rivelin as the editor does (starting it when needed)
// and adds it as "Rivelin" with its members global, so that handler code can be tried from a
// terminal. A script error prints its Source, Line, Column, Description, Number and Text and
// gives exit status 1. With --debug the files run under the console debugger (see
// console_debugger.h); breakpoints name FILE:LINE.

#include "vbscript/dispatch.h"

#include <QStringList>
#include <QTextStream>

#include <memory>

namespace rv::cli {

inline constexpr const char* kVbsUsage =
    "vbs [--rivelin] [--debug] [--timeout SECONDS] FILE... [-- ARGS]";
inline constexpr const char* kVbsSummary =
    "runs VBScript files in a console host (with --debug under the console debugger; with "
    "--timeout a script that runs longer is stopped)";

// What --rivelin adds: the object scripts see as "Rivelin", connected while this lives.
class RivelinConnection {
public:
    virtual ~RivelinConnection() = default;
    virtual vbs::Ref<vbs::Dispatch> scriptObject() const = 0;
};
// Connects as the editor does, starting Rivelin when it does not run; throws rv::Error.
using ConnectRivelin = std::unique_ptr<RivelinConnection> (*)();

// Runs the command over D-Bus's connection (vbs_rivelin.cpp).
int runVbsCommand(const QStringList& args);
// Without `connect`, --rivelin is a usage error: a program without D-Bus leaves it to the one
// with it.
int runVbsCommand(const QStringList& args, QTextStream& out, QTextStream& err, QTextStream& in,
                  ConnectRivelin connect = nullptr);
// The names the console host's WScript object answers to.
QStringList wscriptMemberNames();

} // namespace rv::cli
