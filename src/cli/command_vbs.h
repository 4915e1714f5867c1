#pragma once
// `rvplg vbs [--rivelin] [--debug] FILE... [-- ARGS]`: runs VBScript files in a console host. The
// files share one namespace and run in order. MsgBox writes its prompt to standard output, InputBox
// reads a line from standard input, and the object WScript offers Echo, Arguments (the ARGS) and
// Quit. With --rivelin the host connects to Rivelin as the editor does (starting it when needed)
// and adds it as "Rivelin" with its members global, so that handler code can be tried from a
// terminal. A script error prints its Source, Line, Column, Description, Number and Text and
// gives exit status 1. With --debug the files run under the console debugger (see
// console_debugger.h); breakpoints name FILE:LINE.

#include <QStringList>
#include <QTextStream>

namespace rv::cli {

int runVbsCommand(const QStringList& args);
// The names the console host's WScript object answers to.
QStringList wscriptMemberNames();
int runVbsCommand(const QStringList& args, QTextStream& out, QTextStream& err, QTextStream& in);

} // namespace rv::cli
